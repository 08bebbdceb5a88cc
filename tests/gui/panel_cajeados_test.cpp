// Where the cajeado panel opens, and what its position fields measure from.
#include <QDoubleSpinBox>
#include <QScreen>

#include "panels/tfcajeados.h"
#include "tests/gui/ventana_fixture.h"

// On a screen with room at the usual place the panel stands there; otherwise beside the main
// window, on whichever side has room, or against the screen's edge on the side with more room;
// always on the screen.
TEST(PanelCajeados, OpensOnTheScreenBesideTheMainWindow) {
  const QSize marco(297, 231);
  struct Caso {
    const char* nombre;
    QRect pantalla, ventana;
    QPoint lugar;
  } casos[] = {
      {"room at the usual place", {0, 0, 1920, 1080}, {448, 137, 1024, 805}, {1098, 665}},
      {"room on the right", {0, 0, 1600, 860}, {0, 0, 1024, 805}, {1024, 574}},
      {"room on the left", {0, 0, 1600, 860}, {560, 0, 1024, 805}, {263, 574}},
      {"1280 x 1024, window centred", {0, 0, 1280, 1024}, {128, 109, 1024, 805}, {983, 683}},
      {"1366 x 768, window filling it", {0, 0, 1366, 740}, {0, 0, 1366, 740}, {1069, 509}},
      {"second screen", {1920, 0, 1280, 1024}, {2048, 109, 1024, 805}, {2903, 683}},
      {"window past the screen's edge", {0, 0, 1024, 768}, {200, 300, 1024, 805}, {0, 537}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QPoint p = lugarPanelCajeados(c.pantalla, c.ventana, marco);
    EXPECT_EQ(p, c.lugar);
    EXPECT_TRUE(c.pantalla.contains(QRect(p, marco)));
  }
}

TEST_F(VentanaTest, CajeadoPanelShowsBesideTheWindowAndSaysWhereItsPositionIsFrom) {
  // A window at the screen's corner: the usual place, far from it, is not used.
  form->move(0, 0);
  form->resize(800, 600);
  QTest::qWait(20);
  ASSERT_LT(form->frameGeometry().right(), 982) << "the panel's column stays clear of the window";
  doc().cajeados.emplace_back();
  doc().cajeadoSeleccionado = 0;
  form->mostrarPanelCajeados(true);
  TFCajeados* panel = form->fCajeados();
  ASSERT_TRUE(panel->isVisible());
  const QRect r = panel->frameGeometry();
  EXPECT_TRUE(form->screen()->availableGeometry().contains(r));
  EXPECT_TRUE(form->frameGeometry().adjusted(-1, -1, 1, 1).intersects(r))
      << "beside the window, at " << r.x() << "," << r.y();

  EXPECT_TRUE(panel->PosX->toolTip().contains("desde el origen del plano"));
  EXPECT_TRUE(panel->PosY->toolTip().contains("sobre el suelo"));
  EXPECT_TRUE(panel->PosZ->toolTip().contains("desde el origen del plano"));
}
