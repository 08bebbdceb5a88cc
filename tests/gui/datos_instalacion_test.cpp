// The generated installation data in the build tree: every model and image the program
// asks for is there and readable, and the meshes fit their box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "gl/texturas.h"
#include "gl/tga.h"
#include "wardrobe/biblioteca.h"

namespace {

// The build directory, taken from the QUARVEL_BUILD_DIR compile definition; every file path below
// is built under it.
const std::string kDatos = QUARVEL_BUILD_DIR;

TEST(DatosInstalacion, EveryLibraryModelLoadsAndStaysInsideItsUnitBox) {
  BibliotecaAccesorios models;
  // This is an EXPECT and not an ASSERT, so the checks below still run on whatever did load; a
  // nonzero result counts the files that could not be read.
  EXPECT_EQ(cargarBibliotecaAccesorios(models, kDatos), 0) << "files that could not be read";
  // Must hold before the loop, which indexes both the models and kModelos from 0 to 15.
  ASSERT_EQ(models.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    const InstanciaOBJ& m = models[i];
    // The count stored with the model must agree with what was parsed, so that a truncated file
    // shows up here.
    EXPECT_EQ(static_cast<int>(m.vertices.size()), m.vertexCount) << kModelos[i].file;
    EXPECT_EQ(static_cast<int>(m.faces.size()), m.faceCount) << kModelos[i].file;
    EXPECT_GT(m.faces.size(), 10u) << kModelos[i].file;
    for (const Cara& c : m.faces)
      EXPECT_TRUE(m.caraDibujable(c)) << kModelos[i].file;
    for (const Punto& p : m.vertices) {
      // The unit box is centred on the origin, so each coordinate must lie within ±0.5.
      EXPECT_LE(std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)}), 0.5)
          << kModelos[i].file;
    }
  }
}

TEST(DatosInstalacion, EveryTextureReadsWithPowerOfTwoSizeAndBothStoragesOccur) {
  std::vector<std::string> files{kDatos + "/instancias/" + kArchivoFondo};
  for (const char* f : kArchivosTexturas) {
    files.push_back(kDatos + "/simbolos/" + f);
    files.push_back(kDatos + "/texturas/" + f);
  }
  for (const char* f : kArchivosColoresBN)
    files.push_back(kDatos + "/colores/" + f);
  for (const char* f : kArchivosColores)
    files.push_back(kDatos + "/colores/" + f);
  std::set<std::pair<int, int>> kinds; // (image type, bits)
  for (const std::string& path : files) {
    ImagenTGA img;
    ASSERT_EQ(leerTGA(path, img), 0) << path;
    // x & (x - 1) clears the lowest set bit, so it is 0 only for a power of two: 256 & 255 = 0,
    // but 300 & 299 = 296.
    EXPECT_EQ(img.width & (img.width - 1), 0) << path;
    EXPECT_EQ(img.height & (img.height - 1), 0) << path;
    // leerTGA gives no storage kind, so the raw 18-byte TGA header is read again: byte 2 is the
    // image type (2 uncompressed truecolor, 10 run-length encoded) and byte 16 the bits per pixel.
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char header[18];
    ASSERT_EQ(std::fread(header, 1, 18, f), 18u);
    std::fclose(f);
    kinds.insert({header[2], header[16]});
  }
  // The set gathers every kind seen, so this asks that all four combinations occur somewhere among
  // the files, and that no other does.
  EXPECT_EQ(kinds, (std::set<std::pair<int, int>>{{2, 24}, {2, 32}, {10, 24}, {10, 32}}));
}

} // namespace
