// Project files on disk, written safely: a failed save never destroys the previous version.
#include "files/proyecto_archivo.h"

#include <fstream>

#include "base/host.h"
#include "document/pagina.h"
#include "files/escritura_segura.h"
#include "files/proyecto_reader.h"
#include "files/proyecto_writer.h"

bool guardarArchivoProyecto(const Pagina& doc, const std::string& ruta, Host& host) {
  std::string texto;
  std::string motivo;
  if (!textoProyecto(doc, texto))
    motivo = "El diseño tiene más niveles de divisiones de los que un archivo puede guardar.";
  else if (ruta.empty())
    motivo = "Falta el nombre del archivo.";
  else if (escribirArchivoSeguro(ruta, texto, &motivo))
    return true;
  // The name, then why: a folder that cannot be written and a full disk read differently.
  std::string mensaje = "Error al guardar el archivo: " + ruta;
  if (!motivo.empty()) mensaje += "\n" + motivo;
  host.message(mensaje);
  return false;
}

bool abrirArchivoProyecto(Pagina& doc, const std::string& ruta, Host& host) {
  std::ifstream in(ruta, std::ios::binary);
  if (in && leerProyecto(doc, in)) return true;
  doc.reiniciar(host);
  host.message("Error al abrir el archivo: " + ruta);
  return false;
}
