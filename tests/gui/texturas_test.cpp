// Texture tables on a real OpenGL context: which files fill which slots for each panel
// kind, and the settings every upload leaves.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <string>
#include <vector>

#include "gl/texturas.h"
#include "gl/tga.h"

namespace {

// The build folder, under which the tests expect the simbolos, texturas, colores and instancias
// folders that the loaders read.
const std::string kDatos = QUARVEL_BUILD_DIR;

// Each test gets a real OpenGL context: an offscreen surface and a context made current in SetUp,
// released in TearDown, so the loaders and the checks share one current context.
class TexturasGL : public ::testing::Test {
protected:
  void SetUp() override {
    // The surface must exist before the context can be made current on it; a failed create or
    // makeCurrent ends the test in SetUp.
    surface_.create();
    ASSERT_TRUE(ctx_.create());
    ASSERT_TRUE(ctx_.makeCurrent(&surface_));
  }
  void TearDown() override { ctx_.doneCurrent(); }

  // The texture's level 0 as RGBA bytes, with its size.
  static std::vector<unsigned char> leerTextura(unsigned name, int& w, int& h) {
    // Binds the texture as a side effect, so any check of the current binding must come before
    // this call.
    glBindTexture(GL_TEXTURE_2D, name);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    // Four bytes per pixel with rows packed tightly (pack alignment 1), so a 2×2 texture reads
    // back as 16 bytes.
    std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    return px;
  }

  // leerTGA returning 0 means the file was read; the texture must then be a live name whose width,
  // height and RGBA bytes all match the file.
  static void esperarArchivo(unsigned name, const std::string& path) {
    ImagenTGA img;
    ASSERT_EQ(leerTGA(path, img), 0) << path;
    ASSERT_NE(name, 0u) << path;
    ASSERT_TRUE(glIsTexture(name)) << path;
    int w = 0, h = 0;
    const std::vector<unsigned char> px = leerTextura(name, w, h);
    EXPECT_EQ(w, img.width) << path;
    EXPECT_EQ(h, img.height) << path;
    EXPECT_TRUE(px == img.pixels) << path << ": texture differs from the file";
  }

  QOffscreenSurface surface_;
  QOpenGLContext ctx_;
};

TEST_F(TexturasGL, MainPanelSlotSevenHoldsBevelledFinishOfEachFolder) {
  TablasTexturas t;
  cargarTexturas(t, TipoPanel::Principal, kDatos);
  cargarColores(t, TipoPanel::Principal, kDatos);
  esperarArchivo(t.symbolTextures[7], kDatos + "/simbolos/biselado.tga");
  esperarArchivo(t.materialTextures[7], kDatos + "/texturas/biselado.tga");
  // The same slot number in the two tables must hold different textures, one loaded from each
  // folder.
  EXPECT_NE(t.symbolTextures[7], t.materialTextures[7]);
  esperarArchivo(t.symbolTextures[0], kDatos + "/simbolos/madera.tga");
  esperarArchivo(t.plainColourTextures[6], kDatos + "/colores/blancoBN.tga");
  esperarArchivo(t.colourTextures[0], kDatos + "/colores/negro.tga");
  esperarArchivo(t.overlayTexture, kDatos + "/instancias/centralBarraL.int");
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(TexturasGL, EachPanelKindLoadsOnlyItsTables) {
  struct Caso {
    TipoPanel panel;
    bool simbolos, materiales, coloresBN, colores;
  };
  // The three panel kinds: principal loads all four tables, pequeño loads none, and impresión
  // loads symbols and black-and-white colours only; the overlay is loaded for every kind.
  for (const Caso& c : {Caso{TipoPanel::Principal, true, true, true, true},
                        Caso{TipoPanel::Pequeno, false, false, false, false},
                        Caso{TipoPanel::Impresion, true, false, true, false}}) {
    TablasTexturas t;
    cargarTexturas(t, c.panel, kDatos);
    cargarColores(t, c.panel, kDatos);
    // The kind's number labels each failure message.
    const int kind = static_cast<int>(c.panel);
    EXPECT_NE(t.overlayTexture, 0u) << kind;
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(t.symbolTextures[i] != 0, c.simbolos) << kind << " slot " << i;
      EXPECT_EQ(t.materialTextures[i] != 0, c.materiales) << kind << " slot " << i;
    }
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(t.plainColourTextures[i] != 0, c.coloresBN) << kind << " slot " << i;
      EXPECT_EQ(t.colourTextures[i] != 0, c.colores) << kind << " slot " << i;
    }
    // Slots past the used ones stay untouched.
    EXPECT_EQ(t.symbolTextures[8], 0u);
    EXPECT_EQ(t.colourTextures[7], 0u);
  }
}

TEST_F(TexturasGL, UnreadableFilesLeaveSlotsAsTheyWere) {
  TablasTexturas t;
  // Nonzero markers in every slot: if a loader writes anything into a slot after failing to read
  // its file, the marker is gone.
  for (unsigned& s : t.symbolTextures)
    s = 4242;
  for (unsigned& s : t.plainColourTextures)
    s = 4343;
  t.overlayTexture = 4444;
  cargarTexturas(t, TipoPanel::Principal, kDatos + "/no_such_folder");
  cargarColores(t, TipoPanel::Principal, kDatos + "/no_such_folder");
  EXPECT_EQ(t.symbolTextures[7], 4242u);
  EXPECT_EQ(t.plainColourTextures[0], 4343u);
  EXPECT_EQ(t.overlayTexture, 4444u);
}

TEST_F(TexturasGL, UploadClampsFiltersLinearlyAndModulates) {
  // Four distinct pixels, the last one 9,9,9,9, so a read-back in the wrong order or with the
  // wrong padding does not match.
  const unsigned char px[2 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 9};
  unsigned slot = 0;
  // Starts at 4 so that the check further down shows the upload itself leaves unpack alignment at
  // 1.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  subirTextura(slot, 2, 2, px);
  ASSERT_NE(slot, 0u);
  GLint bound = 0, v = 0;
  // Read before leerTextura rebinds: the upload must leave its own texture bound.
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<unsigned>(bound), slot);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &v);
  EXPECT_EQ(v, GL_CLAMP_TO_EDGE);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &v);
  EXPECT_EQ(v, GL_CLAMP_TO_EDGE);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &v);
  EXPECT_EQ(v, GL_LINEAR);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &v);
  EXPECT_EQ(v, GL_LINEAR);
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &v);
  EXPECT_EQ(v, GL_MODULATE);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &v);
  EXPECT_EQ(v, 1);
  int w = 0, h = 0;
  EXPECT_EQ(leerTextura(slot, w, h), std::vector<unsigned char>(px, px + sizeof px));
  // A second upload gets a name of its own.
  unsigned otro = slot;
  subirTextura(otro, 2, 2, px);
  EXPECT_NE(otro, slot);
}

} // namespace
