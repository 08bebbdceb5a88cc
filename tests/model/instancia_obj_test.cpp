// The .int reader, the model's colours and the accessory library.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/pases.h"
#include "tests/locale_espanol.h"
#include "wardrobe/biblioteca.h"
#include "wardrobe/instancia_obj.h"

namespace {

namespace fs = std::filesystem;

fs::path tempDir(const std::string& name) {
  const fs::path dir = fs::path(::testing::TempDir()) / "quarvel_int" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::string writeFile(const fs::path& path, const std::string& text) {
  std::ofstream(path) << text;
  return path.string();
}

struct Caso {
  const char* name;
  const char* text;
  int vertexCount, faceCount;
  std::vector<Punto> vertices;
  std::vector<std::array<int, 4>> faces;
};

std::vector<Caso> casos() {
  return {
      {"counts_then_blocks",
       "g 4\ng 2\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\nf 3 4 1 2\n",
       4,
       2,
       {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
       {{0, 1, 2, 3}, {2, 3, 0, 1}}},
      {"no_counts_reads_lines_one_by_one",
       "v 1 2 3\nv 4 5 6\nv 7 8 9\n",
       0,
       0,
       {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
       {}},
      {"count_after_vertices_sets_vertex_count",
       "v 1 1 1\nv 2 2 2\ng 7\n",
       7,
       0,
       {{1, 1, 1}, {2, 2, 2}},
       {}},
      // Comments and other letters are skipped one character at a time; the lines after the
      // first of a block may start with any non-blank character and wrap freely.
      {"free_layout_and_comments",
       "# modelo\ng 3\ng 1\nv 0.5 -0.5 0.25\nx 1\n 2 3\n* -1 -2 -3\nf 3 2 1 1\n",
       3,
       1,
       {{0.5, -0.5, 0.25}, {1, 2, 3}, {-1, -2, -3}},
       {{2, 1, 0, 0}}},
      // Decimals as the generated models write them, with exponents as formatted input
      // takes them.
      {"decimals_and_exponents",
       "g 2\ng 1\nv -0.49975 0.00025 0.5\nv 1.5e-1 -2.75E+1 .125\nf 1 2 2 2\n",
       2,
       1,
       {{-0.49975, 0.00025, 0.5}, {0.15, -27.5, 0.125}},
       {{0, 1, 1, 1}}},
      // The file ends inside a block: what was read stays, the rest is not invented.
      {"end_of_file_inside_vertex_block",
       "g 5\ng 1\nv 1 2 3\nv 4 5 6\n",
       5,
       1,
       {{1, 2, 3}, {4, 5, 6}},
       {}},
      {"end_of_file_inside_face_block",
       "g 3\ng 4\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3 3\n",
       3,
       4,
       {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
       {{0, 1, 2, 2}}},
      // A count far beyond the file's lines reads only what is there.
      {"absurd_count_reads_only_present_lines",
       "g 2000000000\nv 1 1 1\nv 2 2 2\n",
       2000000000,
       0,
       {{1, 1, 1}, {2, 2, 2}},
       {}},
      // A face number with no predecessor names no vertex, and the face is not drawn.
      {"smallest_face_number_names_no_vertex",
       "g 1\ng 1\nv 0 0 0\nf -2147483648 1 1 1\n",
       1,
       1,
       {{0, 0, 0}},
       {{-1, 0, 0, 0}}},
      // A number that does not parse keeps the previous value.
      {"unparsed_number_keeps_previous_value",
       "g 2\nv 1 2 3\nv 4 5 zz\n",
       2,
       0,
       {{1, 2, 3}, {4, 5, 3}},
       {}},
  };
}

class LeerInt : public ::testing::TestWithParam<Caso> {
protected:
  void comprobar() {
    const Caso& c = GetParam();
    const std::string path = writeFile(tempDir(c.name) / "m.int", c.text);
    InstanciaOBJ m;
    EXPECT_TRUE(m.load(path));
    EXPECT_EQ(m.vertexCount, c.vertexCount);
    EXPECT_EQ(m.faceCount, c.faceCount);
    ASSERT_EQ(m.vertices.size(), c.vertices.size());
    for (size_t i = 0; i < c.vertices.size(); ++i) {
      EXPECT_FLOAT_EQ(m.vertices[i].x, c.vertices[i].x) << i;
      EXPECT_FLOAT_EQ(m.vertices[i].y, c.vertices[i].y) << i;
      EXPECT_FLOAT_EQ(m.vertices[i].z, c.vertices[i].z) << i;
    }
    ASSERT_EQ(m.faces.size(), c.faces.size());
    for (size_t i = 0; i < c.faces.size(); ++i)
      for (int k = 0; k < 4; ++k)
        EXPECT_EQ(m.faces[i].indices[k], c.faces[i][k]) << i << "," << k;
  }
};

TEST_P(LeerInt, FileGivesCountsVerticesAndFaces) { comprobar(); }

// The program runs in the desktop's locale; on a Spanish one formatted input takes a decimal
// comma, and the models' "-0.49975" must not read as -0.
TEST_P(LeerInt, ASpanishLocaleReadsTheSame) {
  LocaleEspanol es;
  if (!es.cConComa()) GTEST_SKIP() << "no Spanish C locale can be made on this machine";
  comprobar();
}

INSTANTIATE_TEST_SUITE_P(Casos, LeerInt, ::testing::ValuesIn(casos()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InstanciaOBJ, ConstructionIsEmptyWithUnitExtent) {
  InstanciaOBJ m;
  EXPECT_TRUE(m.vertices.empty());
  EXPECT_TRUE(m.faces.empty());
  EXPECT_EQ(m.extent, Punto(1, 1, 1));
  EXPECT_EQ(m.offset, Punto(0, 0, 0));
  EXPECT_EQ(m.colour, Punto(0, 0, 0));
  EXPECT_EQ(m.vertexCount, 0);
  EXPECT_EQ(m.faceCount, 0);
}

// The reader only tells; the window shows the message.
TEST(InstanciaOBJ, MissingFileIsReportedAndTheModelStaysEmpty) {
  InstanciaOBJ m;
  EXPECT_FALSE(m.load((tempDir("missing") / "nada.int").string()));
  EXPECT_TRUE(m.vertices.empty());
  EXPECT_TRUE(m.faces.empty());
}

TEST(InstanciaOBJ, PassColoursOfDrawersBarsHighlightAndOutline) {
  InstanciaOBJ m;
  m.colour = Punto(1, 1, 1);
  const Punto warm = m.colorDibujo(SolidPass, false);
  EXPECT_DOUBLE_EQ(warm.x, 1);
  EXPECT_DOUBLE_EQ(warm.y, 0.92);
  EXPECT_DOUBLE_EQ(warm.z, 0.84);
  EXPECT_EQ(m.colorDibujo(SolidPass, true), Punto(1, 1, 1));
  EXPECT_EQ(m.colorDibujo(SelectPass, true), Punto(1, 0, 0));
  EXPECT_EQ(m.colorDibujo(SelectPass, false), Punto(1, 0, 0));
  EXPECT_EQ(m.colorDibujo(OutlinePass, false), Punto(0, 0, 0));
  EXPECT_EQ(m.colorDibujo(OutlinePass, true), Punto(0, 0, 0));
}

// Only the three drawn indices matter; one naming a vertex the file never gave (or
// a 0 in the file, which becomes -1) keeps the face from drawing.
TEST(InstanciaOBJ, FaceNamingMissingVertexIsNotDrawable) {
  InstanciaOBJ m;
  m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  EXPECT_TRUE(m.caraDibujable(Cara{{0, 1, 2, 99}}));
  EXPECT_FALSE(m.caraDibujable(Cara{{0, 1, 3, 2}}));
  EXPECT_FALSE(m.caraDibujable(Cara{{-1, 1, 2, 2}}));
}

TEST(BibliotecaAccesorios, SixteenModelsInOrderWithFittingDataEvenWhenFilesAreMissing) {
  const fs::path dir = tempDir("biblioteca");
  fs::create_directories(dir / "instancias");
  // Every model file but two; each holds one triangle and its own index as x.
  for (int i = 0; i < 16; ++i) {
    if (i == 3 || i == 12) continue;
    writeFile(dir / "instancias" / kModelos[i].file,
              "g 3\ng 1\nv " + std::to_string(i) + " 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3 3\n");
  }
  BibliotecaAccesorios models;
  // One unreadable file for each "Error Abriendo Fichero" the window shows.
  EXPECT_EQ(cargarBibliotecaAccesorios(models, dir.string()), 2);
  ASSERT_EQ(models.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    const InstanciaOBJ& m = models[i];
    if (i == 3 || i == 12) {
      EXPECT_TRUE(m.vertices.empty()) << i;
    } else {
      ASSERT_EQ(m.vertices.size(), 3u) << i;
      EXPECT_EQ(m.vertices[0].x, i);
    }
    EXPECT_EQ(m.extent.x, kModelos[i].ancho) << i;
    EXPECT_EQ(m.extent.y, kModelos[i].alto) << i;
    EXPECT_EQ(m.offset.y, kModelos[i].hueco) << i;
    EXPECT_EQ(m.movable, kModelos[i].movil) << i;
    EXPECT_EQ(m.colour, Punto(1, 1, 1)) << i;
  }
  EXPECT_STREQ(kModelos[9].caption, "Barra Abatible");
  EXPECT_EQ(models[9].extent.y, 93);
  EXPECT_EQ(models[9].offset.y, 7);
  EXPECT_EQ(models[14].extent.x, 0.25);
  EXPECT_FALSE(models[7].movable);
  EXPECT_TRUE(models[8].movable);

  // Insertion without the meshes fits accessories exactly as the loaded library does.
  const BibliotecaAccesorios sinMallas = bibliotecaSinMallas();
  ASSERT_EQ(sinMallas.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(sinMallas[i].vertices.empty());
    EXPECT_EQ(sinMallas[i].extent, models[i].extent);
    EXPECT_EQ(sinMallas[i].offset, models[i].offset);
    EXPECT_EQ(sinMallas[i].movable, models[i].movable);
  }
}

// A model index from a damaged file or a wrong button never reaches past the library.
TEST(BibliotecaAccesorios, ModelLookupGivesNothingOutsideTheLibrary) {
  const BibliotecaAccesorios models = bibliotecaSinMallas();
  struct Caso {
    int indice;
    bool existe;
  } casos[] = {{-1, false}, {0, true}, {15, true}, {16, false}, {1000, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.indice);
    const InstanciaOBJ* m = modeloAccesorio(models, c.indice);
    EXPECT_EQ(m != nullptr, c.existe);
    if (m) {
      EXPECT_EQ(m, &models[static_cast<size_t>(c.indice)]);
    }
  }
  EXPECT_EQ(modeloAccesorio(BibliotecaAccesorios(), 0), nullptr);
}

} // namespace
