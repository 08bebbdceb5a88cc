// The rules between the order form's controls, its lists and labels, the client edits that
// open the configuration dialog, and the export dialog.
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QFileDialog>
#include <QRadioButton>

#include "dialogs/edits_pedido.h"
#include "dialogs/tfconfigurar.h"
#include "tests/gui/pedido_fixture.h"

namespace {

// Item texts are gathered in list order, so comparing the result with a QStringList checks both
// which items there are and their order.
QStringList items(const QComboBox* c) {
  QStringList l;
  for (int i = 0; i < c->count(); ++i)
    l << c->itemText(i);
  return l;
}

// The colour behind the text of an edit, away from its text and border.
QColor fondo(QWidget* w) {
  // The widget is rendered as it is drawn now, so the sampled colour reflects any change to the
  // edit's state made before the call; the point is six pixels in from the right edge, halfway
  // down.
  const QImage img = w->grab().toImage();
  return img.pixelColor(img.width() - 6, img.height() / 2);
}

} // namespace

// Each list is compared whole: an extra, missing or reordered item fails the test.
TEST_F(PedidoTest, ListsCarryTheirItems) {
  const QStringList maderas = {"Ninguno",       "Castaño",      "Cerezo",      "Fresno",
                               "Haya",          "Lacado",       "Maple",       "Mukaly",
                               "Nogal",         "Pino Gallego", "Pino Oregon", "Roble",
                               "Roble Mallado", "Sapelly",      "Teka",        "Mel. Blanca",
                               "Mel. Castaño",  "Mel. Roble",   "Mel. Sapely"};
  const QStringList costados = {"Ninguno", "Madera", "Luna Color", "Luna Normal", "Luna Viselada"};
  abrir([&](TexportarCompleto&) {
    EXPECT_EQ(items(en<QComboBox>("ACBMadera")), maderas);
    // The first fifteen woods run from "Ninguno" to "Teka", so the profile's wood list leaves out
    // the four "Mel." boards that close the wardrobe's list.
    EXPECT_EQ(items(en<QComboBox>("ACBPerfilMadera")), maderas.mid(0, 15));
    EXPECT_EQ(items(en<QComboBox>("ACBTerminal")),
              QStringList({"Ninguno", "Barnizado", "Cristal", "Melamina"}));
    // The coat counts run from 0 to 2.
    EXPECT_EQ(items(en<QComboBox>("ACBNumTerminal")), QStringList({"0", "1", "2"}));
    EXPECT_EQ(items(en<QComboBox>("ACBLetraC")),
              QStringList({"C", "F", "H", "M", "N", "P", "R", "E1", "O3", "RW", "S2"}));
    EXPECT_EQ(items(en<QComboBox>("ACBNumeroC")), QStringList({"1", "2", "3"}));
    EXPECT_EQ(items(en<QComboBox>("ACBAluminio")),
              QStringList({"Ninguno", "Blanco", "Bronce", "Dorado", "Negro", "Plata"}));
    EXPECT_EQ(items(en<QComboBox>("ACBCostadoIzq")), costados);
    EXPECT_EQ(items(en<QComboBox>("ACBCostadoDer")), costados);
    // The interior text is limited to 14 characters.
    EXPECT_EQ(en<QLineEdit>("AEInterior")->maxLength(), 14);
    EXPECT_EQ(en<QCheckBox>("CBPerfil")->text(), "Perfil:   MC");
  });
}

