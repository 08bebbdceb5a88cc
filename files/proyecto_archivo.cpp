// Project files on disk. QSaveFile writes beside the target and renames over it on commit,
// so a full disk or a crash in the middle of a save never destroys the previous version.
#include "files/proyecto_archivo.h"

#include <QFile>
#include <QSaveFile>
#include <fstream>

#include "files/proyecto_reader.h"
#include "files/proyecto_writer.h"
#include "room/host.h"
#include "room/pagina.h"

namespace {

bool escribir(const std::string& texto, const std::string& ruta) {
  if (ruta.empty()) return false;
  QSaveFile archivo(QFile::decodeName(ruta.c_str()));
  // Unbuffered: a buffered QSaveFile takes a short write on its final flush (a full disk)
  // for success and commits the cut file; written directly, the short count shows here.
  if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const auto tamano = static_cast<qint64>(texto.size());
  if (archivo.write(texto.data(), tamano) != tamano) {
    archivo.cancelWriting();
    return false;
  }
  return archivo.commit();
}

} // namespace

bool guardarArchivoProyecto(const Pagina& doc, const std::string& ruta, Host& host) {
  std::string texto;
  if (textoProyecto(doc, texto) && escribir(texto, ruta)) return true;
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
