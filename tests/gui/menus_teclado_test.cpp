// The window by keyboard: a letter for every menu item, a key of its own for every command
// that has one, and the editing keys left to the field being typed in.
#include <QAction>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <set>

#include "app/cambios_ventana.h"
#include "panels/panel_medidas.h"
#include "tests/gui/frontal_fixture.h"

namespace {

// The letter that picks an item in its menu; empty when it has none.
QKeySequence letra(const QAction* a) { return QKeySequence::mnemonic(a->text()); }

// Every item of `menu` and of its submenus has a letter, none shared within one menu.
void comprobarLetras(const QMenu* menu) {
  SCOPED_TRACE(menu->objectName().toStdString());
  std::set<QString> vistas;
  for (const QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    const QKeySequence l = letra(a);
    EXPECT_FALSE(l.isEmpty()) << a->text().toStdString();
    EXPECT_TRUE(vistas.insert(l.toString()).second) << a->text().toStdString();
    if (a->menu()) comprobarLetras(a->menu());
  }
}

class MenusTecladoTest : public FrontalVentanaTest {
protected:
  // A key as the window system delivers it. Shortcuts need the window active, and a dialog of
  // another test on the same display may take the focus: activate and try again until `hecho`.
  bool teclear(QKeyCombination k, const std::function<bool()>& hecho) {
    for (int intento = 0; intento < 20 && !hecho(); ++intento) {
      form->activateWindow();
      if (QTest::qWaitForWindowActive(form.get(), 500))
        QTest::keyClick(form->windowHandle(), k.key(), k.keyboardModifiers());
    }
    return hecho();
  }
};

} // namespace

TEST_F(MenusTecladoTest, EveryMenuItemHasItsOwnLetterAndNoTwoCommandsShareAKey) {
  // The bar's own letters open its menus.
  std::set<QString> barra;
  for (const QAction* m : form->menuBar()->actions()) {
    EXPECT_TRUE(barra.insert(letra(m).toString()).second) << m->text().toStdString();
    comprobarLetras(m->menu());
  }
  for (Popup p : {Popup::OGLP1_S, Popup::OGLP1_F_S, Popup::OGLP1_F_M, Popup::OGLP1_F_S_P})
    comprobarLetras(form->popup(p));

  std::map<QKeySequence, QString> dueno;
  for (const QAction* a : form->findChildren<QAction*>())
    for (const QKeySequence& k : a->shortcuts())
      EXPECT_TRUE(dueno.emplace(k, a->objectName()).second)
          << k.toString().toStdString() << ": " << a->objectName().toStdString() << " and "
          << dueno[k].toStdString();

  // The program's own keys stay, and the editing keys belong only to the commands that mean
  // the same in a design.
  const std::pair<const char*, Accion> propias[] = {
      {"Ctrl+N", Accion::ArchivoNuevo},   {"Ctrl+A", Accion::ArchivoAbrir},
      {"Ctrl+G", Accion::ArchivoGuardar}, {"Backspace", Accion::HerramientasPrecision},
      {"Ctrl+Z", Accion::EditarDeshacer}, {"Del", Accion::HerramientasBorrar}};
  for (const auto& [k, a] : propias)
    EXPECT_EQ(dueno[QKeySequence(QString::fromLatin1(k))], Acciones::def(a).nombre) << k;
  for (QKeySequence::StandardKey e :
       {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Redo,
        QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord,
        QKeySequence::MoveToStartOfLine, QKeySequence::MoveToEndOfLine,
        QKeySequence::SelectNextChar, QKeySequence::SelectPreviousChar,
        QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord})
    for (const QKeySequence& k : QKeySequence::keyBindings(e)) {
      const auto it = dueno.find(k);
      if (it == dueno.end()) continue;
      EXPECT_EQ(e, QKeySequence::Redo) << k.toString().toStdString();
      EXPECT_EQ(it->second, "EditarRehacer") << k.toString().toStdString();
    }
}

