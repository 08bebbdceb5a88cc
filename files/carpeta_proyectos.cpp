// The projects folder: the one beside the program for a copy that owns its folder, the
// user's own for an installed program, whose folder is not the user's to write.
#include "files/carpeta_proyectos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString q(const std::string& s) { return QFile::decodeName(s.c_str()); }
std::string s(const QString& q) { return QFile::encodeName(q).toStdString(); }

} // namespace

std::string carpetaProyectos(const std::string& appDir, const std::string& carpetaUsuario) {
  if (!appDir.empty()) {
    const QFileInfo junto(QDir(q(appDir)).filePath("proyectos"));
    if (junto.isDir() && junto.isWritable()) return s(junto.absoluteFilePath());
  }
  QDir().mkpath(q(carpetaUsuario));
  return carpetaUsuario;
}

std::string carpetaProyectosUsuario() {
  QString base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (base.isEmpty()) base = QDir::homePath();
  return s(QDir(base).filePath("Quarvel"));
}

std::string rutaProyecto(const std::string& archivo, const std::string& carpeta) {
  if (archivo.empty() || QFileInfo(q(archivo)).isAbsolute()) return archivo;
  return s(QDir(q(carpeta)).filePath(q(archivo)));
}
