// Zoom and pan of the top view: the point under the pointer stays put, the camera the view and
// its pick share agrees with the mouse, and the fit shows the whole room.
#include <gtest/gtest.h>

#include <algorithm>

#include "commands/navegacion_plano.h"
#include "document/pagina.h"
#include "draw/camara_plano.h"
#include "tests/fake_host.h"

namespace {

class NavegacionPlanoTest : public ::testing::Test {
protected:
  FakeHost host;
  Pagina doc;
  void SetUp() override { doc.reiniciar(host); }
};

TEST_F(NavegacionPlanoTest, ZoomKeepsThePlanPointUnderThePointer) {
  struct Caso {
    double px, py, factor;
  } casos[] = {{400, 300, 0.5}, {0, 0, 0.5}, {789, 650, 2}, {120, 610, 1 / 1.2}, {50, 20, 3}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.px << "," << c.py << " x" << c.factor);
    doc.origenPlanoX = 37;
    doc.origenPlanoY = -12;
    doc.escala = 1.5;
    const PlanoD antes = planoEnPixel(doc, c.px, c.py);
    zoomPlano(doc, host.width, host.height, c.px, c.py, c.factor);
    EXPECT_DOUBLE_EQ(doc.escala, 1.5 * c.factor);
    const PlanoD despues = planoEnPixel(doc, c.px, c.py);
    EXPECT_NEAR(despues.x, antes.x, 1e-9);
    EXPECT_NEAR(despues.y, antes.y, 1e-9);
    EXPECT_EQ(doc.anchoPlano, trunca(host.width * doc.escala));
    EXPECT_EQ(doc.altoPlano, trunca(host.height * doc.escala));
  }
}

TEST_F(NavegacionPlanoTest, ZoomStopsAtItsLimits) {
  for (int i = 0; i < 100; ++i)
    zoomPlano(doc, host.width, host.height, 10, 10, 0.5);
  EXPECT_DOUBLE_EQ(doc.escala, kEscalaMinimaPlano);
  for (int i = 0; i < 100; ++i)
    zoomPlano(doc, host.width, host.height, 10, 10, 2);
  EXPECT_DOUBLE_EQ(doc.escala, kEscalaMaximaPlano);
  const Pagina antes = doc;
  zoomPlano(doc, host.width, host.height, 10, 10, 0);
  zoomPlano(doc, host.width, host.height, 10, 10, -1);
  EXPECT_EQ(doc, antes);
}

// The pointer, the camera the view draws with and the one its pick places agree on where each
// plan point is, at any zoom and pan.
TEST_F(NavegacionPlanoTest, CameraPutsEveryPlanPointUnderThePixelTheMouseReadsIt) {
  zoomPlano(doc, host.width, host.height, 300, 200, 0.25);
  desplazarPlano(doc, -57, 33);
  const CamaraPlano c = calcularCamaraPlano(doc, host.width, host.height);
  for (const auto& [px, py] : {std::pair{0.0, 0.0}, {789.0, 650.0}, {123.0, 456.0}}) {
    const PlanoD p = planoEnPixel(doc, px, py);
    double x = 0, y = 0;
    pixelDePlano(c, p.x, p.y, x, y);
    EXPECT_NEAR(x, px, 1e-9);
    EXPECT_NEAR(y, py, 1e-9);
  }
}

TEST_F(NavegacionPlanoTest, DragMovesThePlanWithThePointer) {
  doc.escala = 2;
  const PlanoD antes = planoEnPixel(doc, 100, 100);
  desplazarPlano(doc, 30, -20);
  const PlanoD despues = planoEnPixel(doc, 130, 80);
  EXPECT_DOUBLE_EQ(despues.x, antes.x);
  EXPECT_DOUBLE_EQ(despues.y, antes.y);
}

TEST_F(NavegacionPlanoTest, FitShowsTheWholeRoomCentred) {
  for (MPunto p : {MPunto(1000, 2000), MPunto(1350, 2000), MPunto(1350, 2280)})
    doc.anadirPunto(p);
  ajustarPlanoAVentana(doc, host.width, host.height);
  const PlanoD a = planoEnPixel(doc, 0, 0);
  const PlanoD b = planoEnPixel(doc, host.width, host.height);
  EXPECT_LT(a.x, 1000 - doc.grosor);
  EXPECT_LT(a.y, 2000 - doc.grosor);
  EXPECT_GT(b.x, 1350 + doc.grosor);
  EXPECT_GT(b.y, 2280 + doc.grosor);
  EXPECT_NEAR((a.x + b.x) / 2, 1175, 1e-6);
  EXPECT_NEAR((a.y + b.y) / 2, 2140, 1e-6);
  // The room, walls included, takes four fifths of the view across or down.
  EXPECT_NEAR(std::max((350 + 2 * doc.grosor) / (b.x - a.x), (280 + 2 * doc.grosor) / (b.y - a.y)),
              0.8, 1e-9);

  // Nothing drawn: back to the start.
  doc.puntos.clear();
  ajustarPlanoAVentana(doc, host.width, host.height);
  EXPECT_EQ(doc.escala, 1);
  EXPECT_EQ(doc.origenPlanoX, 0);
  EXPECT_EQ(doc.origenPlanoY, 0);
}

} // namespace