// The frequent commands each have a key, shown in their tool tips.
TEST_F(MenusTecladoTest, FrequentCommandsRunFromTheirKeys) {
  struct Caso {
    QKeyCombination tecla;
    Accion accion;
  } casos[] = {
      {Qt::CTRL | Qt::Key_2, Accion::VerFrontal},
      {Qt::CTRL | Qt::Key_3, Accion::VerPuertas},
      {Qt::CTRL | Qt::Key_4, Accion::Ver_3D},
      {Qt::CTRL | Qt::Key_1, Accion::VerSuperior},
      {QKeyCombination(Qt::Key_C), Accion::CrearCajeado},
      {QKeyCombination(Qt::Key_P), Accion::CrearPared},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(Acciones::def(c.accion).nombre);
    EXPECT_TRUE(teclear(c.tecla, [&] { return form->tag(c.accion) == 1; }));
    EXPECT_TRUE(form->accion(c.accion)->toolTip().contains(
        QKeySequence(c.tecla).toString(QKeySequence::NativeText)));
  }
  EXPECT_EQ(form->tag(Accion::CrearCajeado), 0) << "the wall tool switched it off";
  form->setTag(Accion::CrearPared, 0);

  // A wardrobe on the chosen wall, split and given its doors, all from the keyboard.
  doc().puntos[1].seleccionado = true;
  ASSERT_TRUE(teclear(QKeyCombination(Qt::Key_A), [&] { return doc().armario != nullptr; }));
  ASSERT_TRUE(teclear(Qt::CTRL | Qt::Key_2, [&] { return form->tag(Accion::VerFrontal) == 1; }));
  pulsar("SeleccionarBoton");
  clic(100, 120);
  EXPECT_TRUE(teclear(QKeyCombination(Qt::Key_D), [&] { return raiz().first != nullptr; }));
  clic(50, 120);
  EXPECT_TRUE(
      teclear(QKeyCombination(Qt::Key_B), [&] { return raiz().first && raiz().first->first; }));
  EXPECT_TRUE(teclear(QKeyCombination(Qt::Key_Plus), [&] { return !doc().puertas.empty(); }));
}

// Keys typed into a field of the measures panel edit the field: none runs a command of the
// window, even one whose shortcut it is.
TEST_F(MenusTecladoTest, EditingKeysStayWithTheFieldBeingTypedIn) {
  int elecciones = 0;
  form->elegirArchivo = [&](const PeticionArchivo&) {
    ++elecciones;
    return std::string();
  };
  {
    const CambioDiseno cambio(form->cambios(), "Altura");
    doc().altura = 260;
  }
  doc().puntos[1].seleccionado = true;
  form->repaintOGLP1();
  QDoubleSpinBox* campo = form->panelMedidas()->longitudPared();
  ASSERT_TRUE(campo->isVisible());
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  campo->setFocus();
  ASSERT_TRUE(campo->hasFocus());
  QLineEdit* texto = campo->findChild<QLineEdit*>();
  auto tecla = [&](QKeyCombination k) {
    QTest::keyClick(form->windowHandle(), k.key(), k.keyboardModifiers());
  };

  texto->deselect();
  tecla(Qt::CTRL | Qt::Key_A);
  EXPECT_EQ(texto->selectedText(), texto->text()) << "Ctrl+A selects the field's text";
  EXPECT_EQ(elecciones, 0) << "and opens nothing";
  const QString antes = texto->text();
  tecla(QKeyCombination(Qt::Key_End));
  tecla(QKeyCombination(Qt::Key_Backspace));
  EXPECT_EQ(texto->text(), antes.chopped(1)) << "Backspace takes a character back";
  EXPECT_EQ(form->tag(Accion::HerramientasPrecision), 0);
  tecla(Qt::CTRL | Qt::Key_Z);
  EXPECT_EQ(doc().altura, 260) << "Ctrl+Z undoes the typing, not the design";
  const PlanoD origen{doc().origenPlanoX, doc().origenPlanoY};
  for (Qt::Key k : {Qt::Key_P, Qt::Key_C, Qt::Key_F})
    tecla(QKeyCombination(k));
  EXPECT_EQ(form->tag(Accion::CrearPared), 0);
  EXPECT_EQ(form->tag(Accion::CrearCajeado), 0);
  EXPECT_EQ(doc().origenPlanoX, origen.x) << "F did not fit the plan";
  EXPECT_TRUE(campo->hasFocus());
}

// Enter sets the value and gives the keys back to the window, whose shortcuts then work: the
// field shows no selected text, as it no longer takes what is typed.
TEST_F(MenusTecladoTest, AValueEnteredLeavesTheFieldLookingIdle) {
  doc().puntos[1].seleccionado = true;
  form->repaintOGLP1();
  QDoubleSpinBox* campo = form->panelMedidas()->longitudPared();
  QLineEdit* texto = campo->findChild<QLineEdit*>();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  campo->setFocus();
  campo->selectAll();
  QTest::keyClicks(campo, "280");
  QTest::keyClick(campo, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(doc().puntos[1].longitud, 280);
  EXPECT_FALSE(campo->hasFocus());
  EXPECT_TRUE(texto->selectedText().isEmpty()) << texto->selectedText().toStdString();
}
