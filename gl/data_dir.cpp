// Finding the data folders from the program's folder.
#include "gl/data_dir.h"

#include <filesystem>
#include <system_error>

#ifndef QUARVEL_DATA_INSTALL_DIR
#define QUARVEL_DATA_INSTALL_DIR "/usr/local/share/quarvel"
#endif

namespace {

bool tieneDatos(const std::filesystem::path& carpeta) {
  std::error_code ec;
  return std::filesystem::is_directory(carpeta / "instancias", ec);
}

} // namespace

std::string carpetaDatos(const std::string& appDir) {
  if (appDir.empty()) return QUARVEL_DATA_INSTALL_DIR;
  const std::filesystem::path app(appDir);
  if (tieneDatos(app)) return appDir;
  // The installed layout: bin/quarvel and share/quarvel/ under the same prefix, wherever
  // that prefix is.
  const std::filesystem::path instalada = (app / ".." / "share" / "quarvel").lexically_normal();
  if (tieneDatos(instalada)) return instalada.string();
  return QUARVEL_DATA_INSTALL_DIR;
}