// Several edits share the text "Madera:", so each label is found through its buddy rather than by
// its text.
TEST_F(PedidoTest, CountsAndTalliesCarryTheirLabels) {
  const std::pair<const char*, const char*> etiquetas[] = {
      {"AELNormal", "Luna Normal:"},
      {"AELViselada", "Luna Viselada:"},
      {"AELMadera", "Madera:"},
      {"AEPersiana", "Persiana:"},
      {"AELColor", "Luna en Color:"},
      {"AELOxidoCol", "Luna Oxido Color:"},
      {"AELMelamina", "Melamina:"},
      {"AECTraslucido", "Cristal Traslúcido"},
      {"AECTRasDise", "Cristal Traslúcido Diseño:"},
      {"AECTMadera", "Cristal Transpa./Madera:"},
      {"AENormal", "Normal:"},
      {"AEExtraible", "Extraible:"},
      {"AEMadera", "Madera:"},
      {"AECristal", "Cristal:"},
      {"AEMaderaZ", "Madera:"},
      {"AESinFrente", "SIN Frente:"},
      {"AEInoxZ", "Inox:"},
      {"AEAluminio", "Aluminio:"},
      {"AEAbatible", "Abatible:"},
      {"AENormalP", "Normal:"},
      {"AEInoxE", "Inox:"},
      {"AEPercha", "Percha:"},
      {"AEClasificador", "Clasificador:"},
      {"AECorbatero", "Corbatero:"},
      {"ACBCostadoIzq", "Izq.:"},
      {"ACBCostadoDer", "Der.:"},
      {"AENombre", "Nombre:"},
      {"AETelefono", "Teléfono:"},
      {"AECajeado", "Cajeado:"},
  };
  abrir([&](TexportarCompleto&) {
    // etiquetaDe gives an empty string when no label has the widget as buddy, so an edit without a
    // buddy label fails here with its name.
    for (const auto& [nombre, etiqueta] : etiquetas)
      EXPECT_EQ(etiquetaDe(en(nombre)), QString::fromUtf8(etiqueta)) << nombre;
  });
}

// A screen reader announces each list by its label and then its value, not by its value
// alone; the wood list follows its label when it turns to "Melanima:".
TEST_F(PedidoTest, ListsAreAnnouncedByTheirLabelThenTheirValue) {
  // Index 11 of the wood list is "Roble", index 1 of the finish list is "Barnizado" and index 2 of
  // the side lists is "Luna Color", so the tested values are not just the first items.
  conArmario();
  doc().madera = 11; // "Roble"
  doc().terminal = 1;
  doc().costadoIzq = 2;
  const std::pair<const char*, const char*> listas[] = {
      {"ACBMadera", "Madera:"},
      {"ACBTerminal", "Acabado:"},
      {"ACBNumTerminal", "Manos:"},
      {"ACBLetraC", "Letra del color"},
      {"ACBNumeroC", "Número del color"},
      {"ACBPerfilMadera", "Madera del perfil"},
      {"ACBAluminio", "Aluminio del perfil"},
      {"ACBCostadoIzq", "Izq.:"},
      {"ACBCostadoDer", "Der.:"},
  };
  abrir([&](TexportarCompleto& f) {
    for (const auto& [nombre, etiqueta] : listas) {
      SCOPED_TRACE(nombre);
      QComboBox* c = en<QComboBox>(nombre);
      QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(c);
      ASSERT_NE(acc, nullptr);
      EXPECT_EQ(acc->role(), QAccessible::ComboBox);
      // The accessible name comes from the label, not from the list's current text.
      EXPECT_EQ(acc->text(QAccessible::Name), QString::fromUtf8(etiqueta));
      EXPECT_EQ(acc->text(QAccessible::Value), c->currentText());
      // The combo box has exactly one accessible child, and it must be the popup view itself.
      ASSERT_EQ(acc->childCount(), 1) << "the popup list";
      EXPECT_EQ(acc->child(0)->object(), static_cast<QObject*>(c->view()));
    }
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(en<QComboBox>("ACBMadera"))->text(QAccessible::Value),
        "Roble");
    // Index 16 is "Mel. Castaño". The label only changes in the mouse-leave handler, so the
    // handler is called directly before the name is read.
    elegir("ACBMadera", 16);
    f.ACBMaderaMouseLeave();
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(en<QComboBox>("ACBMadera"))->text(QAccessible::Name),
        "Melanima:");
  });
}

