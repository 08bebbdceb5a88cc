// Dimension arrows in a real context: a zero length draws nothing, a real one draws blue.
#include <GL/gl.h>

#include <functional>

#include "draw/contexto_dibujo.h"
#include "draw/cotas_draw.h"
#include "tests/gui/vistas_fixture.h"

namespace {

struct CasoCota {
  const char* nombre;
  bool enPlanta; // drawn on the floor, seen from above
  std::function<void(const ContextoDibujo&, double)> dibujar;
};

int pixelesNoBlancos(const QImage& img, int* azules) {
  int n = 0;
  *azules = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb c = img.pixel(x, y);
      if (c != qRgb(255, 255, 255)) ++n;
      if (qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60) ++*azules;
    }
  return n;
}

} // namespace

class CotasTest : public VistasTest {
protected:
  // World window shown: x from x0 to x1 and y from y0 to y1 (1 pixel per unit by default).
  QImage dibujar(const CasoCota& caso, double L, double x0 = -100, double x1 = 300,
                 double y0 = -100, double y1 = 200) {
    pintar = [&, L, x0, x1, y0, y1](int, int) {
      glClearColor(1, 1, 1, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      glDisable(GL_DEPTH_TEST);
      glDisable(GL_LIGHTING);
      glMatrixMode(GL_PROJECTION);
      glLoadIdentity();
      glOrtho(x0, x1, y0, y1, -2000, 2000);
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();
      // Seen from above, plan z runs down the screen.
      if (caso.enPlanta) glRotatef(90, 1, 0, 0);
      glColor3f(0, 0, 0);
      glPushMatrix();
      caso.dibujar(vistas_->contexto(), L);
      glPopMatrix();
    };
    return capturar();
  }
};

TEST_F(CotasTest, ZeroLengthDrawsNothingNotEvenTicks) {
  const CasoCota casos[] = {
      {"cotaPlano", true, [](const ContextoDibujo& c, double L) { cotaPlano(c, 50, -50, L, 0); }},
      {"cotaAncho", false, [](const ContextoDibujo& c, double L) { cotaAncho(c, 0, 0, L, 0); }},
      {"cotaAltura", false, [](const ContextoDibujo& c, double L) { cotaAltura(c, 50, 80, L, 0); }},
      {"cotaAlturaTotal", false,
       [](const ContextoDibujo& c, double L) { cotaAlturaTotal(c, 50, 80, L, 5); }},
      {"cotasRectangulo", true,
       [](const ContextoDibujo& c, double L) {
         glColor3f(0, 0, 1);
         cotasRectangulo(c, MPunto(0, -150), MPunto(int(L), int(L)), 0);
       }},
      {"cotasCaja", false,
       [](const ContextoDibujo& c, double L) {
         glColor3f(0, 0, 1);
         cotasCaja(c, Punto(0, 0, 0), Punto(L, L, 10));
       }},
      {"cotasHueco", false,
       [](const ContextoDibujo& c, double L) {
         glColor3f(0, 0, 1);
         cotasHueco(c, Punto(0, 0, 0), Punto(L, L, 10), 0);
       }},
  };
  for (const CasoCota& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    int azules = 0;
    EXPECT_EQ(pixelesNoBlancos(dibujar(caso, 0), &azules), 0);
    // The same arrow with a real length does draw, in blue.
    pixelesNoBlancos(dibujar(caso, 100), &azules);
    EXPECT_GT(azules, 20);
  }
}

TEST_F(CotasTest, HeightArrowRunsUpFromTheFloorBesideTheBox) {
  const CasoCota caso{"cotaAltura", false,
                      [](const ContextoDibujo& c, double L) { cotaAltura(c, 30, 50, L, 0); }};
  // 4 pixels per unit: world (x, y) is pixel (4x, 260 - 4y).
  const QImage img = dibujar(caso, 50, 0, 100, -10, 65);
  auto azulEnFila = [&img](int y) {
    for (int x = 104; x <= 112; ++x) // around x = a - 3 = 27
      if (colorCercano(img.pixel(x, y), 0, 0, 1, 90)) return true;
    return false;
  };
  EXPECT_TRUE(azulEnFila(256)) << "head at the floor";
  EXPECT_TRUE(azulEnFila(160)) << "shaft";
  EXPECT_TRUE(azulEnFila(64)) << "head at the top";
  EXPECT_FALSE(azulEnFila(50)) << "nothing above the far tip";
  EXPECT_FALSE(azulEnFila(270)) << "nothing below the floor";
}
