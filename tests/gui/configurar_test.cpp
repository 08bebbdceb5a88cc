// The configuration dialog driven through the real window: opening, client edits, icon
// size and its stored setting, wall thickness, construction settings, closing.
#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

#include "dialogs/tfconfigurar.h"
#include "tests/gui/configuracion_fixture.h"

namespace {

// Each test gets a shown window whose settings point at the fixture's temporary folder, so the
// icon key starts out missing unless the test stores it first.
class ConfigurarTest : public ConfiguracionTest {
protected:
  // Opens the dialog with "Configurar Cliente" and runs `dentro` on it while it is shown;
  // `dentro` closes it.
  void abrir(std::function<void(TFConfigurar&)> dentro, const char* boton = "ATBconfigCliente") {
    // This flag proves the dialog really appeared. Without it, a button that opened nothing would
    // pass, since `dentro` would simply never run.
    bool abierto = false;
    // The handler is registered before the press so it is already in place when the modal dialog
    // appears.
    alAbrirseModal([&](QWidget* w) {
      auto* d = qobject_cast<TFConfigurar*>(w);
      // An ASSERT inside the lambda leaves only the lambda. `abierto` then stays false, and the
      // check after the press reports the failure, with the name of the unexpected widget streamed
      // here.
      ASSERT_NE(d, nullptr) << w->objectName().toStdString();
      abierto = true;
      dentro(*d);
      // Tests that only inspect the dialog leave it open. Cancelling it here ends the modal run so
      // that the press can return; a test that closes the dialog itself skips this step.
      if (d->isVisible()) d->findChild<QAbstractButton*>("ATBCancelConfig")->click();
    });
    pulsar(boton);
    ASSERT_TRUE(abierto);
  }

  // Looks up a dialog child by type and object name. It uses EXPECT rather than ASSERT because
  // ASSERT cannot sit in a function that returns a value, so a miss is recorded by name and null
  // is returned.
  template <class T> static T* de(TFConfigurar& d, const char* nombre) {
    auto* c = d.findChild<T*>(nombre);
    EXPECT_NE(c, nullptr) << nombre;
    return c;
  }
  static void aceptar(TFConfigurar& d) { de<QAbstractButton>(d, "ATBAcepConfig")->click(); }
  static void cancelar(TFConfigurar& d) { de<QAbstractButton>(d, "ATBCancelConfig")->click(); }

  QToolBar* barra(const char* nombre) const { return control<QToolBar>(nombre); }
  // The file bar stands for every bar. Only the width is read, because the sizing test checks
  // separately that the icons are square.
  int iconos() const { return barra("ATBArchivo")->iconSize().width(); }
};

// One row per size button: its object name, the string stored in the setting, the icon side in
// pixels, and the expected heights of the bars and of their buttons.
struct Tamano {
  const char* radio;
  const char* guardado;
  int imagen, altoBarra, altoBoton;
};
// Stored codes "1", "2" and "3" go with 16, 24 and 32 pixel icons. Bars are 10 pixels taller than
// the icons at 16 (26) and 4 taller at 24 and 32, while buttons are 22, 24 and 32 high.
const Tamano kTamanos[] = {
    {"RBIL16", "1", 16, 26, 22},
    {"RBIL24", "2", 24, 28, 24},
    {"RBIL32", "3", 32, 36, 32},
};

} // namespace

TEST_F(ConfigurarTest, FirstOpeningCreatesTheSettingAsMediumAndAppliesIt) {
  // Precondition: the temporary folder holds no icon key yet.
  ASSERT_FALSE(iconosGuardados().isValid());
  // Starting from 16 means that seeing 24 while the dialog is open proves the opening itself
  // applied the medium default.
  form->setTamanoIconos(16);
  abrir([&](TFConfigurar& d) {
    EXPECT_EQ(d.windowTitle(), "Configurar");
    EXPECT_TRUE(de<QRadioButton>(d, "RBIL24")->isChecked());
    EXPECT_EQ(iconosGuardados().toString(), "2") << "created at opening, before any acceptance";
    EXPECT_EQ(iconos(), 24);
    EXPECT_EQ(barra("TBMueble")->height(), 28);
    cancelar(d);
  });
  // Cancelling does not undo the key that was written when the dialog opened.
  EXPECT_EQ(iconosGuardados().toString(), "2");
}

