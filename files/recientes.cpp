// The list of recent projects and its place in the user's settings.
#include "files/recientes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>

namespace {

// Beside the icon size, in the program's own settings file.
constexpr const char* kOrganizacion = "Quarvel";
// Organisation and program name together choose where QSettings keeps the list.
constexpr const char* kPrograma = "Quarvel";
constexpr const char* kClave = "Recientes/archivos";

// One spelling per file, so that the same project never shows twice.
std::string normal(const std::string& ruta) {
  // decodeName and encodeName use the local file-name encoding; relative parts are resolved, so
  // "./a/../b.qvp" taken from /home/x gives "/home/x/b.qvp".
  const QString r = QFile::decodeName(ruta.c_str());
  return QFile::encodeName(QDir::cleanPath(QFileInfo(r).absoluteFilePath())).toStdString();
}

} // namespace

std::vector<std::string> conReciente(std::vector<std::string> lista, const std::string& ruta,
                                     std::size_t maximo) {
  if (ruta.empty()) return lista;
  lista = sinReciente(std::move(lista), ruta);
  lista.insert(lista.begin(), normal(ruta));
  // Older names fall off the end; with maximo 0 the list comes back empty.
  if (lista.size() > maximo) lista.resize(maximo);
  return lista;
}

std::vector<std::string> sinReciente(std::vector<std::string> lista, const std::string& ruta) {
  // Both sides are normalised, so a stored differently spelled name of the same file is removed
  // too.
  const std::string r = normal(ruta);
  lista.erase(std::remove_if(lista.begin(), lista.end(),
                             [&](const std::string& x) { return normal(x) == r; }),
              lista.end());
  return lista;
}

std::vector<std::string> leerRecientes() {
  const QSettings ajustes(QSettings::NativeFormat, QSettings::UserScope, kOrganizacion, kPrograma);
  std::vector<std::string> lista;
  // Empty names are skipped and at most kMaxRecientes kept, whatever the settings hold; names are
  // not normalised here.
  for (const QString& r : ajustes.value(kClave).toStringList())
    if (!r.isEmpty() && lista.size() < kMaxRecientes)
      lista.push_back(QFile::encodeName(r).toStdString());
  return lista;
}

void guardarRecientes(const std::vector<std::string>& lista) {
  QSettings ajustes(QSettings::NativeFormat, QSettings::UserScope, kOrganizacion, kPrograma);
  QStringList l;
  for (const std::string& r : lista)
    l << QFile::decodeName(r.c_str());
  ajustes.setValue(kClave, l);
  // sync() writes the settings out now rather than at some later point.
  ajustes.sync();
}
