// The side bar with the measures panel in it: the product's captions stay in view and no
// panel hides behind another.
#include "panels/panel_medidas.h"
#include "tests/gui/frontal_fixture.h"

TEST_F(FrontalVentanaTest, MeasuresPanelLeavesTheCaptionsInViewAndCoversNoPanel) {
  PanelMedidas* medidas = form->panelMedidas();
  // Where each widget of the side bar shows, in the window's coordinates.
  auto donde = [&](const QWidget* w) { return QRect(w->mapTo(form.get(), QPoint()), w->size()); };
  auto comprobar = [&](const char* cuando) {
    SCOPED_TRACE(cuando);
    EXPECT_TRUE(medidas->isVisible());
    const QRect panel = donde(medidas);
    for (const char* nombre : {"productLabel", "subtitleLabel", "editionLabel", "ATPConfiguracion",
                               "ATPtextura", "ATPColor", "ATPBarras", "ATPCajones"}) {
      QWidget* w = control(nombre);
      EXPECT_NE(w, nullptr) << nombre;
      if (w) {
        EXPECT_FALSE(panel.intersects(donde(w))) << nombre;
      }
    }
    return panel.height();
  };
  doc().puntos[1].seleccionado = true;
  form->repaintOGLP1();
  const int conPared = comprobar("a wall chosen");
  armarioEnFrontal();
  form->repaintOGLP1();
  EXPECT_EQ(comprobar("the wardrobe's measures"), conPared)
      << "the buttons below stay put as the selection changes";
}
