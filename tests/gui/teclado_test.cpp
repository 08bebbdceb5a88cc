// Keys seen by the window before any control: Ctrl for fine moves, space and Backspace.
#include <QAction>
#include <QKeyEvent>

#include "tests/gui/ventana_fixture.h"

namespace {

class TecladoTest : public VentanaTest {
protected:
  // Delivers a key the way the window system does, through the window.
  void tecla(QEvent::Type tipo, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
             const QString& texto = {}) {
    QKeyEvent e(tipo, key, mods, texto);
    QCoreApplication::sendEvent(form->windowHandle(), &e);
  }
  int tagPrecision() const { return form->tag(Accion::HerramientasPrecision); }

  // Window shortcuts need the window active, and a dialog of another test on the same
  // display may take the focus at any moment: activate and try again until the key lands.
  bool pulsarAtajo(Qt::Key key) {
    const int antes = tagPrecision();
    for (int intento = 0; intento < 20 && tagPrecision() == antes; ++intento) {
      form->activateWindow();
      if (QTest::qWaitForWindowActive(form.get(), 500)) QTest::keyClick(form->windowHandle(), key);
    }
    return tagPrecision() != antes;
  }
};

} // namespace

TEST_F(TecladoTest, CtrlPressTurnsFineModeOnAndRestartsTheFineMove) {
  form->estado().fineLastY = 120;
  tecla(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
  EXPECT_TRUE(doc().precision);
  EXPECT_EQ(form->estado().fineLastY, 0);
  EXPECT_EQ(tagPrecision(), 0) << "Ctrl does not touch the action";

  tecla(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier, "a");
  EXPECT_TRUE(doc().precision) << "a release while Ctrl is held keeps fine mode";
  tecla(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
  EXPECT_FALSE(doc().precision) << "releasing Ctrl itself ends fine mode";
}

TEST_F(TecladoTest, ReleaseOfAnotherKeyEndsFineModeButKeepsTheActionOn) {
  form->accion(Accion::HerramientasPrecision)->trigger();
  ASSERT_TRUE(doc().precision);
  form->estado().fineLastY = 55;
  tecla(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
  EXPECT_FALSE(doc().precision);
  EXPECT_EQ(form->estado().fineLastY, 0);
  EXPECT_EQ(tagPrecision(), 1);
}

TEST_F(TecladoTest, SpaceTogglesPrecisionAsItsMenuItemDoes) {
  tecla(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  EXPECT_EQ(tagPrecision(), 1);
  EXPECT_TRUE(doc().precision);
  EXPECT_FALSE(form->accion(Accion::HerramientasPrecision)->icon().isNull());
  tecla(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
  EXPECT_TRUE(doc().precision) << "the space release does not undo its own toggle";

  tecla(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  EXPECT_EQ(tagPrecision(), 0);
  EXPECT_FALSE(doc().precision);
}

TEST_F(TecladoTest, BackspaceShortcutSwitchesPrecisionAndItsReleaseKeepsIt) {
  ASSERT_TRUE(pulsarAtajo(Qt::Key_Backspace));
  EXPECT_EQ(tagPrecision(), 1);
  EXPECT_TRUE(doc().precision) << "releasing the shortcut key does not undo it";
  ASSERT_TRUE(pulsarAtajo(Qt::Key_Backspace));
  EXPECT_EQ(tagPrecision(), 0);
  EXPECT_FALSE(doc().precision);
}