// Accepting the dialog as it opens stores the size the tool bars started with: nothing moves,
// now or at the next start.
TEST_F(ConfigurarTest, AcceptingTheDialogUnchangedKeepsTheToolBarsAsTheyStarted) {
  ASSERT_FALSE(iconosGuardados().isValid());
  // Collects the icon width and height of each of the six bars, in a fixed order, so two windows
  // can be compared pair by pair.
  const auto medidas = [](const TForm1& f) {
    std::vector<std::pair<int, int>> m;
    for (const char* nombre :
         {"ATBArchivo", "HerramientasTB", "TBMueble", "ATVTabiques", "ATBVer", "TBVista2"}) {
      const auto* b = f.findChild<QToolBar*>(nombre);
      m.emplace_back(b->iconSize().width(), b->height());
    }
    return m;
  };
  const auto alArrancar = medidas(*form);
  abrir([&](TFConfigurar& d) { aceptar(d); });
  EXPECT_EQ(iconosGuardados().toString(), "2");
  EXPECT_EQ(medidas(*form), alArrancar);
  // The first window is destroyed before the second is built. The new one reads the setting from
  // the same temporary folder, which the fixture keeps alive.
  form.reset();
  form = std::make_unique<TForm1>(OpcionesArranque{false});
  form->show();
  // Heights are only meaningful after the window is laid out and exposed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  EXPECT_EQ(medidas(*form), alArrancar) << "the next start";
}

