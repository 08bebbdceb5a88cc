// Picking lands on what is under the pointer whatever the screen's scale: these cases run at
// the display's own ratio and again with QT_SCALE_FACTOR 1.5 and 2 (see tests/CMakeLists.txt),
// where the mouse's logical pixels and the framebuffer's device pixels differ.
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

// The labels of the views are made for the screen's pixels: on a screen scaled 2x their
// glyphs are twice as many device pixels high, so they read the same size.
TEST_F(EscalaPantalla, ViewLabelsAreMadeForTheScreensPixelRatio) {
  form->oglp1()->repintar();
  EXPECT_DOUBLE_EQ(form->vistas().escalaPixeles(), razon());
}

} // namespace
