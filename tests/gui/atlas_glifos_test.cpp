// Labels drawn from the glyph texture land on exactly the pixels the font's glBitmap lists
// would set, wherever the raster position falls and whatever the depth and blending.
#include <GL/gl.h>

#include <QFont>
#include <string>
#include <vector>

#include "gl/fuente2d.h"
#include "gl/lote_etiquetas.h"
#include "tests/gui/vistas_fixture.h"

namespace {

struct CasoEtiqueta {
  const char* nombre;
  float x, y, z; // raster position, in pixels from the lower left, z in [-1, 1]
  float r, g, b, a;
  bool profundidad; // depth test on, against a quad at z 0 over the left half
  bool mezcla;      // blending on
};

const CasoEtiqueta kCasos[] = {
    {"whole_pixel", 100, 150, 0, 1, 1, 1, 1, false, false},
    {"fractions_below_half", 100.3f, 150.2f, 0, 1, 0.5f, 0.25f, 1, false, false},
    {"fractions_above_half", 100.7f, 150.8f, 0, 0.2f, 1, 0.6f, 1, false, false},
    {"just_below_a_pixel", 99.99995f, 149.99995f, 0, 1, 1, 0, 1, false, false},
    {"cut_by_the_left_edge", 0.4f, 40.6f, 0, 1, 1, 1, 1, false, false},
    {"in_front_of_the_quad", 150.25f, 150.75f, -0.5f, 1, 0, 0, 1, true, false},
    {"behind_the_quad", 150.25f, 150.75f, 0.5f, 0, 1, 0, 1, true, false},
    {"on_the_quad", 150.6f, 150.4f, 0, 0, 0, 1, 1, true, false},
    {"blended", 120.5f, 80.5f, 0, 1, 1, 1, 0.5f, false, true},
};

void PrintTo(const CasoEtiqueta& c, std::ostream* os) { *os << c.nombre; }

// Latin-1 text drawn by the font's glBitmap lists, at the current raster position.
void dibujarConListas(const Fuente2D& fuente, const std::string& t) {
  std::vector<GLuint> listas;
  for (unsigned char ch : t)
    listas.push_back(ch - static_cast<unsigned>(fuente.first));
  glListBase(fuente.base);
  glCallLists(static_cast<GLsizei>(listas.size()), GL_UNSIGNED_INT, listas.data());
  glListBase(0);
}

class AtlasGlifosTest : public VistasTest, public ::testing::WithParamInterface<CasoEtiqueta> {
protected:
  void TearDown() override {
    panel_.hacerActual();
    liberarFuente2D(fuente_);
    VistasTest::TearDown();
  }

  // The case's scene with the text drawn by `texto`.
  QImage pintarCon(const std::function<void(const std::string&)>& texto) {
    const CasoEtiqueta& c = GetParam();
    pintar = [&, this](int w, int h) {
      if (!fuente_) fuente_ = crearFuente2D(QFont("Arial", 8));
      glClearColor(0.1f, 0.2f, 0.3f, 1);
      glClearDepth(1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      glDisable(GL_LIGHTING);
      glDisable(GL_TEXTURE_2D);
      glMatrixMode(GL_PROJECTION);
      glLoadIdentity();
      glOrtho(0, w, 0, h, -1, 1);
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();
      if (c.profundidad) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glColor3f(0.5f, 0.5f, 0.5f);
        glRectf(0, 0, static_cast<float>(w) / 2 + 3, static_cast<float>(h));
      } else {
        glDisable(GL_DEPTH_TEST);
      }
      if (c.mezcla) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      }
      glColor4f(c.r, c.g, c.b, c.a);
      glRasterPos3f(c.x, c.y, c.z);
      // Two labels in a row: the second starts where the first left the raster position.
      texto("Ancho 107,8 cm");
      texto(" Wj|");
      glDisable(GL_BLEND);
      glDisable(GL_DEPTH_TEST);
    };
    return capturar();
  }

