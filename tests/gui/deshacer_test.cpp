// Undo and redo in the window: a room and a wardrobe made with the mouse and the buttons are
// undone to an empty plan and redone; a drag is one step; Escape drops a drag and ends the
// tools; Delete runs "Borrar"; the cajeado panel and the dialogs make one step each.
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>

#include "commands/diseno.h"
#include "panels/tfcajeados.h"
#include "tests/gui/cambios_fixture.h"
#include "tests/gui/frontal_fixture.h"

namespace {

using namespace raton;

// Delivers a key the way the window system does, through the window: its key handlers see
// it before any control.
void tecla(TForm1& form, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  // Sent to the QWindow rather than a widget, so the press and release pass through the window's
  // own key handling, as a real key does.
  QKeyEvent pulsa(QEvent::KeyPress, key, mods);
  QCoreApplication::sendEvent(form.windowHandle(), &pulsa);
  QKeyEvent suelta(QEvent::KeyRelease, key, mods);
  QCoreApplication::sendEvent(form.windowHandle(), &suelta);
}

// A shortcut of the window: it needs the window active, and a dialog of another test on the
// same display may take the focus at any moment, so it is tried until `hecho` holds.
bool atajo(TForm1& form, QKeySequence teclas, const std::function<bool()>& hecho) {
  // Only the first key combination of the sequence is used; every sequence passed here has a
  // single key.
  const QKeyCombination k = teclas[0];
  // At most 20 tries, each waiting up to 500 ms for activation, so about ten seconds at worst; the
  // loop stops as soon as `hecho` holds.
  for (int intento = 0; intento < 20 && !hecho(); ++intento) {
    form.activateWindow();
    // The key is sent only once the window is active, because the window's shortcuts do not fire
    // otherwise.
    if (QTest::qWaitForWindowActive(&form, 500))
      QTest::keyClick(form.windowHandle(), k.key(), k.keyboardModifiers());
  }
  // Checked again, since the last try may have delivered the key.
  return hecho();
}

TEST_F(CambiosTest, RoomAndWardrobeUndoneToAnEmptyPlanAndRedoneToTheSameDesign) {
  // estados[0] is the empty plan; each later entry is the design right after the undo step of the
  // same number.
  std::vector<Pagina> estados{doc()};
  const auto anotar = [&] {
    // A snapshot is taken only when the undo count has just grown past the last one recorded, so
    // actions that add no step, such as the selecting click, add nothing.
    if (historial().pasosDeshacer() == estados.size()) estados.push_back(doc());
  };
  pulsar("ParedBoton");
  for (QPoint p : {QPoint(100, 100), QPoint(300, 100), QPoint(300, 250)}) {
    clic(vista(), p);
    anotar();
  }
  dobleClic(vista(), {100, 250});
  anotar();
  ASSERT_EQ(doc().numPuntos(), 4);
  pulsar("SeleccionarBoton");
  mover(vista(), {200, 95});
  clic(vista(), {200, 95}); // a click that only selects: no step
  anotar();
  ASSERT_TRUE(doc().puntos[1].seleccionado);
  pulsar("MuebleBoton");
  anotar();
  ASSERT_TRUE(doc().armario);
  pulsar("CrearPuertasBoton");
  anotar();
  pulsar("CrearPuertasBoton");
  anotar();
  ASSERT_EQ(doc().puertas.size(), 2u);
  // 8 = the empty start, the four wall points, the wardrobe and the two doors.
  ASSERT_EQ(estados.size(), 8u) << "four wall points, the wardrobe, two doors";
  EXPECT_EQ(historial().nombreDeshacer(), "Puerta +");
  const Pagina lleno = doc();

  QAction* deshacer = form->accion(Accion::EditarDeshacer);
  QAction* rehacer = form->accion(Accion::EditarRehacer);
  // Walks back from i = 7 to 1: each undo must give the design recorded before step i.
  for (size_t i = estados.size() - 1; i > 0; --i) {
    ASSERT_TRUE(deshacer->isEnabled()) << i;
    deshacer->trigger();
    EXPECT_TRUE(mismoDiseno(doc(), estados[i - 1])) << "step " << i;
  }
  EXPECT_TRUE(doc().puntos.empty());
  EXPECT_FALSE(doc().armario);
  EXPECT_FALSE(deshacer->isEnabled());
  // With nothing left to undo, the menu text carries no change name.
  EXPECT_EQ(deshacer->text(), "&Deshacer");
  EXPECT_FALSE(control<QToolButton>("DeshacerBoton")->isEnabled());
  // Undoing every step brings back the unmodified state of a new design.
  EXPECT_FALSE(marcado()) << "back to the new design";

  // Redo until the action is disabled, so every undone step is replayed.
  while (rehacer->isEnabled())
    rehacer->trigger();
  EXPECT_TRUE(mismoDiseno(doc(), lleno));
  EXPECT_EQ(doc().puertas.size(), 2u);
  EXPECT_TRUE(marcado());
}

TEST_F(CambiosTest, AWallDraggedWithManyMovesIsUndoneInOneStep) {
  dibujarHabitacion(*form);
  const Pagina antes = doc();
  // Baseline, so the check below counts only the steps the drag adds.
  const size_t pasos = historial().pasosDeshacer();
  pulsar("MoverBoton");
  // The drag is sent as 10 separate moves, yet it must add exactly one "Mover" step.
  arrastrar(vista(), {200, 95}, {200, 45}, 10);
  ASSERT_NE(doc().puntos[1].y, antes.puntos[1].y) << "the wall moved";
  EXPECT_EQ(historial().pasosDeshacer(), pasos + 1);
  EXPECT_EQ(historial().nombreDeshacer(), "Mover");
  form->accion(Accion::EditarDeshacer)->trigger();
  EXPECT_TRUE(mismoDiseno(doc(), antes));
  EXPECT_EQ(doc().puntos[1].y, antes.puntos[1].y);
}

TEST_F(CambiosTest, EscapeDropsADragUnderWayAndEndsTheWallAndCajeadoTools) {
  dibujarHabitacion(*form);
  const Pagina antes = doc();
  const size_t pasos = historial().pasosDeshacer();
  pulsar("MoverBoton");
  mover(vista(), {200, 95});
  // Pressed and moved by hand, not through arrastrar, so that Escape can arrive while the button
  // is still held.
  QTest::mousePress(vista(), Qt::LeftButton, Qt::NoModifier, {200, 95});
  for (int y = 90; y >= 50; y -= 10)
    mover(vista(), {200, y}, Qt::LeftButton);
  ASSERT_FALSE(mismoDiseno(doc(), antes)) << "the wall follows the mouse";
  tecla(*form, Qt::Key_Escape);
  EXPECT_TRUE(mismoDiseno(doc(), antes)) << "the drag is dropped";
  // Moving and releasing after Escape must neither resume the drag nor commit it.
  mover(vista(), {200, 30}, Qt::LeftButton);
  QTest::mouseRelease(vista(), Qt::LeftButton, Qt::NoModifier, {200, 30});
  EXPECT_TRUE(mismoDiseno(doc(), antes)) << "and stays dropped to the release";
  // A dropped drag leaves no undo step.
  EXPECT_EQ(historial().pasosDeshacer(), pasos);

  pulsar("ParedBoton");
  // The wall tool shows its guide, and Escape must both end the tool and hide the guide.
  ASSERT_TRUE(doc().verGuia);
  tecla(*form, Qt::Key_Escape);
  EXPECT_EQ(form->tag(Accion::CrearPared), 0);
  EXPECT_FALSE(doc().verGuia);

  pulsar("CajeadoBoton");
  clic(vista(), {400, 400}); // the first corner
  // After one click the cajeado tool holds its first corner in esquina1.
  ASSERT_TRUE(doc().esquina1);
  tecla(*form, Qt::Key_Escape);
  EXPECT_EQ(form->tag(Accion::CrearCajeado), 0);
  EXPECT_FALSE(doc().esquina1);
  pulsar("CajeadoBoton");
  clic(vista(), {500, 500});
  // If Escape had left esquina1 set, this click would complete a cajeado from (400, 400); it must
  // instead start a new first corner.
  EXPECT_TRUE(doc().cajeados.empty()) << "a new first corner, not a cajeado from the old one";
}

TEST_F(CambiosTest, DeleteRunsBorrarOnTheSelectedWall) {
  dibujarHabitacion(*form);
  pulsar("SeleccionarBoton");
  mover(vista(), {200, 95});
  clic(vista(), {200, 95});
  ASSERT_TRUE(doc().puntos[1].seleccionado);
  // The room has four points, and Delete on the selected wall leaves 3.
  ASSERT_TRUE(atajo(*form, QKeySequence(Qt::Key_Delete), [&] { return doc().numPuntos() == 3; }));
  EXPECT_EQ(historial().nombreDeshacer(), "Borrar");
  // The menu text names the step after "&Deshacer".
  EXPECT_EQ(form->accion(Accion::EditarDeshacer)->text(), "&Deshacer Borrar");
}

TEST_F(CambiosTest, EachFieldOfTheCajeadoPanelIsOneStepAndUndoShowsTheOldValue) {
  pulsar("CajeadoBoton");
  clic(vista(), {100, 100});
  clic(vista(), {200, 150});
  ASSERT_EQ(doc().cajeados.size(), 1u);
  pulsar("SeleccionarBoton");
  mover(vista(), {150, 125});
  // (150, 125) is the middle of the cajeado whose corners were clicked at (100, 100) and (200,
  // 150).
  clic(vista(), {150, 125});
  TFCajeados* panel = form->fCajeados();
  ASSERT_TRUE(panel->isVisible());
  const double largo = doc().cajeados[0].tamano.x;
  const size_t pasos = historial().pasosDeshacer();

  panel->activateWindow();
  panel->Largo->setFocus();
  panel->Largo->selectAll();
  // Three keystrokes pass through the values 1, 17 and 175, yet they count as one step.
  QTest::keyClicks(panel->Largo, "175");
  ASSERT_EQ(doc().cajeados[0].tamano.x, 175);
  // Two changes of the same field also merge into one step, so undo goes back to 0 and not to 30.
  panel->rotacionY->setValue(30);
  panel->rotacionY->setValue(45);
  ASSERT_EQ(doc().cajeados[0].rotacion.y, 45);
  EXPECT_EQ(historial().pasosDeshacer(), pasos + 2) << "one step per field";

  form->accion(Accion::EditarDeshacer)->trigger();
  EXPECT_EQ(doc().cajeados[0].rotacion.y, 0);
  // Undo must refresh the open panel as well as the model.
  EXPECT_EQ(panel->rotacionY->value(), 0) << "the panel shows the cajeado as it is";
  form->accion(Accion::EditarDeshacer)->trigger();
  EXPECT_EQ(doc().cajeados[0].tamano.x, largo);
  EXPECT_EQ(panel->Largo->value(), largo);
  EXPECT_EQ(historial().pasosDeshacer(), pasos);
}

TEST_F(CambiosTest, ConfigurationAndOrderFormChangesAreOneStepEach) {
  // Each case opens one dialog, changes one field in it and accepts it; cambiado confirms the
  // change reached the design.
  struct Caso {
    const char* nombre;
    std::function<void()> abrir;
    std::function<void(QWidget*)> cambiar; // inside the dialog, then "Aceptar"
    std::function<bool()> cambiado;
  };
  const int grosor = doc().grosor;
  const int madera = doc().madera;
  const Caso casos[] = {
      {"Configurar", [&] { form->accion(Accion::ArchivoConfigurar)->trigger(); },
       [](QWidget* d) { d->findChild<QSpinBox*>("ASEGrosor")->setValue(17); },
       [&] { return doc().grosor == 17; }},
      {"Pedido", [&] { pulsar("ATBconfigArmario"); },
       [](QWidget* d) { d->findChild<QComboBox*>("ACBMadera")->setCurrentIndex(5); },
       [&] { return doc().madera == 5; }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const size_t pasos = historial().pasosDeshacer();
    // The callback runs when the modal dialog opens; both dialogs share the accept button name
    // ATBAcepConfig.
    alAbrirseModal([&](QWidget* d) {
      c.cambiar(d);
      d->findChild<QAbstractButton*>("ATBAcepConfig")->click();
    });
    c.abrir();
    ASSERT_TRUE(c.cambiado());
    EXPECT_EQ(historial().pasosDeshacer(), pasos + 1);
    EXPECT_EQ(historial().nombreDeshacer(), c.nombre);
  }
  // Undo runs in reverse order: the order form (Pedido) goes first and leaves the grosor set by
  // Configurar.
  form->accion(Accion::EditarDeshacer)->trigger();
  EXPECT_EQ(doc().madera, madera);
  EXPECT_EQ(doc().grosor, 17);
  form->accion(Accion::EditarDeshacer)->trigger();
  EXPECT_EQ(doc().grosor, grosor);
}

TEST_F(CambiosTest, TheCaptionMarksUnsavedChangesUntilSavedOrUndoneBackToTheSave) {
  // The caption keeps its spaces; a trailing "*" marks unsaved changes.
  EXPECT_EQ(titulo(), " Quarvel ");
  dibujarHabitacion(*form);
  EXPECT_EQ(titulo(), " Quarvel* ");
  // The queued answer gives the path the file chooser returns.
  elector.respuestas = {ruta("casa.qvp")};
  form->accion(Accion::ArchivoGuardarComo)->trigger();
  EXPECT_EQ(titulo(), " Quarvel - casa.qvp") << "the name of the file after Guardar como...";
  pulsar("SeleccionarBoton");
  mover(vista(), {200, 95});
  clic(vista(), {200, 95});
  pulsar("BorrarBoton");
  EXPECT_EQ(titulo(), " Quarvel - casa.qvp*");
  form->accion(Accion::EditarDeshacer)->trigger();
  // Undoing back to the state that was saved removes the mark, and redo brings it back.
  EXPECT_EQ(titulo(), " Quarvel - casa.qvp") << "back to the saved design";
  form->accion(Accion::EditarRehacer)->trigger();
  EXPECT_EQ(titulo(), " Quarvel - casa.qvp*");
  EXPECT_TRUE(form->isWindowModified());

  // Opening and "Nuevo" start with nothing to undo.
  Respuestas respuestas({"NoGuardar"});
  // The redo above left an unsaved change, so opening asks first; the "NoGuardar" answer queued
  // just before is meant for that question.
  elector.respuestas = {ruta("casa.qvp")};
  pulsar("AbrirBoton");
  EXPECT_EQ(titulo(), " Quarvel - casa.qvp");
  EXPECT_EQ(doc().numPuntos(), 4);
  EXPECT_FALSE(form->accion(Accion::EditarDeshacer)->isEnabled());
  EXPECT_FALSE(form->accion(Accion::EditarRehacer)->isEnabled());
  pulsar("NuevoBoton");
  EXPECT_EQ(titulo(), " Quarvel ");
  EXPECT_FALSE(form->accion(Accion::EditarDeshacer)->isEnabled());
  // No question was shown without a queued answer, and every queued answer was used.
  EXPECT_TRUE(respuestas.inesperados.isEmpty());
  EXPECT_FALSE(respuestas.pendientes());
}

// The front view with a wardrobe: "Deshacer División" names the change, the keys work, and
// undo comes back to the view and the selection the change was made in.
class DeshacerFrontalTest : public FrontalVentanaTest {};

TEST_F(DeshacerFrontalTest, EditarMenuNamesTheChangeTheKeysWorkAndTheViewComesBack) {
  QAction* deshacer = form->accion(Accion::EditarDeshacer);
  QAction* rehacer = form->accion(Accion::EditarRehacer);
  auto* botonDeshacer = control<QToolButton>("DeshacerBoton");
  auto* botonRehacer = control<QToolButton>("RehacerBoton");
  EXPECT_FALSE(deshacer->isEnabled());
  EXPECT_FALSE(rehacer->isEnabled());
  EXPECT_FALSE(botonDeshacer->isEnabled());
  EXPECT_EQ(deshacer->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
  // Redo has two shortcuts, and both are tried at the end of this test.
  EXPECT_EQ(rehacer->shortcuts(),
            (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
  auto* menu = form->menuBar()->findChild<QMenu*>("MenuEditar");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->actions().contains(deshacer));
  EXPECT_TRUE(menu->actions().contains(rehacer));

  armarioEnFrontal();
  // (150, 120) falls in the root compartment of the front view.
  clic(150, 120); // the root compartment
  const int seleccion = doc().seleccionFrontal;
  ASSERT_NE(seleccion, -1);
  pulsar("DivisionBoton");
  ASSERT_FALSE(raiz().isLeaf());
  EXPECT_EQ(deshacer->text(), "&Deshacer División");
  EXPECT_EQ(botonDeshacer->toolTip(), "Deshacer División");
  EXPECT_TRUE(botonDeshacer->isEnabled());

  // Switching to the top view before undoing lets the test check that undo returns to the front
  // view.
  pulsar("SuperiorBoton");
  // The Ctrl+Z key goes through atajo, so the shortcut fires in the active window, which a direct
  // trigger would not prove.
  ASSERT_TRUE(atajo(*form, QKeySequence(Qt::CTRL | Qt::Key_Z), [&] { return raiz().isLeaf(); }));
  EXPECT_EQ(form->tag(Accion::VerFrontal), 1) << "back in the view the change was made in";
  EXPECT_EQ(doc().seleccionFrontal, seleccion) << "with the compartment selected again";
  EXPECT_EQ(rehacer->text(), "&Rehacer División");
  EXPECT_TRUE(botonRehacer->isEnabled());

  // Redo with Ctrl+Y, undo again, then redo with Ctrl+Shift+Z, so each shortcut is exercised once.
  ASSERT_TRUE(atajo(*form, QKeySequence(Qt::CTRL | Qt::Key_Y), [&] { return !raiz().isLeaf(); }));
  ASSERT_TRUE(atajo(*form, QKeySequence(Qt::CTRL | Qt::Key_Z), [&] { return raiz().isLeaf(); }));
  EXPECT_TRUE(atajo(*form, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                    [&] { return !raiz().isLeaf(); }));
}

} // namespace
