// Whole-file writes through QSaveFile, which writes beside the target and renames over it on
// commit, so a full disk or a crash in the middle of a write never destroys the old file.
#include "files/escritura_segura.h"

#include <QFile>
#include <QSaveFile>

bool escribirArchivoSeguro(const std::string& ruta, const std::string& bytes) {
  if (ruta.empty()) return false;
  QSaveFile archivo(QFile::decodeName(ruta.c_str()));
  // Unbuffered: a buffered QSaveFile takes a short write on its final flush (a full disk)
  // for success and commits the cut file; written directly, the short count shows here.
  if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const auto tamano = static_cast<qint64>(bytes.size());
  if (archivo.write(bytes.data(), tamano) != tamano) {
    archivo.cancelWriting();
    return false;
  }
  return archivo.commit();
}
