// Exact measures in the window: a room typed with the keyboard, zoom and pan that keep the
// plan pick on what is drawn, the measures panel for walls, the wardrobe and boards, and the
// tape's sizes in the front view.
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QWheelEvent>

#include "app/cambios_ventana.h"
#include "app/entrada_pared.h"
#include "commands/navegacion_plano.h"
#include "draw/camara_3d.h"
#include "panels/panel_medidas.h"
#include "tests/gui/frontal_fixture.h"

namespace {

class MedidasVentanaTest : public FrontalVentanaTest {
protected:
  // An empty room: the front fixture's wall is not wanted here.
  void sinParedes() { doc().puntos.clear(); }

  void moverEn(int x, int y, Qt::MouseButtons botones = Qt::NoButton) {
    mover(QPoint(x, y), botones);
  }
  void clicEn(int x, int y) { clic(QPoint(x, y)); }
  // Keys delivered the way the window system does, through the window.
  void teclear(const QString& texto) {
    for (QChar ch : texto) {
      QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QCoreApplication::sendEvent(form->windowHandle(), &e);
    }
  }
  void tecla(int key, const QString& texto = {}) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(form->windowHandle(), &e);
  }
  void rueda(int x, int y, int notches) {
    const QPointF p(x, y);
    QWheelEvent e(p, vista()->mapToGlobal(p), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(vista(), &e);
  }
  // The window pixel where plan point (x, y) shows.
  QPoint pixelDePlano(double x, double y) {
    return QPoint(static_cast<int>((x - doc().origenPlanoX) / doc().escala),
                  static_cast<int>((y - doc().origenPlanoY) / doc().escala));
  }
  void expectPunto(int i, int x, int y) {
    ASSERT_LT(i, doc().numPuntos());
    EXPECT_EQ(doc().puntos[i].x, x) << i;
    EXPECT_EQ(doc().puntos[i].y, y) << i;
  }
  PanelMedidas& panel() { return *form->panelMedidas(); }
};

// The room of 350 x 280 cm drawn by typing each length with the pointer towards where the wall
// goes (snapped to 15 degrees), the last wall with its angle typed.
TEST_F(MedidasVentanaTest, RoomTypedWithTheKeyboardHasExactWalls) {
  sinParedes();
  pulsar("ParedBoton");
  clicEn(100, 100);
  ASSERT_EQ(doc().numPuntos(), 1);
  moverEn(400, 108); // a little off the horizontal: the snap straightens it
  teclear("350");
  EXPECT_EQ(form->entradaPared()->texto(), "350");
  EXPECT_TRUE(form->entradaPared()->etiqueta()->isVisible());
  tecla(Qt::Key_Return);
  expectPunto(1, 450, 100);
  EXPECT_FALSE(form->entradaPared()->etiqueta()->isVisible());
  moverEn(455, 400);
  teclear("280");
  tecla(Qt::Key_Enter);
  moverEn(50, 385);
  teclear("350");
  tecla(Qt::Key_Return);
  teclear("280;90");
  tecla(Qt::Key_Return);
  ASSERT_EQ(doc().numPuntos(), 5);
  expectPunto(2, 450, 380);
  expectPunto(3, 100, 380);
  expectPunto(4, 100, 100);
  EXPECT_EQ(form->tag(Accion::CrearPared), 1);

  // Each typed wall is one step of "Deshacer".
  form->EditarDeshacerExecute();
  EXPECT_EQ(doc().numPuntos(), 4);
}

TEST_F(MedidasVentanaTest, BackspaceEditsAndEscapeDropsTheTypedValue) {
  sinParedes();
  pulsar("ParedBoton");
  clicEn(100, 100);
  moverEn(300, 100);
  teclear("1,55");
  tecla(Qt::Key_Backspace);
  EXPECT_EQ(form->entradaPared()->texto(), "1,5");
  EXPECT_EQ(form->tag(Accion::HerramientasPrecision), 0) << "Backspace went to the entry";
  tecla(Qt::Key_Escape);
  EXPECT_TRUE(form->entradaPared()->texto().isEmpty());
  EXPECT_EQ(form->tag(Accion::CrearPared), 1) << "the first Escape only drops the value";
  EXPECT_EQ(doc().numPuntos(), 1);
  // A decimal length goes to the nearest centimetre.
  teclear("99,6");
  tecla(Qt::Key_Return);
  expectPunto(1, 200, 100);
  // Without the wall tool, digits are not taken.
  tecla(Qt::Key_Escape);
  teclear("12");
  EXPECT_TRUE(form->entradaPared()->texto().isEmpty());
}

// The wheel zooms about the pointer, the middle button pans, and the plan pick finds the wall
// drawn under the pointer at every zoom and pan.
TEST_F(MedidasVentanaTest, PickFindsTheWallUnderThePointerAfterZoomAndPan) {
  sinParedes();
  for (MPunto p : {MPunto(100, 100), MPunto(300, 100), MPunto(300, 250), MPunto(100, 250)})
    doc().anadirPunto(p);
  pulsar("SeleccionarBoton");
  const int w = vista()->width(), h = vista()->height();

  const PlanoD antes = planoEnPixel(doc(), 300, 100);
  rueda(300, 100, 3);
  EXPECT_LT(doc().escala, 0.6);
  const PlanoD despues = planoEnPixel(doc(), 300, 100);
  EXPECT_NEAR(despues.x, antes.x, 1e-6);
  EXPECT_NEAR(despues.y, antes.y, 1e-6);

  struct Caso {
    double x, y; // plan point
    int pared;
  } casos[] = {{305, 180, 2}, {200, 95, 1}, {200, 255, 3}, {200, 180, -1}};
  auto comprobar = [&](const char* cuando) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(testing::Message() << cuando << " " << c.x << "," << c.y);
      const QPoint p = pixelDePlano(c.x, c.y);
      if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h) continue;
      mover(p);
      EXPECT_EQ(doc().resaltadoPlano, c.pared);
    }
  };
  comprobar("zoomed in");

  // Middle drag: the plan follows the pointer.
  const QPoint desde(400, 300), hasta(300, 380);
  const PlanoD agarrado = planoEnPixel(doc(), desde.x(), desde.y());
  mover(desde);
  QTest::mousePress(vista(), Qt::MiddleButton, Qt::NoModifier, desde);
  mover(hasta, Qt::MiddleButton);
  QTest::mouseRelease(vista(), Qt::MiddleButton, Qt::NoModifier, hasta);
  const PlanoD soltado = planoEnPixel(doc(), hasta.x(), hasta.y());
  EXPECT_NEAR(soltado.x, agarrado.x, 1e-6);
  EXPECT_NEAR(soltado.y, agarrado.y, 1e-6);
  EXPECT_EQ(doc().numPuntos(), 4) << "a pan adds nothing";
  comprobar("panned");

  rueda(100, 500, -6);
  EXPECT_GT(doc().escala, 1);
  comprobar("zoomed out");

  form->ejecutar(Accion::VerAjustar);
  comprobar("fitted");
  EXPECT_FALSE(form->cambios().historial().puedeDeshacer()) << "views are not changes";
}

