// The top view driven with the mouse in the real window: drawing walls, picking, moving,
// making a cajeado, editing it in its panel, deleting.
#include <GL/gl.h>

#include <QDoubleSpinBox>
#include <QFontInfo>
#include <QMouseEvent>
#include <QScrollBar>

#include "panels/tfcajeados.h"
#include "tests/gui/ventana_fixture.h"
#include "tests/gui/vistas_fixture.h"
#include "views/gl_panel_widget.h"

namespace {

class PlanoRatonTest : public VentanaTest {
protected:
  GLPanel* vista() { return form->oglp1(); }
  // Sent straight to the view, so the real pointer of a shared X server plays no part.
  void mover(int x, int y) {
    const QPointF local(x, y);
    QMouseEvent ev(QEvent::MouseMove, local, vista()->mapToGlobal(local), Qt::NoButton, botones_,
                   Qt::NoModifier);
    QApplication::sendEvent(vista(), &ev);
  }
  void clic(int x, int y) {
    mover(x, y);
    QTest::mouseClick(vista(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
  }
  // Qt gives a widget press, release, double click, release: the double click stands for
  // the second press.
  void dobleClic(int x, int y) {
    clic(x, y);
    QTest::mouseDClick(vista(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    QTest::mouseRelease(vista(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
  }
  // The frame the view last painted, without painting it again.
  QImage pintado() {
    vista()->makeCurrent();
    QImage img(vista()->width(), vista()->height(), QImage::Format_RGBA8888);
    glReadPixels(0, 0, img.width(), img.height(), GL_RGBA, GL_UNSIGNED_BYTE, img.bits());
    vista()->doneCurrent();
    return img.mirrored();
  }
  // A line of the guide's colour within a pixel of (x, y).
  static bool guiaEn(const QImage& img, int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
      if (colorCercano(img.pixel(x + dx, y), 0.9f, 0.9f, 0.4f, 25)) return true;
    return false;
  }
  void arrastrar(QPoint desde, QPoint hasta) {
    mover(desde.x(), desde.y());
    QTest::mousePress(vista(), Qt::LeftButton, Qt::NoModifier, desde);
    botones_ = Qt::LeftButton;
    const QPoint paso = (hasta - desde) / 4;
    for (int i = 1; i <= 4; ++i)
      mover(desde.x() + paso.x() * i, desde.y() + paso.y() * i);
    botones_ = Qt::NoButton;
    QTest::mouseRelease(vista(), Qt::LeftButton, Qt::NoModifier, hasta);
  }
  // Three walls: (100,100) -> (300,100) -> (300,250) -> (100,250), drawn with the mouse.
  void dibujarHabitacion() {
    pulsar("ParedBoton");
    clic(100, 100);
    clic(300, 100);
    clic(300, 250);
    dobleClic(100, 250);
  }
  Qt::MouseButtons botones_ = Qt::NoButton;

  void expectPunto(int i, int x, int y) {
    ASSERT_LT(i, doc().numPuntos());
    EXPECT_EQ(doc().puntos[i].x, x) << i;
    EXPECT_EQ(doc().puntos[i].y, y) << i;
  }
};

TEST_F(PlanoRatonTest, WallToolAddsAPointPerClickAndADoubleClickEndsIt) {
  pulsar("ParedBoton");
  EXPECT_TRUE(doc().verGuia);
  clic(100, 100);
  EXPECT_EQ(doc().numPuntos(), 1); // the first click only starts the chain
  clic(312, 87);                   // snapped to the 25 cm grid
  expectPunto(1, 300, 75);
  dobleClic(300, 250);
  EXPECT_EQ(doc().numPuntos(), 3);
  EXPECT_EQ(form->tag(Accion::CrearPared), 0);
  EXPECT_FALSE(doc().verGuia);
  clic(50, 50); // the tool is off: nothing more is added
  EXPECT_EQ(doc().numPuntos(), 3);
}

// The double click that ends the wall tool shows its result at once: the last wall, and
// neither the rubber band nor the guide, before the mouse moves again.
TEST_F(PlanoRatonTest, DoubleClickThatEndsTheWallToolRepaintsThePlan) {
  pulsar("ParedBoton");
  clic(100, 100);
  clic(300, 100);
  ASSERT_TRUE(guiaEn(pintado(), 300, 400)) << "the guide follows the mouse while drawing";
  dobleClic(300, 250);
  EXPECT_FALSE(guiaEn(pintado(), 300, 400));
}

// In the 3-D view the second press of a double click holds the button like any press, so
// dragging on from it turns the scene.
TEST_F(PlanoRatonTest, DoubleClickInThe3DViewStartsATurnWithItsSecondPress) {
  pulsar("Ver3DBoton");
  clic(200, 200);
  QTest::mouseDClick(vista(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
  EXPECT_FALSE(form->estado().mouseReleased);
  botones_ = Qt::LeftButton;
  mover(230, 200);
  botones_ = Qt::NoButton;
  QTest::mouseRelease(vista(), Qt::LeftButton, Qt::NoModifier, QPoint(230, 200));
  EXPECT_DOUBLE_EQ(form->estado().yaw3D, 30);
  EXPECT_TRUE(form->estado().mouseReleased);
}

TEST_F(PlanoRatonTest, SelectToolPicksTheWallUnderTheMouse) {
  dibujarHabitacion();
  pulsar("SeleccionarBoton");
  mover(200, 95); // inside the thickness of wall 1, which lies up the screen
  EXPECT_EQ(doc().resaltadoPlano, 1);
  clic(200, 95);
  EXPECT_TRUE(doc().puntos[1].seleccionado);
  EXPECT_FALSE(doc().puntos[2].seleccionado);
  clic(305, 180); // wall 2, thickness on +x
  EXPECT_FALSE(doc().puntos[1].seleccionado);
  EXPECT_TRUE(doc().puntos[2].seleccionado);
  clic(200, 180); // empty floor: nothing selected
  EXPECT_FALSE(doc().puntos[2].seleccionado);
}

TEST_F(PlanoRatonTest, MoveToolDragsAWallParallelToItself) {
  dibujarHabitacion();
  pulsar("MoverBoton");
  arrastrar(QPoint(305, 180), QPoint(345, 200));
  // Wall 2 runs down the screen: only the x part of the drag moves it.
  expectPunto(1, 340, 100);
  expectPunto(2, 340, 250);
  EXPECT_DOUBLE_EQ(doc().puntos[1].longitud, 240);
  EXPECT_DOUBLE_EQ(doc().puntos[3].longitud, 240);
  EXPECT_EQ(doc().movidoPlano, -1);
  EXPECT_FALSE(doc().puntos[2].seleccionado);
}

TEST_F(PlanoRatonTest, CajeadoFromTwoClicksThenEditedAndDeleted) {
  dibujarHabitacion();
  pulsar("CajeadoBoton");
  clic(128, 122);
  EXPECT_EQ(doc().numCajeados(), 0); // one corner so far
  clic(174, 199);
  ASSERT_EQ(doc().numCajeados(), 1);
  EXPECT_EQ(doc().cajeados[0].posicion, Punto(150, 0, 162));
  EXPECT_EQ(doc().cajeados[0].tamano, Punto(50, 250, 75));
  EXPECT_EQ(form->tag(Accion::CrearCajeado), 0);

  pulsar("SeleccionarBoton");
  clic(150, 160);
  TFCajeados* panel = form->fCajeados();
  ASSERT_TRUE(panel->isVisible());
  EXPECT_EQ(doc().cajeadoSeleccionado, 0);
  EXPECT_EQ(panel->Largo->value(), 50);

  // Raising the base only counts while the edit has the focus.
  panel->PosY->setValue(80);
  EXPECT_EQ(doc().cajeados[0].posicion.y, 0);
  QApplication::setActiveWindow(panel);
  panel->PosY->setFocus();
  ASSERT_TRUE(panel->PosY->hasFocus());
  panel->PosY->selectAll();
  QTest::keyClicks(panel->PosY, "40");
  EXPECT_EQ(doc().cajeados[0].posicion.y, 40);
  panel->rotacionY->setValue(90);
  EXPECT_EQ(doc().cajeados[0].rotacion.y, 90);

  pulsar("BorrarBoton");
  EXPECT_EQ(doc().numCajeados(), 0);
}

// The cajeado panel is black, and its six edits show their numbers white and bold on it,
// like its labels.
TEST_F(PlanoRatonTest, CajeadoPanelEditsShowWhiteBoldOnBlack) {
  TFCajeados* panel = form->fCajeados();
  panel->show();
  for (QDoubleSpinBox* e :
       {panel->PosX, panel->PosY, panel->PosZ, panel->Largo, panel->Profundo, panel->Altura}) {
    SCOPED_TRACE(e->objectName().toStdString());
    e->setValue(888);
    EXPECT_TRUE(QFontInfo(e->font()).bold());
    const QImage img = e->grab().toImage();
    int negros = 0, blancos = 0, otros = 0;
    for (int y = 3; y < img.height() - 3; ++y)
      for (int x = 3; x < img.width() / 2; ++x) { // the text, left of the spin buttons
        const QColor c = img.pixelColor(x, y);
        if (c.lightness() < 40)
          ++negros;
        else if (c.lightness() > 215)
          ++blancos;
        else
          ++otros;
      }
    EXPECT_GT(negros, blancos) << "a black field";
    EXPECT_GT(blancos, 20) << "white digits";
  }
}

TEST_F(PlanoRatonTest, BorrarRemovesTheSelectedWall) {
  dibujarHabitacion();
  pulsar("SeleccionarBoton");
  clic(305, 180);
  pulsar("BorrarBoton");
  ASSERT_EQ(doc().numPuntos(), 3);
  expectPunto(2, 100, 250);
}

TEST_F(PlanoRatonTest, ZoomFollowsTheMouseUntilALeftPress) {
  pulsar("ZoomBoton");
  const int alto = vista()->height();
  mover(50, 0);
  EXPECT_DOUBLE_EQ(doc().escala, 2.0);
  mover(50, alto / 2);
  EXPECT_NEAR(doc().escala, 1.5, 0.01);
  clic(50, alto / 2);
  EXPECT_EQ(form->tag(Accion::HerramientasZoom), 0);
  mover(50, 0);
  EXPECT_NEAR(doc().escala, 1.5, 0.01);
}

} // namespace
