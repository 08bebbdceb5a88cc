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

// Writes `texto` to `ruta`; on failure `motivo` is the reason the system gave.
bool escribir(const std::string& texto, const std::string& ruta, QString& motivo) {
  QSaveFile archivo(QFile::decodeName(ruta.c_str()));
  // Unbuffered: a buffered QSaveFile takes a short write on its final flush (a full disk)
  // for success and commits the cut file; written directly, the short count shows here.
  if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    motivo = archivo.errorString();
    return false;
  }
  // A short write is tried again with the rest: the failed call then sets the reason (a full
  // disk, a file grown past its limit).
  const auto tamano = static_cast<qint64>(texto.size());
  for (qint64 escrito = 0; escrito < tamano;) {
    const qint64 n = archivo.write(texto.data() + escrito, tamano - escrito);
    if (n <= 0) {
      motivo = archivo.errorString();
      archivo.cancelWriting();
      return false;
    }
    escrito += n;
  }
  if (archivo.commit()) return true;
  motivo = archivo.errorString();
  return false;
}

} // namespace

bool guardarArchivoProyecto(const Pagina& doc, const std::string& ruta, Host& host) {
  std::string texto;
  QString motivo;
  if (!textoProyecto(doc, texto))
    motivo = QStringLiteral("El diseño tiene más niveles de divisiones de los que un archivo "
                            "puede guardar.");
  else if (ruta.empty())
    motivo = QStringLiteral("Falta el nombre del archivo.");
  else if (escribir(texto, ruta, motivo))
    return true;
  // The name, then why: a folder that cannot be written and a full disk read differently.
  std::string mensaje = "Error al guardar el archivo: " + ruta;
  if (!motivo.isEmpty()) mensaje += "\n" + motivo.toStdString();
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
