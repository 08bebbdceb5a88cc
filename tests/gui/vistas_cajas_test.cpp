// Boxes in the front-view camera: where they land on screen, their colours, and picking.
#include <GL/gl.h>
#include <GL/glu.h>

#include "base/pases.h"
#include "draw/cubo_draw.h"
#include "tests/gui/vistas_fixture.h"
#include "tests/pixel_frontal.h"

namespace {

Cubo caja(double x, double y, double w, double h, int kind = Cubo::KindShelf) {
  Cubo c;
  c.position = Punto(x, y, 0);
  c.size = Punto(w, h, 10);
  c.kind = kind;
  return c;
}

} // namespace

class CajasFrontalTest : public VistasTest {
protected:
  // The front view, then the boxes drawn as the wardrobe's front drawing draws them.
  void pintarCajas() {
    pintar = [this](int w, int h) {
      vistas_->vistaFrontal(TipoPanel::Principal, w, h);
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LEQUAL);
      glEnable(GL_CULL_FACE);
      glFrontFace(GL_CW);
      glCullFace(GL_BACK);
      doc_.contadorFrontal = -1;
      ContextoDibujo ctx = vistas_->contexto();
      for (Cubo& c : cajas)
        drawBoxPicked(ctx, c, SolidPass);
      glDisable(GL_CULL_FACE);
    };
    host_.vista(Accion::VerFrontal);
  }
  std::vector<Cubo> cajas;
};

TEST_F(CajasFrontalTest, BoxLandsWhereTheFrontCameraPutsIt) {
  struct Caso {
    const char* nombre;
    bool conArmario;
    double anchoArmario;
  } casos[] = {
      {"sin armario", false, 0}, {"armario estrecho", true, 200}, {"armario ancho", true, 900}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    if (caso.conArmario) {
      doc_.armario = std::make_unique<Armario>();
      doc_.armario->size = Punto(caso.anchoArmario, 240, 64);
      doc_.armario->position = Punto(0, 0, 0);
    } else {
      doc_.armario.reset();
    }
    cajas = {caja(20, 50, 60, 40)};
    pintarCajas();
    const QImage img = capturar();
    const CamaraFrontal c = vistas_->camaraFrontal(VistaFrontal::Interior, W, H);
    const QPoint centro = aPixel(c, 50, 70, W, H);
    const QPoint fuera = aPixel(c, 50, 70 + 40, W, H);
    EXPECT_TRUE(colorCercano(img.pixel(centro), 0.69f, 0.41f, 0.22f))
        << centro.x() << "," << centro.y();
    // Above the box: the clear colour, or the wardrobe's backdrop when there is a wardrobe.
    if (caso.conArmario)
      EXPECT_TRUE(colorCercano(img.pixel(fuera), 0.9f, 0.8f, 1)) << fuera.x() << "," << fuera.y();
    else
      EXPECT_TRUE(colorCercano(img.pixel(fuera), 1, 1, 0.8f)) << fuera.x() << "," << fuera.y();
  }
}

TEST_F(CajasFrontalTest, HoveredBoxIsRedAndCompartmentBoxIsGrey) {
  cajas = {caja(20, 50, 60, 40), caja(120, 50, 60, 40, Cubo::KindCompartmentBox)};
  doc_.resaltadoFrontal = 0;
  host_.setTag(Accion::HerramientasSeleccionar, 1); // keeps the hover alive through the paint
  pintarCajas();
  const QImage img = capturar();
  const CamaraFrontal c = vistas_->camaraFrontal(VistaFrontal::Interior, W, H);
  EXPECT_TRUE(colorCercano(img.pixel(aPixel(c, 50, 70, W, H)), 1, 0, 0));
  EXPECT_TRUE(colorCercano(img.pixel(aPixel(c, 150, 80, W, H)), 0.85f, 0.85f, 0.85f));
}

TEST_F(CajasFrontalTest, SelectedBoxShowsRedCrossOverItsFront) {
  cajas = {caja(20, 50, 100, 100)};
  doc_.seleccionFrontal = 0;
  host_.setTag(Accion::HerramientasSeleccionar, 1);
  pintarCajas();
  const QImage img = capturar();
  const CamaraFrontal c = vistas_->camaraFrontal(VistaFrontal::Interior, W, H);
  // The diagonals cross at the middle of the front face.
  const QPoint m = aPixel(c, 70, 100, W, H);
  int rojos = 0;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      if (colorCercano(img.pixel(m.x() + dx, m.y() + dy), 1, 0, 0, 40)) ++rojos;
  EXPECT_GT(rojos, 0);
  // A quarter of the way along the bottom edge, away from the diagonals: plain wood.
  EXPECT_TRUE(colorCercano(img.pixel(aPixel(c, 45, 100, W, H)), 0.69f, 0.41f, 0.22f));
}

// Picking: the front camera narrowed to a few pixels around the mouse returns the pick
// number of the box under it, counted in drawing order from 0.
TEST_F(CajasFrontalTest, SelectModeReturnsTheNumberOfTheBoxUnderTheMouse) {
  cajas = {caja(20, 50, 60, 40), caja(120, 50, 60, 40)};
  const CamaraFrontal c = vistas_->camaraFrontal(VistaFrontal::Interior, W, H);
  struct Caso {
    double x, y;
    int esperado; // -1: no hit
  } casos[] = {{50, 70, 0}, {150, 70, 1}, {100, 70, -1}, {50, 200, -1}};

  panel_.makeCurrent();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(::testing::Message() << caso.x << "," << caso.y);
    const QPoint p = aPixel(c, caso.x, caso.y, W, H);
    GLuint buffer[64] = {};
    GLint viewport[4] = {0, 0, W, H};
    glViewport(0, 0, W, H);
    glSelectBuffer(64, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(0);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPickMatrix(p.x(), H - p.y(), 5, 5, viewport);
    proyectarCamaraFrontal(c);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    doc_.contadorFrontal = -1;
    ContextoDibujo ctx = vistas_->contexto();
    for (Cubo& b : cajas)
      drawBoxPicked(ctx, b, SelectPass);
    const GLint hits = glRenderMode(GL_RENDER);
    if (caso.esperado < 0) {
      EXPECT_EQ(hits, 0);
    } else {
      ASSERT_EQ(hits, 1);
      ASSERT_EQ(buffer[0], 1u); // one name in the record
      EXPECT_EQ(static_cast<int>(buffer[3]), caso.esperado);
    }
  }
  panel_.doneCurrent();
}
