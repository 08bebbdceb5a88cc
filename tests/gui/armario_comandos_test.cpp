// The wardrobe commands driven through the real window: "Armario" on a selected wall, then
// in the front view clicks on compartments and boards with "Division", "Balda", "Tipo" and
// "Borrar".
#include <QMouseEvent>

#include "render/gl_panel_widget.h"
#include "render/vistas.h"
#include "tests/gui/ventana_fixture.h"
#include "wardrobe/armario.h"
#include "wardrobe/hueco.h"

namespace {

class ArmarioComandosTest : public VentanaTest {
protected:
  void SetUp() override {
    VentanaTest::SetUp();
    MPunto a(100, 100), b(400, 100);
    pagina->anadirPunto(a);
    pagina->anadirPunto(b);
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
  void mover(QPoint p) {
    QMouseEvent mov(QEvent::MouseMove, p, vista()->mapToGlobal(QPointF(p)), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vista(), &mov);
  }
  // Hover, press and release, then the small move every real click ends with: the press
  // does not repaint, and the commands read the flags the next paint sets.
  void clic(double x, double y) {
    const QPoint p = pixel(x, y);
    mover(p);
    QTest::mouseClick(vista(), Qt::LeftButton, Qt::NoModifier, p);
    mover(p + QPoint(1, 0));
  }
};

TEST_F(ArmarioComandosTest, ArmarioNeedsAWallAndBuildsOnTheSelectedOne) {
  pulsar("MuebleBoton");
  EXPECT_FALSE(pagina->armario);  // no wall selected: nothing built
  pagina->puntos[1].seleccionado = true;
  pulsar("MuebleBoton");
  ASSERT_TRUE(pagina->armario);
  EXPECT_EQ(pagina->armario->size, Punto(300, 250, 64));
  EXPECT_EQ(pagina->armario->position, Punto(100, 0, 100));
  EXPECT_FALSE(pagina->puntos[1].seleccionado);
  EXPECT_EQ(pagina->resaltadoPlano, -1);
}

TEST_F(ArmarioComandosTest, FrontViewClicksDivideShelveRetypeAndDelete) {
  pagina->puntos[1].seleccionado = true;
  pulsar("MuebleBoton");
  pulsar("FrontalBoton");
  pulsar("SeleccionarBoton");

  clic(150, 120);  // the root compartment
  ASSERT_NE(pagina->seleccionFrontal, -1);
  pulsar("DivisionBoton");
  pulsar("DivisionBoton");
  ASSERT_FALSE(raiz().isLeaf());
  // Three parts: a left one, then the right part split again.
  ASSERT_FALSE(raiz().second->isLeaf());
  const double w = (296 - 2 * 2) / 3.0;
  EXPECT_NEAR(raiz().first->size.x, w, 1e-9);
  EXPECT_NEAR(raiz().second->first->size.x, w, 1e-9);

  // The middle part, three shelves.
  const double medio = 2 + w + 2 + w / 2;
  clic(medio, 120);
  for (int i = 0; i < 3; ++i) pulsar("BaldaBoton");
  Hueco& centro = *raiz().second->first;
  ASSERT_FALSE(centro.isLeaf());
  EXPECT_EQ(centro.board->kind, 0);

  // The lowest shelf: select it and make it a pull-out shelf.
  const double y = centro.board->position.y + 1;
  clic(medio, y);
  EXPECT_TRUE(centro.board->selected);
  form->HerramientasC_TipoExecute();
  EXPECT_EQ(centro.board->shelfType, 15);

  // The first division goes with everything beside it.
  clic(2 + w + 1, 120);
  ASSERT_TRUE(raiz().board->selected);
  pulsar("BorrarBoton");
  EXPECT_TRUE(raiz().isLeaf());
}

TEST_F(ArmarioComandosTest, AClickOnAHighShelfPicksThatShelf) {
  pagina->puntos[1].seleccionado = true;
  pulsar("MuebleBoton");
  pulsar("FrontalBoton");
  pulsar("SeleccionarBoton");
  clic(150, 120);
  pagina->numBalda = 9;  // the next "Balda" asks for ten parts
  pulsar("BaldaBoton");
  // Nine shelves 22 cm apart: the highest lies at y 220 to 222.
  const Hueco* h = &raiz();
  for (int i = 0; i < 8; ++i) h = h->second.get();
  ASSERT_NE(h->board, nullptr);
  ASSERT_NEAR(h->board->position.y, 220, 1e-9);
  clic(150, 221);
  EXPECT_TRUE(h->board->selected);
}

} // namespace
