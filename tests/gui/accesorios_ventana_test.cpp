// Accessories and board moves driven through the real window: accessory buttons, "Borrar" on a
// drawer, drags of a shelf and of a bar with "Mover", a double click on a tie rack.
#include <QMessageBox>
#include <QMouseEvent>

#include "tests/gui/frontal_fixture.h"

namespace {

class AccesoriosVentanaTest : public FrontalVentanaTest {
protected:
  void SetUp() override {
    FrontalVentanaTest::SetUp();
    armarioEnFrontal();
  }

  // A pixel inside box (x0, y0)-(x1, y1) where the hover picks `numero`, searched from the
  // bottom and the middle across: accessory models are meshes with gaps.
  QPoint buscarPick(double x0, double y0, double x1, double y1, int numero) {
    for (double y = y0; y < y1; y += 0.5)
      for (double x = (x0 + x1) / 2; x < x1; x += 4) {
        mover(pixel(x, y));
        if (doc().resaltadoFrontal == numero) return pixel(x, y);
      }
    ADD_FAILURE() << "no pixel picks " << numero;
    return pixel(x0, y0);
  }

  // A drag with "Mover": press at p, move by (dx, dy) pixels in steps, release. Returns the
  // offset the view computed, in model units.
  Punto arrastrar(QPoint p, int dx, int dy) {
    mover(p); // the pick of the press reads the panel height a move records
    QTest::mousePress(vista(), Qt::LeftButton, Qt::NoModifier, p);
    for (int i = 1; i <= 4; ++i)
      mover(p + QPoint(dx * i / 4, dy * i / 4), Qt::LeftButton);
    const Punto desplazamiento = doc().desplazamiento;
    QTest::mouseRelease(vista(), Qt::LeftButton, Qt::NoModifier, p + QPoint(dx, dy));
    return desplazamiento;
  }
};

// Three drawers stacked by three presses of one button; "Borrar" on the middle one drops the
// top one into its slot and gives 24 cm back to the free space.
TEST_F(AccesoriosVentanaTest, BorrarOnTheMiddleDrawerDropsTheTopOne) {
  clic(150, 150);
  for (int i = 0; i < 3; ++i)
    pulsar("CP1");
  ASSERT_EQ(raiz().instances.size(), 3u);
  EXPECT_DOUBLE_EQ(raiz().instances[2].position.y, 54);
  EXPECT_DOUBLE_EQ(raiz().size.y, 239 - 72);
  EXPECT_EQ(doc().recuentos[0], 3);

  // Pick numbers: carcass 0-3, root box 4, drawers 5, 6, 7.
  clic(buscarPick(20, 40, 280, 54, 6));
  ASSERT_TRUE(raiz().instances[1].selected);
  pulsar("BorrarBoton");
  ASSERT_EQ(raiz().instances.size(), 2u);
  EXPECT_DOUBLE_EQ(raiz().instances[0].position.y, 6);
  EXPECT_DOUBLE_EQ(raiz().instances[1].position.y, 30);
  EXPECT_DOUBLE_EQ(raiz().position.y, 54);
  EXPECT_DOUBLE_EQ(raiz().size.y, 239 - 48);
  EXPECT_DOUBLE_EQ(raiz().usedHeight, 48);
  EXPECT_DOUBLE_EQ(raiz().fixedHeight, 48);
  EXPECT_EQ(doc().recuentos[0], 2);
  EXPECT_EQ(doc().seleccionFrontal, -1);
}

// A compartment too low for the model refuses it with the message.
TEST_F(AccesoriosVentanaTest, AccessoryThatDoesNotFitShowsTheMessage) {
  clic(150, 150);
  for (int i = 0; i < 6; ++i)
    pulsar("CP1"); // 239 - 144 = 95 left: a folding bar still fits
  pulsar("B2");
  ASSERT_EQ(raiz().instances.size(), 7u);
  EXPECT_DOUBLE_EQ(raiz().size.y, -5);
  QString texto;
  alAbrirseModal([&texto](QWidget* w) {
    if (auto* m = qobject_cast<QMessageBox*>(w)) texto = m->text();
    w->close();
  });
  pulsar("B2");
  EXPECT_EQ(texto, QString("No hay hueco suficiente para insertar este tipo de instancia"));
  EXPECT_EQ(raiz().instances.size(), 7u);
}

// With "Mover" a shelf follows the mouse by the view's scale, and stops where the upper part
// has no free height left.
TEST_F(AccesoriosVentanaTest, DraggedShelfFollowsTheMouseAndStopsUnderTheTop) {
  clic(150, 150);
  pulsar("BaldaBoton");
  ASSERT_FALSE(raiz().isLeaf());
  ASSERT_DOUBLE_EQ(raiz().board->position.y, 124);
  pulsar("MoverBoton");
  ASSERT_TRUE(form->tag(Accion::HerramientasMover));

  const Punto d = arrastrar(pixel(150, 125), 0, -40);
  ASSERT_GT(d.z, 0);
  EXPECT_DOUBLE_EQ(d.z, 40 * doc().escalaFrontalY);
  EXPECT_DOUBLE_EQ(raiz().board->position.y, 124 + d.z);
  EXPECT_DOUBLE_EQ(raiz().first->size.y, 118 + d.z);
  EXPECT_DOUBLE_EQ(raiz().second->position.y, 126 + d.z);
  EXPECT_DOUBLE_EQ(raiz().second->size.y, 119 - d.z);
  EXPECT_EQ(doc().movidoFrontal, -1);

  // Far up: the shelf stops at 243, the upper part 0 high, the lower part 237.
  arrastrar(pixel(150, raiz().board->position.y + 1), 0, -400);
  EXPECT_DOUBLE_EQ(raiz().board->position.y, 243);
  EXPECT_DOUBLE_EQ(raiz().second->size.y, 0);
  EXPECT_DOUBLE_EQ(raiz().first->size.y, 237);
}

// A bar over a drawer rises with the mouse inside its slot and the free space shrinks by as
// much; dragged down it stops with no gap below it. Precision is switched off for it.
TEST_F(AccesoriosVentanaTest, MoverDragsABarBetweenItsSlotAndTheFreeSpace) {
  clic(150, 150);
  pulsar("CP1");
  pulsar("B2"); // folding bar: 93 high over a 7 cm gap, slot 30..130
  ASSERT_EQ(raiz().instances.size(), 2u);
  // Its rail hangs 12 cm above the bottom of the bar's box, at 30 + 7.
  const QPoint barra = buscarPick(20, 47, 280, 52, 6);
  pulsar("MoverBoton");
  form->ejecutar(Accion::HerramientasPrecision);
  ASSERT_TRUE(doc().precision);

  const Punto d = arrastrar(barra, 0, -30);
  ASSERT_GT(d.z, 0);
  const Instancia& b = raiz().instances[1];
  EXPECT_DOUBLE_EQ(b.gap, 7 + d.z);
  EXPECT_DOUBLE_EQ(b.position.y, 30);
  EXPECT_DOUBLE_EQ(raiz().size.y, 239 - 124 - d.z);
  EXPECT_DOUBLE_EQ(raiz().position.y, 130 + d.z);
  EXPECT_DOUBLE_EQ(raiz().instances[0].position.y, 6);
  EXPECT_FALSE(doc().precision);
  EXPECT_EQ(form->tag(Accion::HerramientasPrecision), 0);

  // Down past the slot: no gap left, the free space back to 239 - 24 - 93.
  arrastrar(barra - QPoint(0, static_cast<int>(d.z / doc().escalaFrontalY)), 0, 200);
  EXPECT_DOUBLE_EQ(b.gap, 0);
  EXPECT_DOUBLE_EQ(raiz().size.y, 239 - 24 - 93);
}

// A double click on a tie rack turns it to the right side of its compartment and back.
TEST_F(AccesoriosVentanaTest, DoubleClickFlipsATieRack) {
  clic(150, 150);
  pulsar("B7");
  ASSERT_EQ(raiz().instances.size(), 1u);
  const QPoint p = buscarPick(2, 15, 76, 31, 5);
  QTest::mouseDClick(vista(), Qt::LeftButton, Qt::NoModifier, p);
  EXPECT_DOUBLE_EQ(raiz().instances[0].position.x, 2 + 0.75 * 296);
  EXPECT_EQ(raiz().instances[0].rotation, Punto(0, 180, 0));

  const QPoint q = buscarPick(224, 15, 298, 31, 5);
  QTest::mouseDClick(vista(), Qt::LeftButton, Qt::NoModifier, q);
  EXPECT_DOUBLE_EQ(raiz().instances[0].position.x, 2);
  EXPECT_EQ(raiz().instances[0].rotation, Punto(0, 0, 0));
}

} // namespace
