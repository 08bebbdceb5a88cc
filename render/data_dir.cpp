// Finding the data folders from the program's folder.
#include "render/data_dir.h"

#include <filesystem>
#include <system_error>

#ifndef QUARVEL_DATA_INSTALL_DIR
#define QUARVEL_DATA_INSTALL_DIR "/usr/local/share/quarvel"
#endif

std::string carpetaDatos(const std::string& appDir) {
  std::error_code ec;
  // An empty appDir, or one with no instancias folder, gives the install folder; with the
  // error_code overload of is_directory, a failed check reads as false instead of throwing.
  if (!appDir.empty() &&
      std::filesystem::is_directory(std::filesystem::path(appDir) / "instancias", ec))
    return appDir;
  return QUARVEL_DATA_INSTALL_DIR;
}