// New points snap to the step chosen in the menu after "Snap", which the Snap button also
// offers when held down.
TEST_F(MedidasVentanaTest, SnapStepIsTheOneChosen) {
  sinParedes();
  auto* menu = form->findChild<QMenu*>("MenuHerramientas");
  ASSERT_NE(menu, nullptr);
  const QList<QAction*> items = menu->actions();
  const auto snap = std::find(items.begin(), items.end(), form->accion(Accion::HerramientasSnap));
  ASSERT_NE(snap, items.end());
  ASSERT_NE(snap + 1, items.end());
  auto* pasos = form->findChild<QMenu*>("MenuPasoSnap");
  ASSERT_NE(pasos, nullptr);
  EXPECT_EQ((*(snap + 1))->menu(), pasos);
  EXPECT_EQ(control<QToolButton>("SnapBoton")->menu(), pasos);
  auto paso = [&](int cm) { return form->findChild<QAction*>(QString("PasoSnap%1").arg(cm)); };
  EXPECT_TRUE(paso(25)->isChecked());

  paso(5)->trigger();
  pulsar("ParedBoton");
  clicEn(102, 103);
  expectPunto(0, 100, 105);
  paso(1)->trigger();
  clicEn(207, 103);
  expectPunto(1, 207, 103);
  EXPECT_FALSE(paso(5)->isChecked());
}

// The selected wall's length typed in the panel moves the chain after it; "Deshacer" takes it
// back in one step.
TEST_F(MedidasVentanaTest, WallPanelSetsTheLengthOfTheSelectedWall) {
  sinParedes();
  for (MPunto p : {MPunto(100, 100), MPunto(300, 100), MPunto(300, 250)})
    doc().anadirPunto(p);
  pulsar("SeleccionarBoton");
  clicEn(200, 95);
  ASSERT_TRUE(doc().puntos[1].seleccionado);
  QDoubleSpinBox* longitud = panel().longitudPared();
  ASSERT_TRUE(longitud->isVisible());
  EXPECT_EQ(longitud->accessibleName(), "Longitud de la pared");
  EXPECT_EQ(panel().anguloPared()->accessibleName(), "Ángulo de la pared");
  EXPECT_DOUBLE_EQ(longitud->value(), 200);
  longitud->setValue(280);
  expectPunto(1, 380, 100);
  expectPunto(2, 380, 250);
  EXPECT_EQ(form->cambios().historial().nombreDeshacer(), "Longitud de la pared");
  form->EditarDeshacerExecute();
  expectPunto(1, 300, 100);
  expectPunto(2, 300, 250);

  clicEn(200, 180); // nothing selected: the wall's fields go
  EXPECT_FALSE(longitud->isVisible());
}