// Colour letters are shown only once "Color" is checked. Shades are offered for the first seven
// letters, C through R, and not for E1, O3, RW or S2.
TEST_F(PedidoTest, ColourLettersShowWithColourAndShadesOnlyForTheFirstSeven) {
  conArmario();
  doc().tipoPedido = 1;
  abrir([&](TexportarCompleto&) {
    EXPECT_FALSE(en<QComboBox>("ACBLetraC")->isVisible());
    pulsarEn("RBColor");
    EXPECT_TRUE(en<QComboBox>("ACBLetraC")->isVisible());
    const char* const letras[] = {"C", "F", "H", "M", "N", "P", "R", "E1", "O3", "RW", "S2"};
    for (int i = 0; i < 11; ++i) {
      elegir("ACBLetraC", i);
      EXPECT_EQ(en<QComboBox>("ACBNumeroC")->isVisible(), i < 7) << letras[i];
    }
    // Choosing "Muestra" unchecks "Color" and hides both the letters and the shades.
    pulsarEn("RBMuestra");
    EXPECT_FALSE(en<QRadioButton>("RBColor")->isChecked());
    EXPECT_FALSE(en<QComboBox>("ACBLetraC")->isVisible());
    EXPECT_FALSE(en<QComboBox>("ACBNumeroC")->isVisible());
  });
}

// The finish needs a wood, and the coats need a finish other than "Ninguno". Choosing a finish
// preselects one coat. Setting the wood back to "Ninguno" disables both lists, even with a finish
// still chosen.
TEST_F(PedidoTest, WoodEnablesTheFinishAndAFinishAsksForOneCoat) {
  conArmario();
  doc().tipoPedido = 1;
  abrir([&](TexportarCompleto&) {
    auto* terminal = en<QComboBox>("ACBTerminal");
    auto* manos = en<QComboBox>("ACBNumTerminal");
    EXPECT_FALSE(terminal->isEnabled());
    elegir("ACBMadera", 4);
    EXPECT_TRUE(terminal->isEnabled());
    EXPECT_FALSE(manos->isEnabled());
    elegir("ACBTerminal", 2);
    EXPECT_TRUE(manos->isEnabled());
    EXPECT_EQ(manos->currentText(), "1");
    elegir("ACBTerminal", 0);
    EXPECT_FALSE(manos->isEnabled());
    elegir("ACBTerminal", 3);
    elegir("ACBMadera", 0);
    EXPECT_FALSE(terminal->isEnabled());
    EXPECT_FALSE(manos->isEnabled()) << "no wood, no finish, no coats";
  });
}

// Indices 15 and 18 are "Mel. Blanca" and "Mel. Sapely", 14 is "Teka" and 0 is "Ninguno". Only the
// melamine boards turn the label to "Melanima:".
TEST_F(PedidoTest, WoodLabelNamesMelamineOnlyForTheMelamineBoards) {
  conArmario();
  doc().tipoPedido = 1;
  abrir([&](TexportarCompleto&) {
    auto* etiqueta = en<QLabel>("GLMArmario");
    auto* madera = en<QComboBox>("ACBMadera");
    EXPECT_EQ(etiqueta->text(), "Madera   :");
    const std::pair<int, const char*> casos[] = {
        {15, "Melanima:"}, {14, "Madera   :"}, {18, "Melanima:"}, {0, "Madera   :"}};
    for (const auto& [indice, texto] : casos) {
      elegir("ACBMadera", indice);
      // The label is updated when the mouse leaves the list, not when the choice is made, so a
      // Leave event follows each choice.
      QEvent sale(QEvent::Leave);
      QApplication::sendEvent(madera, &sale);
      EXPECT_EQ(etiqueta->text(), texto) << madera->currentText().toStdString();
    }
  });
}

// Both profile lists start disabled. Checking one radio enables its own list and sets the other
// list back to index 0, so an aluminium choice of 3 is lost when Madera is picked.
TEST_F(PedidoTest, ProfileRadiosEnableTheirListAndResetTheOther) {
  conArmario();
  conPuertas(2);
  doc().tipoPedido = 1;
  abrir([&](TexportarCompleto&) {
    auto* madera = en<QComboBox>("ACBPerfilMadera");
    auto* aluminio = en<QComboBox>("ACBAluminio");
    EXPECT_FALSE(madera->isEnabled());
    EXPECT_FALSE(aluminio->isEnabled());
    pulsarEn("RBAluminio");
    elegir("ACBAluminio", 3);
    pulsarEn("RBMadera");
    EXPECT_TRUE(madera->isEnabled());
    EXPECT_FALSE(aluminio->isEnabled());
    EXPECT_EQ(aluminio->currentIndex(), 0);
    elegir("ACBPerfilMadera", 5);
    pulsarEn("RBAluminio");
    EXPECT_FALSE(madera->isEnabled());
    EXPECT_TRUE(aluminio->isEnabled());
    EXPECT_EQ(madera->currentIndex(), 0);

    // Clicking the profile box leaves it checked.
    auto* perfil = en<QCheckBox>("CBPerfil");
    perfil->click();
    EXPECT_TRUE(perfil->isChecked()) << "the profile cannot be left out";
  });
}