  Fuente2D* fuente_ = nullptr;
};

TEST_P(AtlasGlifosTest, LabelSetsTheSamePixelsAsTheFontsBitmaps) {
  const QImage atlas = pintarCon([this](const std::string& t) { dibujarTexto2D(fuente_, t); });
  ASSERT_NE(fuente_, nullptr);
  const QImage bitmaps = pintarCon([this](const std::string& t) { dibujarConListas(*fuente_, t); });

  int distintos = 0, texto = 0;
  const QRgb fondo = bitmaps.pixel(bitmaps.width() - 1, 0);
  for (int y = 0; y < atlas.height(); ++y)
    for (int x = 0; x < atlas.width(); ++x) {
      distintos += atlas.pixel(x, y) != bitmaps.pixel(x, y);
      texto += bitmaps.pixel(x, y) != fondo && bitmaps.pixel(x, y) != bitmaps.pixel(1, 1);
    }
  EXPECT_EQ(distintos, 0) << GetParam().nombre;
  // The case draws something, or there would be nothing to compare (behind the quad the
  // text still shows right of it).
  EXPECT_GT(texto, 30) << GetParam().nombre;
}

INSTANTIATE_TEST_SUITE_P(Etiquetas, AtlasGlifosTest, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The sizes over the front view: lines and labels in turn, in plan units under the view's
// orthographic camera, crowded so that later lines cross earlier labels and labels run off
// the view, drawn in a batch and one by one.
class LoteEtiquetasTest : public VistasTest {
protected:
  void TearDown() override {
    panel_.hacerActual();
    liberarFuente2D(fuente_);
    VistasTest::TearDown();
  }

  QImage pintarCon(bool enLote) {
    pintar = [this, enLote](int, int) {
      if (!fuente_) fuente_ = crearFuente2D(QFont("Arial", 8));
      glClearColor(1, 1, 0.8f, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      glDisable(GL_DEPTH_TEST);
      glDisable(GL_LIGHTING);
      glDisable(GL_TEXTURE_2D);
      glMatrixMode(GL_PROJECTION);
      glLoadIdentity();
      glOrtho(-13.37, 291.7, -7.1, 233.3, -1000, 1000);
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();
      glTranslated(3.3, 1.9, 0);
      LoteEtiquetas lote(enLote ? fuente_ : nullptr);
      EXPECT_EQ(lote.enLote(), enLote);
      for (int i = 0; i < 40; ++i) {
        const double x = -20 + i * 7.37, y = -5 + (i % 9) * 26.13;
        const std::string t = std::to_string(i * 13.7).substr(0, 5) + " cm";
        if (i % 3 == 0)
          lote.color(1, 0, 0);
        else
          lote.color(0.1f, 0, 0.1f);
        lote.linea(x, y + 3.3, x + 41.9, y + 3.3, 1);
        if (enLote)
          lote.texto(x + 1.1, y + 4.7, 1, t);
        else {
          glRasterPos3d(x + 1.1, y + 4.7, 1);
          dibujarConListas(*fuente_, t);
        }
        lote.linea(x + 5.2, y - 2, x + 5.2, y + 19.6, 1);
      }
    };
    return capturar();
  }

  Fuente2D* fuente_ = nullptr;
};

TEST_F(LoteEtiquetasTest, BatchSetsTheSamePixelsAsLinesAndBitmapsOneByOne) {
  const QImage unoAUno = pintarCon(false);
  const QImage lote = pintarCon(true);
  int distintos = 0, dibujados = 0;
  for (int y = 0; y < lote.height(); ++y)
    for (int x = 0; x < lote.width(); ++x) {
      distintos += lote.pixel(x, y) != unoAUno.pixel(x, y);
      dibujados += unoAUno.pixel(x, y) != qRgb(255, 255, 204);
    }
  EXPECT_EQ(distintos, 0);
  EXPECT_GT(dibujados, 2000);
}

} // namespace
