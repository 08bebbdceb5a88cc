// The data folder is found from the program's folder, whatever the current folder is.
#include <gtest/gtest.h>

#include <filesystem>

#include "gl/data_dir.h"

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

// An installed copy under any prefix (or staged with DESTDIR) keeps its data in
// share/quarvel beside bin/: that copy's data, not the prefix it was configured for.
TEST(CarpetaDatos, InstalledProgramFindsTheDataOfItsOwnPrefix) {
  const fs::path raiz = fs::path(::testing::TempDir()) / "quarvel_prefijo";
  fs::remove_all(raiz); // a run before this one leaves bin/instancias behind
  const fs::path prefijo = raiz / "usr";
  fs::create_directories(prefijo / "bin");
  fs::create_directories(prefijo / "share" / "quarvel" / "instancias");
  EXPECT_EQ(carpetaDatos((prefijo / "bin").string()),
            (prefijo / "share" / "quarvel").lexically_normal().string());
  // Data beside the program still wins over the installed layout.
  fs::create_directories(prefijo / "bin" / "instancias");
  EXPECT_EQ(carpetaDatos((prefijo / "bin").string()), (prefijo / "bin").string());
  fs::remove_all(raiz);
}
