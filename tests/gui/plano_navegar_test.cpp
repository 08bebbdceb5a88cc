// Getting about the top view with the mouse: the pan (middle drag, or left drag with Shift),
// a middle click that selects, and the pick that finds what lies under the pointer at every
// zoom.
#include <QKeyEvent>
#include <QMouseEvent>

#include "commands/navegacion_plano.h"
#include "tests/gui/ventana_fixture.h"
#include "views/gl_panel_widget.h"

namespace {

class PlanoNavegarTest : public VentanaTest {
protected:
  void SetUp() override {
    VentanaTest::SetUp();
    // Three walls: 1 along the top, 2 down the right, 3 along the bottom.
    for (MPunto p : {MPunto(100, 100), MPunto(300, 100), MPunto(300, 250), MPunto(100, 250)})
      doc().anadirPunto(p);
    pulsar("SeleccionarBoton");
  }

  GLPanel* vista() { return form->oglp1(); }
  // Sent straight to the view, so the real pointer of a shared X server plays no part.
  void raton(QEvent::Type tipo, QPoint p, Qt::MouseButton boton, Qt::MouseButtons botones,
             Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent ev(tipo, QPointF(p), vista()->mapToGlobal(QPointF(p)), boton, botones, mods);
    QApplication::sendEvent(vista(), &ev);
  }
  void mover(QPoint p, Qt::MouseButtons botones = Qt::NoButton,
             Qt::KeyboardModifiers mods = Qt::NoModifier) {
    raton(QEvent::MouseMove, p, Qt::NoButton, botones, mods);
  }
  // Press at `desde`, moves with the button down to `hasta`, release there.
  void arrastrar(Qt::MouseButton boton, QPoint desde, QPoint hasta,
                 Qt::KeyboardModifiers mods = Qt::NoModifier) {
    mover(desde, Qt::NoButton, mods);
    raton(QEvent::MouseButtonPress, desde, boton, boton, mods);
    for (int i = 1; i <= 4; ++i)
      mover(desde + (hasta - desde) * i / 4, boton, mods);
    raton(QEvent::MouseButtonRelease, hasta, boton, Qt::NoButton, mods);
  }
  // A key as the window system delivers it, through the window.
  void tecla(QEvent::Type tipo, int key, const QString& texto = {},
             Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent e(tipo, key, mods, texto);
    QCoreApplication::sendEvent(form->windowHandle(), &e);
  }
  // The window pixel where plan point (x, y) shows.
  QPoint pixelDePlano(double x, double y) {
    return QPoint(static_cast<int>((x - doc().origenPlanoX) / doc().escala),
                  static_cast<int>((y - doc().origenPlanoY) / doc().escala));
  }
  PlanoD origen() { return {doc().origenPlanoX, doc().origenPlanoY}; }
  bool elegida(int pared) { return doc().puntos[pared].seleccionado; }
};

// A pan drags the plan with the pointer and leaves "Precisión" alone; the space bar only
// switches "Precisión", and a left drag with it held is no pan.
TEST_F(PlanoNavegarTest, ShiftDragPansAndSpaceOnlySwitchesPrecision) {
  const QPoint desde(400, 300), hasta(330, 360);
  const PlanoD agarrado = planoEnPixel(doc(), desde.x(), desde.y());
  tecla(QEvent::KeyPress, Qt::Key_Shift, {}, Qt::ShiftModifier);
  arrastrar(Qt::LeftButton, desde, hasta, Qt::ShiftModifier);
  tecla(QEvent::KeyRelease, Qt::Key_Shift);
  const PlanoD soltado = planoEnPixel(doc(), hasta.x(), hasta.y());
  EXPECT_NEAR(soltado.x, agarrado.x, 1e-6);
  EXPECT_NEAR(soltado.y, agarrado.y, 1e-6);
  EXPECT_EQ(form->tag(Accion::HerramientasPrecision), 0);
  EXPECT_FALSE(doc().precision);
  EXPECT_EQ(doc().numPuntos(), 4) << "a pan adds nothing";

  const PlanoD antes = origen();
  tecla(QEvent::KeyPress, Qt::Key_Space, " ");
  EXPECT_EQ(form->tag(Accion::HerramientasPrecision), 1);
  arrastrar(Qt::LeftButton, desde, hasta);
  tecla(QEvent::KeyRelease, Qt::Key_Space, " ");
  EXPECT_EQ(origen().x, antes.x) << "space is not a pan key";
  EXPECT_EQ(origen().y, antes.y);
  tecla(QEvent::KeyPress, Qt::Key_Space, " ");
  tecla(QEvent::KeyRelease, Qt::Key_Space, " ");
  EXPECT_EQ(form->tag(Accion::HerramientasPrecision), 0);
  EXPECT_FALSE(doc().precision);
}

// A middle press and release in one place selects what is under the pointer, as any press of
// the select tool does; a middle drag pans and selects nothing.
TEST_F(PlanoNavegarTest, MiddleClickSelectsAndMiddleDragOnlyPans) {
  const QPoint pared1 = pixelDePlano(200, 100), pared2 = pixelDePlano(300, 180);
  mover(pared1);
  ASSERT_EQ(doc().resaltadoPlano, 1);
  raton(QEvent::MouseButtonPress, pared1, Qt::MiddleButton, Qt::MiddleButton);
  mover(pared1 + QPoint(1, 1), Qt::MiddleButton); // a hand's tremble is still a click
  raton(QEvent::MouseButtonRelease, pared1 + QPoint(1, 1), Qt::MiddleButton, Qt::NoButton);
  EXPECT_TRUE(elegida(1));
  EXPECT_EQ(origen().x, 0);
  EXPECT_EQ(origen().y, 0);

  mover(pared2);
  ASSERT_EQ(doc().resaltadoPlano, 2);
  arrastrar(Qt::MiddleButton, pared2, pared2 + QPoint(-80, 40));
  EXPECT_TRUE(elegida(1)) << "a drag keeps the selection";
  EXPECT_FALSE(elegida(2));
  EXPECT_NEAR(origen().x, 80 * doc().escala, 1e-9);
  EXPECT_NEAR(origen().y, -40 * doc().escala, 1e-9);

  // A middle click on nothing clears the selection, as a left one does.
  const QPoint vacio = pixelDePlano(200, 180);
  mover(vacio);
  raton(QEvent::MouseButtonPress, vacio, Qt::MiddleButton, Qt::MiddleButton);
  raton(QEvent::MouseButtonRelease, vacio, Qt::MiddleButton, Qt::NoButton);
  EXPECT_FALSE(elegida(1));
}

// Hovering finds what is drawn within two pixels of the pointer, at every zoom: zoomed in, a
// wall a few pixels away is not taken for the one under the pointer; zoomed out, a wall less
// than a pixel thick can still be found.
TEST_F(PlanoNavegarTest, PickReachesTwoPixelsAroundThePointerAtEveryZoom) {
  GLPanel* v = vista();
  for (double escala : {kEscalaMinimaPlano, 0.5, 1.0, 5.0, kEscalaMaximaPlano}) {
    SCOPED_TRACE(escala);
    // The corner where wall 1 (along plan y 100, drawn above it) meets wall 2 (down plan x 300,
    // drawn right of it) in the middle of the view.
    doc().escala = escala;
    doc().origenPlanoX = 300 - v->width() / 2 * escala;
    doc().origenPlanoY = 100 - v->height() / 2 * escala;
    medirPlano(doc(), v->width(), v->height());
    const QPoint esquina = pixelDePlano(300, 100);
    const QPoint muro1 = pixelDePlano(200, 100);
    struct Caso {
      QPoint donde;
      int pared;
    } casos[] = {
        {muro1 + QPoint(0, 2), 1}, {muro1 + QPoint(0, 4), -1}, {esquina + QPoint(2, 10), 2}};
    for (const Caso& c : casos) {
      mover(c.donde);
      EXPECT_EQ(doc().resaltadoPlano, c.pared)
          << (c.donde - esquina).x() << "," << (c.donde - esquina).y();
    }
  }
}

} // namespace