// A count edit applies its rules when focus leaves it: zero shows as kSinCuenta, anything longer
// than four digits keeps the first four, and characters that are not digits are dropped ("7a-"
// becomes "7").
TEST_F(PedidoTest, LeavingACountWithZeroShowsNone) {
  conArmario();
  conPuertas(2);
  doc().tipoPedido = 1;
  abrir([&](TexportarCompleto&) {
    escribirCuenta("AELColor", "0");
    EXPECT_EQ(texto("AELColor"), kSinCuenta);
    escribirCuenta("AELColor", "12");
    EXPECT_EQ(texto("AELColor"), "12");
    escribirCuenta("AELColor", "123456");
    EXPECT_EQ(texto("AELColor"), "1234") << "four digits at most";
    escribirCuenta("AELColor", "7a-");
    EXPECT_EQ(texto("AELColor"), "7") << "digits only";
  });
}

// An empty client edit is drawn in vacio and a filled one in lleno. The phone is filled before
// opening, so it starts in lleno.
TEST_F(PedidoTest, ClientEditsOpenTheConfigurationAndFollowWhatItStores) {
  const QColor vacio(251, 230, 148), lleno(82, 123, 198);
  doc().telefono = "976000000";
  abrir([&](TexportarCompleto& f) {
    auto* nombre = en<QLineEdit>("AENombre");
    EXPECT_EQ(fondo(nombre), vacio);
    EXPECT_EQ(fondo(en<QLineEdit>("AETelefono")), lleno);
    bool configurado = false;
    alAbrirseModal([&](QWidget* w) {
      auto* d = qobject_cast<TFConfigurar*>(w);
      ASSERT_NE(d, nullptr);
      configurado = true;
      teclear(d->findChild<QLineEdit*>("AENombre"), "ana");
      d->findChild<QLineEdit*>("AETelefono")->clear();
      d->findChild<QAbstractButton*>("ATBAcepConfig")->click();
    });
    // A click on the name opens the configuration dialog modally; the handler fills it and accepts
    // it before the click returns.
    QTest::mouseClick(nombre, Qt::LeftButton);
    EXPECT_TRUE(configurado);
    EXPECT_TRUE(f.isVisible());
    // The name typed in the dialog as "ana" comes back upper-cased, and each edit's background
    // follows whether it is now filled.
    EXPECT_EQ(nombre->text(), "ANA");
    EXPECT_EQ(fondo(nombre), lleno);
    EXPECT_EQ(texto("AETelefono"), "");
    EXPECT_EQ(fondo(en<QLineEdit>("AETelefono")), vacio);
  });
  // abrir cancels the order form afterwards, so the stored name comes from the configuration
  // dialog's acceptance, not from the order form.
  EXPECT_EQ(doc().nombre, "ANA");
}

// The order form carries the save dialog of the order export ("Exportar" shows it: see
// exportar_test.cpp).
TEST_F(PedidoTest, ExportHasItsSaveDialog) {
  // The save dialog is built with the form, so it can be checked without pressing "Exportar".
  abrir([&](TexportarCompleto& f) {
    QFileDialog* exportar = f.exportar();
    ASSERT_NE(exportar, nullptr);
    EXPECT_EQ(exportar->objectName(), "exportar");
    EXPECT_EQ(exportar->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(exportar->defaultSuffix(), "q2t");
    EXPECT_EQ(exportar->nameFilters(), QStringList{"\"q2t\" (*.q2t)"});
  });
}
