// Picking lands on what is under the pointer whatever the screen's scale: these cases run at
// the display's own ratio and again with QT_SCALE_FACTOR 1.5 and 2 (see tests/CMakeLists.txt),
// where the mouse's logical pixels and the framebuffer's device pixels differ.
#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <functional>

#include "draw/camara_plano.h"
#include "draw/frontal_pick.h"
#include "draw/plano_pick.h"
#include "draw/puertas_pick.h"
#include "tests/gui/frontal_fixture.h"

namespace {

class EscalaPantalla : public FrontalVentanaTest {
protected:
  // A plan point as a window pixel of the top view.
  QPoint enPlano(double x, double y) {
    return QPoint(static_cast<int>(x / doc().escala), static_cast<int>(y / doc().escala));
  }
  double razon() const { return form->oglp1()->devicePixelRatioF(); }
};

TEST_F(EscalaPantalla, PlanPickHitsTheWallUnderThePointer) {
  pulsar("SeleccionarBoton");
  struct Caso {
    double x, y; // plan point under the pointer
    int pared;   // the wall it must highlight, -1 none
  };
  // The wall runs from (100, 100) to (400, 100); its thickness lies up the screen.
  const Caso casos[] = {{250, 96, 1}, {120, 96, 1}, {390, 96, 1}, {250, 160, -1}, {50, 96, -1}};
  for (const Caso& c : casos) {
    mover(enPlano(c.x, c.y));
    EXPECT_EQ(doc().resaltadoPlano, c.pared) << c.x << ", " << c.y << " at ratio " << razon();
  }
  clic(enPlano(250, 96));
  EXPECT_TRUE(doc().puntos[1].seleccionado) << "at ratio " << razon();
}

TEST_F(EscalaPantalla, FrontPickHitsTheCompartmentUnderThePointer) {
  armarioEnFrontal();
  const double ancho = doc().armario->size.x;
  mover(pixel(ancho / 2, 120));
  EXPECT_NE(doc().resaltadoFrontal, -1) << "inside the wardrobe, at ratio " << razon();
  // Just right of the wardrobe there is nothing to pick.
  mover(pixel(ancho + 8, 120));
  EXPECT_EQ(doc().resaltadoFrontal, -1) << "beside the wardrobe, at ratio " << razon();
  clic(pixel(ancho / 2, 120));
  EXPECT_TRUE(raiz().selected) << "at ratio " << razon();
}

TEST_F(EscalaPantalla, DoorsPickHitsTheDoorUnderThePointer) {
  armarioEnFrontal();
  pulsar("CrearPuertasBoton");
  ASSERT_EQ(doc().puertas.size(), 1u);
  pulsar("PuertasBoton");
  const Puerta& puerta = doc().puertas[0];
  mover(pixelPuerta(puerta.size.x / 2, puerta.size.y / 2));
  EXPECT_NE(doc().resaltadoPuertas, -1) << "on the door, at ratio " << razon();
  mover(pixelPuerta(puerta.size.x + 8, puerta.size.y / 2));
  EXPECT_EQ(doc().resaltadoPuertas, -1) << "beside the door, at ratio " << razon();
}

// A pick runs on the view's own context between paints: it leaves render mode, matrix stacks,
// viewport and camera as the view draws, so hover after hover stays sound (a matrix left
// pushed would overflow the stack within a few dozen moves) and whatever reads the camera
// before the next paint reads the view's.
TEST_F(EscalaPantalla, PicksLeaveTheViewAsItDraws) {
  armarioEnFrontal();
  pulsar("CrearPuertasBoton");
  ASSERT_EQ(doc().puertas.size(), 1u);
  GLPanel* v = vista();
  const int w = form->planPanelWidth(), h = form->planPanelHeight();
  const Puerta& puerta = doc().puertas[0];
  const QPoint enArmario = pixel(doc().armario->size.x / 2, 120);
  const QPoint enPuerta = pixelPuerta(puerta.size.x / 2, puerta.size.y / 2);
  struct Caso {
    const char* boton;
    std::function<int(ContextoDibujo&, bool)> pick; // on something, or beside it
    std::function<void()> camara;
  } casos[] = {
      {"SuperiorBoton",
       [&](ContextoDibujo& c, bool sobre) { return pickPlano(c, 250, sobre ? 96 : 160); },
       [&] { proyectarCamaraPlano(calcularCamaraPlano(doc(), w, h)); }},
      {"FrontalBoton",
       [&](ContextoDibujo& c, bool sobre) {
         const QPoint p = sobre ? enArmario : pixel(doc().armario->size.x + 8, 120);
         return pickFrontal(c, p.x(), p.y(), w, h);
       },
       [&] { proyectarCamaraFrontal(form->vistas().camaraFrontal(VistaFrontal::Interior, w, h)); }},
      {"PuertasBoton",
       [&](ContextoDibujo& c, bool sobre) {
         const QPoint p = sobre ? enPuerta : pixelPuerta(puerta.size.x + 8, puerta.size.y / 2);
         return pickPuertas(c, p.x(), p.y());
       },
       [&] { proyectarCamaraFrontal(form->vistas().camaraFrontal(VistaFrontal::Puertas, w, h)); }},
  };
  using Matriz = std::array<GLdouble, 16>;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.boton);
    pulsar(caso.boton);
    v->repintar();
    v->makeCurrent();
    while (glGetError() != GL_NO_ERROR)
      continue; // what the paint left is not the picks' doing
    GLint vistaAntes[4], modelosAntes = 0;
    glGetIntegerv(GL_VIEWPORT, vistaAntes);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &modelosAntes);
    int aciertos = 0;
    for (int i = 0; i < 40; ++i) {
      ContextoDibujo c = form->vistas().contexto();
      aciertos += caso.pick(c, i % 2 == 0) > 0;
    }
    EXPECT_EQ(aciertos, 20) << "every pick on the part hits it, every one beside it misses";

    GLint modo = 0, matriz = 0, proyecciones = 0, modelos = 0, vistaDespues[4];
    glGetIntegerv(GL_RENDER_MODE, &modo);
    glGetIntegerv(GL_MATRIX_MODE, &matriz);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &proyecciones);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &modelos);
    glGetIntegerv(GL_VIEWPORT, vistaDespues);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(modo, GL_RENDER);
    EXPECT_EQ(matriz, GL_MODELVIEW);
    EXPECT_EQ(proyecciones, 1);
    EXPECT_EQ(modelos, modelosAntes);
    EXPECT_TRUE(std::equal(vistaAntes, vistaAntes + 4, vistaDespues));
    Matriz despues{}, camara{};
    glGetDoublev(GL_PROJECTION_MATRIX, despues.data());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    caso.camara();
    glGetDoublev(GL_PROJECTION_MATRIX, camara.data());
    glMatrixMode(GL_MODELVIEW);
    v->doneCurrent();
    for (size_t i = 0; i < camara.size(); ++i)
      EXPECT_DOUBLE_EQ(despues[i], camara[i]) << "projection element " << i;
  }
}

// The labels of the views are made for the screen's pixels: on a screen scaled 2x their
// glyphs are twice as many device pixels high, so they read the same size.
TEST_F(EscalaPantalla, ViewLabelsAreMadeForTheScreensPixelRatio) {
  form->oglp1()->repintar();
  EXPECT_DOUBLE_EQ(form->vistas().escalaPixeles(), razon());
}

} // namespace
