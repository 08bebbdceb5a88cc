// Whole-file writes through QSaveFile, which writes beside the target and renames over it on
// commit, so a full disk or a crash in the middle of a write never destroys the old file.
#include "files/escritura_segura.h"

#include <QFile>
#include <QSaveFile>

namespace {

bool falla(QSaveFile& archivo, std::string* motivo) {
  if (motivo) *motivo = archivo.errorString().toStdString();
  return false;
}

} // namespace

bool escribirArchivoSeguro(const std::string& ruta, const std::string& bytes, std::string* motivo) {
  if (ruta.empty()) return false;
  QSaveFile archivo(QFile::decodeName(ruta.c_str()));
  // Unbuffered: a buffered QSaveFile takes a short write on its final flush (a full disk)
  // for success and commits the cut file; written directly, the short count shows here.
  if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return falla(archivo, motivo);
  // A short write is tried again with the rest: the failed call then sets the reason (a full
  // disk, a file grown past its limit).
  const auto tamano = static_cast<qint64>(bytes.size());
  for (qint64 escrito = 0; escrito < tamano;) {
    const qint64 n = archivo.write(bytes.data() + escrito, tamano - escrito);
    if (n <= 0) {
      falla(archivo, motivo);
      archivo.cancelWriting();
      return false;
    }
    escrito += n;
  }
  if (archivo.commit()) return true;
  return falla(archivo, motivo);
}
