// Project files on disk, written safely: a failed save never destroys the previous version.
#include "files/proyecto_archivo.h"

#include <fstream>

#include "files/escritura_segura.h"
#include "files/proyecto_reader.h"
#include "files/proyecto_writer.h"
#include "room/host.h"
#include "room/pagina.h"

bool guardarArchivoProyecto(const Pagina& doc, const std::string& ruta, Host& host) {
  std::string texto;
  if (textoProyecto(doc, texto) && escribirArchivoSeguro(ruta, texto)) return true;
  host.message("Error al guardar el archivo: " + ruta);
  return false;
}

bool abrirArchivoProyecto(Pagina& doc, const std::string& ruta, Host& host) {
  std::ifstream in(ruta, std::ios::binary);
  if (in && leerProyecto(doc, in)) return true;
  doc.reiniciar(host);
  host.message("Error al abrir el archivo: " + ruta);
  return false;
}
