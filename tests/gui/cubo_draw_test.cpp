// What a single box shows from the front: faces, pull-out arrowheads, drag thickening, plan
// drawing.
#include <GL/gl.h>

#include "base/pases.h"
#include "draw/cubo_draw.h"
#include "tests/gui/vistas_fixture.h"

class CuboDrawTest : public VistasTest {
protected:
  // World x -100..100 and y -75..75 on the 400 x 300 panel (2 pixels per unit), seen from
  // +z with the solid pass's culling; cleared to white.
  QImage dibujar(const std::function<void()>& dibujo) {
    pintar = [&](int, int) {
      glClearColor(1, 1, 1, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      glDisable(GL_LIGHTING);
      glMatrixMode(GL_PROJECTION);
      glLoadIdentity();
      glOrtho(-100, 100, -75, 75, -1000, 1000);
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LEQUAL);
      glEnable(GL_CULL_FACE);
      glFrontFace(GL_CW);
      glCullFace(GL_BACK);
      glColor3f(0, 0, 0);
      doc_.contadorFrontal = -1;
      dibujo();
      glDisable(GL_CULL_FACE);
    };
    return capturar();
  }
  static QRgb en(const QImage& img, double x, double y) {
    return img.pixel(static_cast<int>((x + 100) * 2), static_cast<int>((75 - y) * 2));
  }
  static bool blanco(QRgb c) { return c == qRgb(255, 255, 255); }
};

namespace {

Cubo balda(int shelfType) {
  Cubo c;
  c.kind = Cubo::KindShelf;
  c.position = Punto(-50, -2, 0);
  c.size = Punto(100, 4, 20);
  c.shelfType = shelfType;
  return c;
}

} // namespace

TEST_F(CuboDrawTest, FrontFaceOnlyForPlainAndPullOutShelvesArrowheadsOnlyForPullOut) {
  struct Caso {
    int shelfType;
    bool frente, puntas;
  } casos[] = {{14, true, false}, {15, true, true}, {99, false, false}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.shelfType);
    Cubo c = balda(caso.shelfType);
    const QImage img = dibujar([&] {
      ContextoDibujo ctx = vistas_->contexto();
      drawBoxPicked(ctx, c, SolidPass);
    });
    // Seen from the front without its front face the box shows nothing: the back face is culled.
    EXPECT_EQ(!blanco(en(img, 0, 0)), caso.frente);
    // Arrowheads reach 2.5 thicknesses above and below the shelf, at both ends.
    EXPECT_EQ(!blanco(en(img, -48, 7)), caso.puntas);
    EXPECT_EQ(!blanco(en(img, 48, -7)), caso.puntas);
    EXPECT_TRUE(blanco(en(img, 0, 7))); // never in the middle
  }
}

TEST_F(CuboDrawTest, DraggedBoardShowsThreeTimesThickerAboutItsCentre) {
  for (bool arrastrada : {false, true}) {
    SCOPED_TRACE(arrastrada);
    Cubo c = balda(14);
    doc_.movidoFrontal = arrastrada ? 0 : -1;
    const QImage img = dibujar([&] {
      ContextoDibujo ctx = vistas_->contexto();
      drawBoxPicked(ctx, c, SolidPass);
    });
    EXPECT_FALSE(blanco(en(img, 0, 1)));
    EXPECT_EQ(!blanco(en(img, 0, 4.5)), arrastrada); // within 6 of the centre
    EXPECT_EQ(!blanco(en(img, 0, -4.5)), arrastrada);
    EXPECT_EQ(!blanco(en(img, 51.5, 0)), arrastrada); // 5 % longer: 2.5 past each end
    EXPECT_TRUE(blanco(en(img, 0, 7)));
  }
}

TEST_F(CuboDrawTest, PlanDrawingExtendsBackwardsFromItsPositionAndTurns) {
  Cubo pared;
  pared.size = Punto(100, 50, 10);
  QImage img = dibujar([&] { drawPlan(pared); });
  EXPECT_FALSE(blanco(en(img, -50, 25)));
  EXPECT_FALSE(blanco(en(img, -99, 49)));
  EXPECT_TRUE(blanco(en(img, 1, 25)));
  EXPECT_TRUE(blanco(en(img, -50, -1)));
  EXPECT_TRUE(blanco(en(img, -50, 51)));

  // A quarter turn about the vertical puts the length along z: only the thickness faces us.
  pared.rotation.y = 90;
  img = dibujar([&] { drawPlan(pared); });
  EXPECT_FALSE(blanco(en(img, -5, 25)));
  EXPECT_TRUE(blanco(en(img, -50, 25)));
  EXPECT_TRUE(blanco(en(img, 1, 25)));
}
