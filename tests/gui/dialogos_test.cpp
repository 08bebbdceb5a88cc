// The exit question, the presentation window and the about window.
#include <QAction>
#include <QMainWindow>
#include <QMouseEvent>

#include "app/tfacerca.h"
#include "app/tfsalir.h"
#include "tests/gui/ventana_fixture.h"

TEST_F(VentanaTest, AcceptedExitEndsTheProcessWithCodeZero) {
  // Registers a click on the accept button of the next modal dialog, before the action opens it.
  pulsarEnModal("ATBAcepSalir");
  form->accion(Accion::ArchivoSalir)->trigger();
  // The accepted exit records one exit code of 0 instead of ending the test process.
  EXPECT_EQ(codigosSalida, std::vector<int>{0});
  EXPECT_EQ(form->fSalir()->tag, 1);
}

TEST_F(VentanaTest, ClosingTheWindowAsksTheSameQuestion) {
  pulsarEnModal("ATBAcepSalir");
  form->close();
  EXPECT_EQ(codigosSalida, std::vector<int>{0});
}

TEST_F(VentanaTest, CancelledExitLeavesWindowAndDesignAsTheyWere) {
  // State set up front, so the cancel path can be checked to leave all of it unchanged.
  form->setTag(Accion::VerFrontal, 1);
  doc().nombre = "Cliente";
  doc().puntos.push_back(MPunto());
  QRect centroDialogo;
  alAbrirseModal([&](QWidget* w) {
    EXPECT_EQ(w->objectName(), "FSalir");
    EXPECT_EQ(w->windowTitle(), "Salir");
    EXPECT_EQ(w->size(), QSize(293, 197));
    // Captured while the dialog is open; the check below allows up to 2 pixels between its centre
    // and the centre of the main window.
    centroDialogo = w->frameGeometry();
    // The button's name is matched as it stands, "ATBCancelSallir".
    w->findChild<QAbstractButton*>("ATBCancelSallir")->click();
  });
  // A cancelled exit must refuse the close.
  EXPECT_FALSE(form->close());
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(codigosSalida.empty());
  EXPECT_EQ(form->fSalir()->tag, 0);
  EXPECT_LE((centroDialogo.center() - form->frameGeometry().center()).manhattanLength(), 2)
      << "the question is centred on the main window";

  pulsarEnModal("ATBCancelSallir");
  form->accion(Accion::ArchivoSalir)->trigger();
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(codigosSalida.empty());
  EXPECT_EQ(form->tag(Accion::VerFrontal), 1);
  EXPECT_EQ(doc().nombre, "Cliente");
  EXPECT_EQ(doc().puntos.size(), 1u);
}

// The exit question answers the keyboard: Return on its accept button, which has the focus
// when it opens, ends the program; Escape, or Return once Tab has moved to the cancel
// button, keeps it.
TEST_F(VentanaTest, ExitQuestionAnswersReturnEnterEscapeAndTab) {
  // In each case the keys go to the dialog's focused widget; sale is whether the program must end.
  struct Caso {
    const char* nombre;
    std::vector<Qt::Key> teclas;
    bool sale;
  } casos[] = {
      {"Return", {Qt::Key_Return}, true},
      {"Enter", {Qt::Key_Enter}, true},
      {"Escape", {Qt::Key_Escape}, false},
      {"Tab, Return", {Qt::Key_Tab, Qt::Key_Return}, false},
      {"Tab, Tab, Return", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Cleared so each case sees only its own exit code.
    codigosSalida.clear();
    alAbrirseModal([&](QWidget* w) {
      w->activateWindow();
      for (Qt::Key k : c.teclas) {
        // Falls back to the dialog itself when no child has the focus.
        QWidget* foco = w->focusWidget() ? w->focusWidget() : w;
        QTest::keyClick(foco, k);
      }
      // If the keys left the dialog open, cancel it so that the modal call returns and the next
      // case can run.
      if (w->isVisible()) w->findChild<QAbstractButton*>("ATBCancelSallir")->click();
    });
    form->accion(Accion::ArchivoSalir)->trigger();
    EXPECT_EQ(codigosSalida, c.sale ? std::vector<int>{0} : std::vector<int>{});
  }
}

// Constructing TForm1 shows the presentation modally, so the callback runs inside the constructor.
TEST(Presentacion, IsModalAndClosesBeforeTheMainWindowAppears) {
  bool vista = false;
  bool principalVisible = true;
  alAbrirseModal([&](QWidget* w) {
    vista = true;
    EXPECT_EQ(w->objectName(), "FPresen");
    EXPECT_EQ(w->size(), QSize(400, 600));
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(w->mask().isEmpty());
    // (2, 2) lies inside a cut-away top corner, so the mask must not contain it.
    EXPECT_FALSE(w->mask().contains(QPoint(2, 2))) << "the top corners are cut away";
    principalVisible = false;
    // Scans the top-level widgets for a visible main window while the presentation is still open.
    for (QWidget* t : QApplication::topLevelWidgets())
      if (qobject_cast<QMainWindow*>(t) && t->isVisible()) principalVisible = true;
    w->findChild<QAbstractButton*>("Fin")->click();
  });
  TForm1 form;
  EXPECT_TRUE(vista);
  EXPECT_FALSE(principalVisible);
}

TEST_F(VentanaTest, AboutWindowShowsItsCaptionAndClosesOnAClick) {
  bool vista = false;
  alAbrirseModal([&](QWidget* w) {
    vista = true;
    EXPECT_EQ(w->windowTitle(), "Acerca de Quarvel 1.0");
    EXPECT_EQ(w->size(), QSize(493, 298));
    // A click anywhere in the window, here at (200, 150), must close it.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(200, 150));
  });
  form->accion(Accion::AyudaAcercade)->trigger();
  EXPECT_TRUE(vista);
  EXPECT_FALSE(form->fAcerca()->isVisible());
}
