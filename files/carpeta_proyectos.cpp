// The projects folder: the one beside the program for a copy that owns its folder, the
// user's own for an installed program, whose folder is not the user's to write.
#include "files/carpeta_proyectos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

QString q(const std::string& s) { return QFile::decodeName(s.c_str()); }
std::string s(const QString& q) { return QFile::encodeName(q).toStdString(); }

// Beside the icon size and the recent projects, in the program's own settings file.
QSettings ajustes() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quarvel", "Quarvel");
}
constexpr const char* kUltimaCarpeta = "Dialogos/ultimaCarpeta";

// Long enough for any client's name, short enough for every file system.
constexpr qsizetype kLargoNombre = 80;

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

std::string leerUltimaCarpeta() { return s(ajustes().value(kUltimaCarpeta).toString()); }

void guardarUltimaCarpeta(const std::string& carpeta) {
  QSettings a = ajustes();
  a.setValue(kUltimaCarpeta, q(carpeta));
  a.sync();
}

std::string nombreArchivoCliente(const std::string& nombre) {
  QString limpio;
  for (const QChar c : QString::fromStdString(nombre)) {
    const bool prohibido =
        c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c);
    limpio += prohibido || c.isSpace() ? QChar(' ') : c;
  }
  limpio = limpio.simplified();
  while (limpio.startsWith('.') || limpio.startsWith(' '))
    limpio.remove(0, 1);
  if (limpio.size() > kLargoNombre) limpio.truncate(kLargoNombre);
  // A cut may leave half of a pair of UTF-16 units.
  if (!limpio.isEmpty() && limpio.back().isHighSurrogate()) limpio.chop(1);
  while (limpio.endsWith('.') || limpio.endsWith(' '))
    limpio.chop(1);
  return limpio.isEmpty() ? std::string() : s(limpio + ".qvp");
}