// A 200 cm wardrobe 50 cm from the corner of a 300 cm wall, typed in the panel; a shelf at 180.
TEST_F(MedidasVentanaTest, WardrobeAndShelfPlacedByTheirMeasures) {
  armarioEnFrontal();
  ASSERT_TRUE(panel().anchoArmario()->isVisible());
  EXPECT_EQ(panel().anchoArmario()->accessibleName(), "Ancho del armario");
  EXPECT_EQ(panel().distanciaArmario()->accessibleName(), "Distancia al inicio de la pared");
  EXPECT_DOUBLE_EQ(panel().anchoArmario()->value(), 300);
  panel().anchoArmario()->setValue(200);
  EXPECT_EQ(doc().armario->size.x, 200);
  panel().distanciaArmario()->setValue(50);
  EXPECT_EQ(doc().armario->position, Punto(150, 0, 100));

  // Too wide for what is left of the wall: refused with its limit.
  aceptarModal();
  panel().anchoArmario()->setValue(260);
  EXPECT_EQ(doc().armario->size.x, 200);
  EXPECT_DOUBLE_EQ(panel().anchoArmario()->value(), 200);

  clic(100, 100);
  pulsar("BaldaBoton");
  clic(100, 125); // the new shelf
  ASSERT_TRUE(raiz().board && raiz().board->selected);
  // The pointer leaves the shelf for the panel: the shelf is no longer under it, and the panel
  // still edits it.
  mover(QPoint(3, 3));
  EXPECT_FALSE(raiz().board->selected);
  QDoubleSpinBox* tabla = panel().posicionTabla();
  ASSERT_TRUE(tabla->isVisible());
  EXPECT_EQ(tabla->accessibleName(), "Altura de la balda");
  EXPECT_DOUBLE_EQ(tabla->value(), 118);
  EXPECT_DOUBLE_EQ(tabla->maximum(), 237);
  // Typed as the user types it: the field keeps the keyboard while the views repaint.
  QApplication::setActiveWindow(form.get());
  tabla->setFocus();
  ASSERT_TRUE(tabla->hasFocus());
  form->repaintOGLP1();
  EXPECT_TRUE(tabla->hasFocus());
  tabla->selectAll();
  QTest::keyClicks(tabla, "180");
  QTest::keyClick(tabla, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(raiz().board->position.y, 186);
  EXPECT_DOUBLE_EQ(raiz().second->size.y, 239 - 180 - 2);

  // Every change was one step.
  form->EditarDeshacerExecute();
  EXPECT_DOUBLE_EQ(raiz().board->position.y, 124);
}

// With "Cinta" on, the front view writes each compartment's sizes in their colour, and in red
// for a negative one; with it off, none.
TEST_F(MedidasVentanaTest, FrontViewTapeShowsCompartmentSizes) {
  armarioEnFrontal();
  // The pixels near a colour: what the tape writes and draws in it.
  auto pixelesDeColor = [&](QRgb color) {
    const QImage img = vista()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QRgb p = img.pixel(x, y);
        n += std::abs(qRed(p) - qRed(color)) <= 2 && std::abs(qGreen(p) - qGreen(color)) <= 2 &&
             std::abs(qBlue(p) - qBlue(color)) <= 2;
      }
    return n;
  };
  const QRgb cota = qRgb(26, 0, 26), rojo = qRgb(255, 0, 0);
  ASSERT_EQ(form->tag(Accion::HerramientasCinta), 1);
  form->repaintOGLP1();
  EXPECT_GT(pixelesDeColor(cota), 50);
  const int rojosAntes = pixelesDeColor(rojo);
  pulsar("CintaBoton");
  form->repaintOGLP1();
  EXPECT_EQ(pixelesDeColor(cota), 0);
  pulsar("CintaBoton");

  raiz().size.x = -5; // as many parts of a narrow compartment leave one
  form->repaintOGLP1();
  EXPECT_GT(pixelesDeColor(rojo), rojosAntes + 50);
  EXPECT_EQ(pixelesDeColor(cota), 0);
}

} // namespace

// The 3-D view opens framing the wardrobe; a drag turns it gently, a long zoom stops before the
// wardrobe, and F ("Ajustar a la ventana") brings the opening framing back, in the 3-D view.
TEST_F(MedidasVentanaTest, ThreeDViewOpensFramedAndFBringsItBack) {
  armarioEnFrontal();
  form->ejecutar(Accion::Ver_3D);
  const Camara3D abierta = form->estado().camara3D;
  ASSERT_TRUE(abierta.activa);
  QTest::mousePress(vista(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
  mover(QPoint(150, 100), Qt::LeftButton);
  QTest::mouseRelease(vista(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 100));
  EXPECT_NEAR(std::remainder(abierta.giro - form->estado().camara3D.giro, 360),
              50 * kGradosPorPixel3D, 1e-6);
  rueda(100, 100, 60);
  EXPECT_GE(form->estado().camara3D.distancia,
            distanciaMinimaCamara3D(doc(), form->estado().camara3D) - 1e-6);
  form->ejecutar(Accion::VerAjustar);
  EXPECT_TRUE(form->tagOn(Accion::Ver_3D)) << "F stays in the 3-D view";
  EXPECT_EQ(form->estado().camara3D, abierta);
}
