// 2-D bitmap text drawn at the raster position in a real context.
#include <GL/gl.h>

#include <QFont>

#include "gl/fuente2d.h"
#include "tests/gui/vistas_fixture.h"

namespace {

struct Recuadro {
  int blancos = 0;
  int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};

Recuadro pixelesDeTexto(const QImage& img) {
  Recuadro r;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qRed(img.pixel(x, y)) > 128) {
        ++r.blancos;
        r.minX = std::min(r.minX, x);
        r.maxX = std::max(r.maxX, x);
        r.minY = std::min(r.minY, y);
        r.maxY = std::max(r.maxY, y);
      }
  return r;
}

} // namespace

class Fuente2DTest : public VistasTest {
protected:
  // Black panel in pixel coordinates (y up), white text at raster position (100, 150).
  QImage dibujar(const std::string& texto, GLint* baseDespues = nullptr) {
    pintar = [&, this](int w, int h) {
      if (!fuente)
        fuente =
            crearFuente2D(QFont("Arial", 8), kPrimerCaracterEtiqueta, kCaracteresEtiqueta, escala);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      glDisable(GL_DEPTH_TEST);
      glDisable(GL_LIGHTING);
      glDisable(GL_TEXTURE_2D);
      glMatrixMode(GL_PROJECTION);
      glLoadIdentity();
      glOrtho(0, w, 0, h, -1, 1);
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();
      glColor3f(1, 1, 1);
      glRasterPos2i(100, 150);
      glListBase(1234);
      dibujarTexto2D(fuente, texto);
      if (baseDespues) glGetIntegerv(GL_LIST_BASE, baseDespues);
    };
    return capturar();
  }
  void TearDown() override {
    if (fuente) {
      panel_.makeCurrent();
      liberarFuente2D(fuente);
      panel_.doneCurrent();
    }
    VistasTest::TearDown();
  }
  Fuente2D* fuente = nullptr;
  double escala = 1.0; // device pixels to a logical pixel, for the font made next
};

TEST_F(Fuente2DTest, TextAppearsRightOfTheRasterPositionAndOnItsBaseline) {
  GLint base = 0;
  const Recuadro r = pixelesDeTexto(dibujar("Hola 123", &base));
  ASSERT_NE(fuente, nullptr);
  ASSERT_GT(r.blancos, 20);
  // Raster y 150 from the bottom is image row 149 from the top: the glyphs stand on it.
  EXPECT_GE(r.minX, 100);
  EXPECT_LE(r.maxX, 100 + 80);
  EXPECT_GE(r.minY, 149 - 16);
  EXPECT_LE(r.maxY, 149 + 1);
  EXPECT_GT(r.maxX - r.minX, 25); // eight characters, not one
  EXPECT_EQ(base, 1234) << "the caller's list base must survive";
}

// A label is never dropped for one character: the fonts hold Latin-1, so accents and "ñ"
// show, and a character outside it draws as its nearest, or as "?".
TEST_F(Fuente2DTest, TextWithCharactersOutsideTheFontDrawsTheirNearest) {
  const QImage camion = dibujar("Camion");
  ASSERT_GT(pixelesDeTexto(camion).blancos, 20);
  EXPECT_NE(dibujar("Camión"), camion) << "the accent shows";
  EXPECT_GT(pixelesDeTexto(dibujar("Año 5º")).blancos, 20);
  const std::pair<const char*, const char*> iguales[] = {
      {"1\u202F234,5 cm", "1 234,5 cm"}, // the French group separator
      {"abc\xff", "abc?"},               // not UTF-8
      {"a\tb", "a b"},
      {"\u2212"
       "2",
       "-2"},
  };
  for (const auto& [texto, como] : iguales) {
    SCOPED_TRACE(texto);
    GLint base = 0;
    const QImage img = dibujar(texto, &base);
    EXPECT_GT(pixelesDeTexto(img).blancos, 5);
    EXPECT_EQ(img, dibujar(como));
    EXPECT_EQ(base, 1234);
  }
}

// On a screen scaled 1.5x or 2x the glyphs are made that many times larger in device pixels,
// so that a label reads the same size as on a plain screen.
TEST_F(Fuente2DTest, GlyphsGrowWithTheScreensPixelRatio) {
  const auto medir = [this](double e) {
    if (fuente) {
      panel_.makeCurrent();
      liberarFuente2D(fuente);
      panel_.doneCurrent();
      fuente = nullptr;
    }
    escala = e;
    return pixelesDeTexto(dibujar("HHHH"));
  };
  const Recuadro base = medir(1.0);
  ASSERT_GT(base.blancos, 20);
  const double alto = base.maxY - base.minY + 1, ancho = base.maxX - base.minX + 1;
  for (double e : {1.5, 2.0}) {
    const Recuadro r = medir(e);
    EXPECT_NEAR((r.maxY - r.minY + 1) / alto, e, 0.3) << e;
    EXPECT_NEAR((r.maxX - r.minX + 1) / ancho, e, 0.3) << e;
    EXPECT_GE(r.minX, 100) << "still right of the raster position at " << e;
  }
}

TEST_F(Fuente2DTest, FontCoversExactlyItsRange) {
  panel_.makeCurrent();
  Fuente2D* f = crearFuente2D(QFont("Arial", 7), 32, 96);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->first, 32);
  EXPECT_EQ(f->count, 96);
  for (int i = 0; i < 96; ++i)
    EXPECT_TRUE(glIsList(f->base + i)) << i;
  liberarFuente2D(f);
  panel_.doneCurrent();
}

// The views make their label fonts in one place, for every printable Latin-1 character.
TEST_F(Fuente2DTest, LabelFontsHoldEveryPrintableLatin1Character) {
  panel_.makeCurrent();
  Fuente2D* f = crearFuenteEtiquetas(QFont("Arial", 7), 8);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->first, 32);
  EXPECT_EQ(f->count, 224);
  for (int i = 0; i < f->count; ++i)
    EXPECT_TRUE(glIsList(f->base + i)) << i;
  liberarFuente2D(f);
  panel_.doneCurrent();
}

TEST(Fuente2DSinContexto, NoFontWithoutListsAndNullFontDrawsNothing) {
  // No context is current here: no display lists can be made.
  EXPECT_EQ(crearFuente2D(QFont("Arial", 7)), nullptr);
  dibujarTexto2D(nullptr, "abc");
}
