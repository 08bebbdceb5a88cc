// The data folder is found from the program's folder, whatever the current folder is.
#include <gtest/gtest.h>

#include <filesystem>

#include "render/data_dir.h"

namespace fs = std::filesystem;

TEST(CarpetaDatos, ProgramFolderWithModelsWinsWhateverTheCurrentFolder) {
  const fs::path app = fs::path(::testing::TempDir()) / "quarvel_app";
  fs::create_directories(app / "instancias");
  const fs::path elsewhere = fs::path(::testing::TempDir()) / "quarvel_elsewhere";
  fs::create_directories(elsewhere / "instancias");
  const fs::path before = fs::current_path();
  fs::current_path(elsewhere);
  EXPECT_EQ(carpetaDatos(app.string()), app.string());
  fs::current_path(before);
}

TEST(CarpetaDatos, ProgramFolderWithoutModelsFallsBackToInstalledData) {
  const fs::path app = fs::path(::testing::TempDir()) / "quarvel_bare_app";
  fs::create_directories(app);
  EXPECT_EQ(carpetaDatos(app.string()), QUARVEL_DATA_INSTALL_DIR);
  EXPECT_EQ(carpetaDatos(""), QUARVEL_DATA_INSTALL_DIR);
}
