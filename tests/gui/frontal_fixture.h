// The main window with a wardrobe on a 300 cm wall (root 296 x 239 at (2, 6)), and clicks on
// points of the wardrobe as the front view shows them.
#pragma once

#include <QMouseEvent>

#include "render/gl_panel_widget.h"
#include "render/vistas.h"
#include "tests/gui/ventana_fixture.h"
#include "wardrobe/armario.h"
#include "wardrobe/hueco.h"

class FrontalVentanaTest : public VentanaTest {
protected:
  void SetUp() override {
    VentanaTest::SetUp();
    MPunto a(100, 100), b(400, 100);
    pagina->anadirPunto(a);
    pagina->anadirPunto(b);
  }

  // "Armario" on the wall, then the front view with the select tool.
  void armarioEnFrontal() {
    pagina->puntos[1].seleccionado = true;
    pulsar("MuebleBoton");
    ASSERT_TRUE(pagina->armario);
    pulsar("FrontalBoton");
    pulsar("SeleccionarBoton");
    ASSERT_TRUE(form->tag(Accion::HerramientasSeleccionar));
  }

  GLPanel* vista() { return form->oglp1(); }
  Hueco& raiz() { return *pagina->armario->rootCompartment; }

  // Window pixel of a wardrobe-frame point (x along the wardrobe, y up) in the front view.
  QPoint pixel(double x, double y) {
    GLPanel* v = vista();
    const CamaraFrontal c =
        form->vistas().camaraFrontal(VistaFrontal::Interior, v->width(), v->height());
    const double wx = pagina->armario->position.x + x;
    const double px = (wx + c.sx - c.left) / (c.right - c.left) * v->width();
    const double py = v->height() - (y + c.sy - c.bottom) / (c.top - c.bottom) * v->height();
    return QPoint(static_cast<int>(px), static_cast<int>(py));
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
