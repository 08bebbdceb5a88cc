// The popup of the main view opens on the right press and takes its release: afterwards no
// button counts as held, so moving into the 3-D view does not drag the scene.
#include <QMenu>
#include <QMouseEvent>

#include "tests/gui/ventana_fixture.h"
#include "views/gl_panel_widget.h"

TEST_F(VentanaTest, ARightClickPopupLeavesNoButtonHeld) {
  GLPanel* v = form->oglp1();
  const QPoint p(200, 200);
  QTest::mousePress(v, Qt::RightButton, Qt::NoModifier, p);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, p, v->mapToGlobal(p));
  QApplication::sendEvent(v, &menu);
  QMenu* abierto = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(abierto, nullptr);
  abierto->close();
  EXPECT_TRUE(form->estado().mouseReleased);

  form->VerCambiar(Accion::Ver_3D);
  const float antes = doc().distanciaCamara;
  for (int x : {250, 300, 350}) {
    QMouseEvent ev(QEvent::MouseMove, QPointF(x, 300), v->mapToGlobal(QPointF(x, 300)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(v, &ev);
  }
  EXPECT_FLOAT_EQ(doc().distanciaCamara, antes);
}
