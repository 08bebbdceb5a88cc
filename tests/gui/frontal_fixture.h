// The main window with a wardrobe on a 300 cm wall (root 296 x 239 at (2, 6)), and clicks on
// points of the wardrobe as the front view shows them.
#pragma once

#include <QMouseEvent>

#include "doors/puerta.h"
#include "tests/gui/ventana_fixture.h"
#include "tests/pixel_frontal.h"
#include "views/gl_panel_widget.h"
#include "views/vistas.h"
#include "wardrobe/armario.h"
#include "wardrobe/hueco.h"

class FrontalVentanaTest : public VentanaTest {
protected:
  void SetUp() override {
    VentanaTest::SetUp();
    MPunto a(100, 100), b(400, 100);
    doc().anadirPunto(a);
    doc().anadirPunto(b);
  }

  // "Armario" on the wall, then the front view with the select tool.
  void armarioEnFrontal() {
    doc().puntos[1].seleccionado = true;
    pulsar("MuebleBoton");
    ASSERT_TRUE(doc().armario);
    pulsar("FrontalBoton");
    pulsar("SeleccionarBoton");
    ASSERT_TRUE(form->tag(Accion::HerramientasSeleccionar));
  }

  GLPanel* vista() { return form->oglp1(); }
  Hueco& raiz() { return *doc().armario->rootCompartment; }

  // Window pixel of a room point (x along the wall, y up) as the front or doors view shows it.
  QPoint pixelEn(VistaFrontal vistaFrontal, double x, double y) {
    GLPanel* v = vista();
    const CamaraFrontal c = form->vistas().camaraFrontal(vistaFrontal, v->width(), v->height());
    return aPixel(c, x, y, v->width(), v->height());
  }
  // Window pixel of a wardrobe-frame point (x along the wardrobe, y up) in the front view.
  QPoint pixel(double x, double y) {
    return pixelEn(VistaFrontal::Interior, doc().armario->position.x + x, y);
  }
  // Window pixel of a point of the only door (door coordinates) in the doors view, which
  // lays a single door where the wardrobe stands.
  QPoint pixelPuerta(double x, double y) {
    const Puerta& p = doc().puertas.at(0);
    return pixelEn(VistaFrontal::Puertas, doc().armario->position.x + p.position.x + x,
                   p.position.y + y);
  }
  // Sent straight to the view, so the real pointer of a shared X server plays no part.
  void mover(QPoint p, Qt::MouseButtons botones = Qt::NoButton) {
    QMouseEvent mov(QEvent::MouseMove, p, vista()->mapToGlobal(QPointF(p)), Qt::NoButton, botones,
                    Qt::NoModifier);
    QApplication::sendEvent(vista(), &mov);
  }
  // Hover, press and release, then the small move every real click ends with: the press
  // does not repaint, and the commands read the flags the next paint sets.
  void clic(QPoint p) {
    mover(p);
    QTest::mouseClick(vista(), Qt::LeftButton, Qt::NoModifier, p);
    mover(p + QPoint(1, 0));
  }
  void clic(double x, double y) { clic(pixel(x, y)); }
};