TEST_F(ConfigurarTest, EachIconChoiceSizesTheToolBarsAtOnceAndIsStoredOnAcceptance) {
  // The three choices run in a row on one window, so each opening starts from the size the
  // previous pass accepted.
  for (const Tamano& t : kTamanos) {
    SCOPED_TRACE(t.radio);
    abrir([&](TFConfigurar& d) {
      de<QRadioButton>(d, t.radio)->click();
      // Clicking the radio button resizes the bars at once, before any acceptance.
      EXPECT_EQ(iconos(), t.imagen) << "applied before the dialog closes";
      aceptar(d);
    });
    EXPECT_EQ(iconosGuardados().toString(), t.guardado);
    for (const char* nombre :
         {"ATBArchivo", "HerramientasTB", "TBMueble", "ATVTabiques", "ATBVer", "TBVista2"}) {
      QToolBar* b = barra(nombre);
      EXPECT_EQ(b->iconSize(), QSize(t.imagen, t.imagen)) << nombre;
      EXPECT_EQ(b->height(), t.altoBarra) << nombre;
      // Only buttons placed directly on the bar are checked. Qt's own children, whose names begin
      // with "qt_", are skipped.
      for (QToolButton* boton : b->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (!boton->objectName().startsWith("qt_")) {
          EXPECT_EQ(boton->height(), t.altoBoton) << boton->objectName().toStdString();
        }
    }
  }
}

TEST_F(ConfigurarTest, SmallIconsChosenThenCancelledStayForTheRunButAreNotStored) {
  // Stores medium first, so the cancelled small choice can be told apart from the stored value.
  guardarIconos("2");
  abrir([&](TFConfigurar& d) {
    de<QRadioButton>(d, "RBIL16")->click();
    EXPECT_EQ(iconos(), 16);
    cancelar(d);
  });
  EXPECT_EQ(iconos(), 16);
  EXPECT_EQ(iconosGuardados().toString(), "2");
  // No close is done inside this lambda; the helper cancels the dialog. Opening re-applies the
  // stored "2", which undoes the 16 kept from the earlier cancel.
  abrir([&](TFConfigurar& d) {
    EXPECT_TRUE(de<QRadioButton>(d, "RBIL24")->isChecked());
    EXPECT_EQ(iconos(), 24) << "the next opening goes back to the stored size";
  });
}

// The size chosen last time is the size the window starts with; starting only reads it.
TEST(ConfigurarArranque, TheStoredIconSizeIsAppliedAtStartUp) {
  // This is a plain test rather than a fixture test, so the settings path can be set before any
  // window is built and reads the setting.
  QTemporaryDir carpeta;
  ajustesEn(carpeta);
  guardarIconos("1");
  TForm1 form(OpcionesArranque{false});
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(form.findChild<QToolBar*>("ATBArchivo")->iconSize().width(), 16);
  // Starting up leaves the stored "1" as it was and does not write the medium default.
  EXPECT_EQ(iconosGuardados().toString(), "1");
}

TEST_F(ConfigurarTest, EveryConfigurationCommandOpensAFreshDialog) {
  // A name typed and cancelled in one opening must not show in the next.
  const std::function<void()> comandos[] = {
      [&] { pulsar("ATBconfigCliente"); },
      [&] { pulsar("ATBconfigPared"); },
      [&] { form->accion(Accion::ArchivoConfigurar)->trigger(); },
  };
  // Three routes open the dialog: the client button, the wall button, and the File menu action.
  // Each route must show an empty name.
  for (const auto& comando : comandos) {
    bool abierto = false;
    alAbrirseModal([&](QWidget* w) {
      auto* d = qobject_cast<TFConfigurar*>(w);
      ASSERT_NE(d, nullptr);
      abierto = true;
      auto* nombre = d->findChild<QLineEdit*>("AENombre");
      EXPECT_EQ(nombre->text(), "");
      // If any route reused an earlier dialog, the "PEPE" typed and cancelled here would appear in
      // the next opening.
      teclear(nombre, "PEPE");
      d->findChild<QAbstractButton*>("ATBCancelConfig")->click();
    });
    comando();
    EXPECT_TRUE(abierto);
  }
  // No cancel stored the typed name.
  EXPECT_EQ(doc().nombre, "");
}

TEST_F(ConfigurarTest, ClientEditsForceCapitalsAndPhoneDigitsAndShowTheirPrompts) {
  abrir([&](TFConfigurar& d) {
    const std::pair<const char*, const char*> avisos[] = {
        {"AENombre", "Pulsar para introducir el nombre"},
        {"AEDireccion", "Pulsar para introducir la dirección"},
        {"AELocalidad", "Pulsar para introducir la localidad"},
        {"AETelefono", "Pulsar para introducir"},
    };
    // The phone prompt is shorter than the others, and the mobile field is checked by its tooltip
    // instead.
    for (const auto& [nombre, aviso] : avisos)
      EXPECT_EQ(de<QLineEdit>(d, nombre)->placeholderText(), QString::fromUtf8(aviso)) << nombre;
    EXPECT_EQ(de<QLineEdit>(d, "AEMovil")->toolTip(), "Tlf Movil");

    // Accented letters are typed so the check covers upper-casing outside ASCII: "josé" becomes
    // "JOSÉ".
    teclear(de<QLineEdit>(d, "AENombre"), QString::fromUtf8("josé muñoz"));
    teclear(de<QLineEdit>(d, "AEDireccion"), "c/ mayor 3");
    teclear(de<QLineEdit>(d, "AELocalidad"), "teruel");
    // Digits only are kept, ten at most: "978-12a3456789" yields the digits 978123456789, and the
    // last two are dropped, giving 9781234567.
    teclear(de<QLineEdit>(d, "AETelefono"), "978-12a3456789");
    // The spaces are dropped and the eleven digits are cut to ten: 6001122334.
    teclear(de<QLineEdit>(d, "AEMovil"), "6 00 11 22 33 44");
    EXPECT_EQ(de<QLineEdit>(d, "AENombre")->text(), QString::fromUtf8("JOSÉ MUÑOZ"));
    aceptar(d);
  });
  EXPECT_EQ(doc().nombre, "JOSÉ MUÑOZ");
  EXPECT_EQ(doc().direccion, "C/ MAYOR 3");
  EXPECT_EQ(doc().localidad, "TERUEL");
  EXPECT_EQ(doc().telefono, "9781234567") << "digits only, ten at most";
  EXPECT_EQ(doc().movil, "6001122334");
}

// Each spin box is checked against its minimum and maximum. The value range is what bounds what
// the dialog can later store.
TEST_F(ConfigurarTest, SpinEditsKeepTheirLimits) {
  struct Limite {
    const char* nombre;
    int minimo, maximo;
  };
  const Limite limites[] = {{"ASEAltura", 200, 300},    {"ASEGrosor", 5, 20}, {"ASEMoldura", 0, 50},
                            {"ASEAltillo", 5, 100},     {"ASEGrosorF", 1, 5}, {"ASEZocalo", 1, 15},
                            {"ASEProfundidad", 40, 100}};
  abrir([&](TFConfigurar& d) {
    for (const Limite& l : limites) {
      QSpinBox* s = de<QSpinBox>(d, l.nombre);
      EXPECT_EQ(s->minimum(), l.minimo) << l.nombre;
      EXPECT_EQ(s->maximum(), l.maximo) << l.nombre;
    }
  });
}

TEST_F(ConfigurarTest, OpeningShowsTheDocumentAndAcceptanceStoresWholeNumbers) {
  doc().altura = 270;
  doc().grosor = 12;
  doc().moldura = 4;
  // The fractional values show that the dialog truncates them: 7.9 shows 7, 8.99 shows 8, 2.5
  // shows 2 and 60.4 shows 60.
  doc().altillo = 7.9;
  doc().zocalo = 8.99;
  doc().grosorF = 2.5;
  doc().profundidad = 60.4;
  doc().espesorBalda = 2.4;
  abrir([&](TFConfigurar& d) {
    EXPECT_EQ(de<QSpinBox>(d, "ASEAltura")->value(), 270);
    EXPECT_EQ(de<QSpinBox>(d, "ASEGrosor")->value(), 12);
    EXPECT_EQ(de<QSpinBox>(d, "ASEMoldura")->value(), 4);
    EXPECT_EQ(de<QSpinBox>(d, "ASEAltillo")->value(), 7) << "truncated, not rounded";
    EXPECT_EQ(de<QSpinBox>(d, "ASEZocalo")->value(), 8);
    EXPECT_EQ(de<QSpinBox>(d, "ASEGrosorF")->value(), 2);
    EXPECT_EQ(de<QSpinBox>(d, "ASEProfundidad")->value(), 60);
    // A thickness of 2.4 selects the second item, "2,4".
    EXPECT_TRUE(de<QRadioButton>(d, "RGEspesorB1")->isChecked());
    aceptar(d);
  });
  // Accepting writes back the truncated whole numbers, for example altillo 7.0. The chosen shelf
  // thickness is kept exactly as 2.4.
  EXPECT_EQ(doc().altura, 270);
  EXPECT_EQ(doc().grosor, 12);
  EXPECT_EQ(doc().moldura, 4);
  EXPECT_EQ(doc().altillo, 7.0);
  EXPECT_EQ(doc().zocalo, 8.0);
  EXPECT_EQ(doc().grosorF, 2.0);
  EXPECT_EQ(doc().profundidad, 60.0);
  EXPECT_EQ(doc().espesorBalda, 2.4);
}

// The thickness stored is the one chosen, so that the cut list gives 19 mm boards for "1,9";
// a project of an older version holding 2.0 for it shows "1,9".
TEST_F(ConfigurarTest, ShelfThicknessIsStoredAsChosen) {
  // Three rounds: choose 1,9, then 2,4, then start from a stored 2.0. The 2.0 selects the first
  // item and is rewritten as 1.9 on acceptance.
  doc().espesorBalda = 2.4;
  abrir([&](TFConfigurar& d) {
    auto* item0 = de<QRadioButton>(d, "RGEspesorB0");
    EXPECT_EQ(item0->text(), "1,9");
    EXPECT_EQ(de<QRadioButton>(d, "RGEspesorB1")->text(), "2,4");
    item0->click();
    aceptar(d);
  });
  EXPECT_EQ(doc().espesorBalda, 1.9);
  abrir([&](TFConfigurar& d) {
    EXPECT_TRUE(de<QRadioButton>(d, "RGEspesorB0")->isChecked());
    de<QRadioButton>(d, "RGEspesorB1")->click();
    aceptar(d);
  });
  EXPECT_EQ(doc().espesorBalda, 2.4);
  doc().espesorBalda = 2.0;
  abrir([&](TFConfigurar& d) {
    EXPECT_TRUE(de<QRadioButton>(d, "RGEspesorB0")->isChecked());
    aceptar(d);
  });
  EXPECT_EQ(doc().espesorBalda, 1.9);
}

// Every edit below is cancelled. Only the wall thickness, which is written to the document as the
// spin box changes, survives.
TEST_F(ConfigurarTest, CancelStoresNothingButTheWallThicknessAlreadyChanged) {
  abrir([&](TFConfigurar& d) {
    teclear(de<QLineEdit>(d, "AENombre"), "ANA");
    de<QSpinBox>(d, "ASEAltura")->setValue(280);
    de<QSpinBox>(d, "ASEAltillo")->setValue(30);
    de<QSpinBox>(d, "ASEGrosor")->stepBy(5);
    EXPECT_EQ(doc().grosor, 15) << "the wall thickness follows at once";
    de<QRadioButton>(d, "RBIL32")->click();
    cancelar(d);
  });
  EXPECT_EQ(doc().grosor, 15);
  EXPECT_EQ(doc().nombre, "");
  // The height 250 and altillo 5.0 are the document values that the cancelled edits would have
  // replaced.
  EXPECT_EQ(doc().altura, 250);
  EXPECT_EQ(doc().altillo, 5.0);
  // The "2" was written when the dialog opened; the cancelled choice of 32 is not stored.
  EXPECT_EQ(iconosGuardados().toString(), "2");
}

// The wall thickness is taken from the dialog's edit (12), not from the document (3). Cancelling
// still leaves the moulding at 0.
TEST_F(ConfigurarTest, MouldingChangeAlsoSetsTheWallThicknessFromItsEdit) {
  doc().grosor = 12;
  abrir([&](TFConfigurar& d) {
    doc().grosor = 3; // changed elsewhere while the dialog is open
    de<QSpinBox>(d, "ASEMoldura")->setValue(10);
    EXPECT_EQ(doc().grosor, 12);
    cancelar(d);
  });
  EXPECT_EQ(doc().moldura, 0);
}

TEST_F(ConfigurarTest, ClosingSetsTheConfigurationButtons) {
  auto* cliente = control<QToolButton>("ATBconfigCliente");
  auto* pared = control<QToolButton>("ATBconfigPared");
  auto* armario = control<QToolButton>("ATBconfigArmario");
  // Cancelled with no name: the client button asks for one.
  cliente->setChecked(false);
  // The client button starts unchecked and the other two start pressed, so each effect of the
  // close can be seen.
  abrir([&](TFConfigurar& d) {
    pared->setDown(true);
    armario->setDown(true);
    cancelar(d);
  });
  EXPECT_TRUE(cliente->isChecked());
  EXPECT_FALSE(pared->isDown());
  EXPECT_FALSE(armario->isDown());

  // Accepting with a name clears the client button's prompt.
  abrir([&](TFConfigurar& d) {
    teclear(de<QLineEdit>(d, "AENombre"), "ANA");
    aceptar(d);
  });
  EXPECT_FALSE(cliente->isChecked());

  // Closing with Escape is a cancel: nothing stored, the buttons still set.
  abrir([&](TFConfigurar& d) {
    de<QLineEdit>(d, "AENombre")->clear();
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.tag, 0);
  });
  EXPECT_EQ(doc().nombre, "ANA");
  EXPECT_FALSE(cliente->isChecked());
}
