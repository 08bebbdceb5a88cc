// The order form driven through "Configurar Armario": the door-panel check, storing only on
// acceptance, the reset and filling from the document, the order scopes and the tallies.
#include <QCheckBox>
#include <QRadioButton>

#include "commands/comandos.h"
#include "dialogs/edits_pedido.h"
#include "tests/gui/pedido_fixture.h"

namespace {

// These are the ten door-panel count edits, in the same order as the Pagina fields checked at the
// end of WithoutAWardrobeTheFormShowsItsResetAndAcceptingStoresIt.
const char* const kPaneles[] = {"AELNormal",   "AELViselada", "AELMadera",   "AEPersiana",
                                "AELColor",    "AELOxidoCol", "AELMelamina", "AECTraslucido",
                                "AECTRasDise", "AECTMadera"};

// Every order choice away from its reset value, with three door panels.
void conEleccionesHechas(Pagina& d) {
  // The values read back are "Roble", "Barnizado", two coats, letter "M" and shade "3", profile
  // wood "Haya", and sides "Luna Color" and "Luna Viselada". lNormal 1 plus persiana 2 make three
  // panels, matching the three doors the callers lay.
  d.madera = 11;
  d.terminal = 1;
  d.numTerminal = 2;
  d.conColor = true;
  d.letraC = 3;
  d.numeroC = 2;
  d.muestra = false;
  d.perfilEsMadera = true;
  d.perfilMadera = 4;
  d.perfilEsAluminio = false;
  d.perfilAluminio = 0;
  d.lNormal = 1;
  d.persiana = 2;
  d.costadoIzq = 2;
  d.costadoDer = 4;
  d.interior = "BLANCO";
}

} // namespace

// Two doors need door-panel counts that add up to exactly 2.
TEST_F(PedidoTest, AcceptanceIsRefusedUntilThePanelCountsMatchTheDoors) {
  conArmario();
  conPuertas(2);
  doc().tipoPedido = 1;
  abrir([&](TexportarCompleto& f) {
    escribirCuenta("AELNormal", "1");
    // After a refusal the form stays open and the document keeps its zero, so nothing typed is
    // stored until an acceptance succeeds.
    EXPECT_EQ(aceptar(), QString::fromUtf8("El número total de puertas es incorrecto"));
    // Below it, what the user needs to set it right.
    EXPECT_EQ(detalle, QString::fromUtf8("Puertas del diseño: 2. Paneles contados en el "
                                         "formulario: 1."));
    EXPECT_TRUE(f.isVisible()) << "the form stays open with what was typed";
    EXPECT_EQ(texto("AELNormal"), "1");
    EXPECT_EQ(doc().lNormal, 0);

    // 1 plus 3 gives 4 panels for 2 doors.
    escribirCuenta("AECTMadera", "3");
    EXPECT_FALSE(aceptar().isEmpty()) << "too many is as wrong as too few";
    EXPECT_EQ(detalle, QString::fromUtf8("Puertas del diseño: 2. Paneles contados en el "
                                         "formulario: 4."));
    // 1 plus 1 gives 2, so the form closes with tag 1. The stored counts are the typed ones, and
    // untouched counts stay at zero.
    escribirCuenta("AECTMadera", "1");
    EXPECT_EQ(aceptar(), "");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.tag, 1);
  });
  EXPECT_EQ(doc().lNormal, 1);
  EXPECT_EQ(doc().cTMadera, 1);
  EXPECT_EQ(doc().persiana, 0);
}

// A wardrobe without doors is ordered without them: nothing to count. With no wardrobe the
// stored scope stands, and the counts must still add up to no doors.
TEST_F(PedidoTest, WithoutDoorsOnlyEmptyOrZeroCountsAreAccepted) {
  // A wardrobe with no doors disables every count, and acceptance needs nothing from them.
  conArmario();
  doc().tipoPedido = 1;
  abrir([&](TexportarCompleto& f) {
    for (const char* cuenta : kPaneles)
      EXPECT_FALSE(en<QLineEdit>(cuenta)->isEnabled()) << cuenta;
    EXPECT_EQ(aceptar(), "");
    EXPECT_FALSE(f.isVisible());
  });
  // Without a wardrobe the stored order type 1 is kept. The counts stay editable and must add up
  // to zero doors, so a zero is accepted and a 2 is refused.
  doc().armario.reset();
  abrir([&](TexportarCompleto& f) {
    escribirCuenta("AELMadera", "0");
    EXPECT_EQ(texto("AELMadera"), kSinCuenta) << "a zero left behind shows as none";
    EXPECT_EQ(aceptar(), "");
    EXPECT_FALSE(f.isVisible());
  });
  abrir([&](TexportarCompleto& f) {
    escribirCuenta("AEPersiana", "2");
    EXPECT_FALSE(aceptar().isEmpty());
    EXPECT_TRUE(f.isVisible());
  });
  EXPECT_EQ(doc().persiana, 0);
}

// Cancelling after changing a list, the interior and a count leaves all three document values as
// they were.
TEST_F(PedidoTest, CancelStoresNothingTyped) {
  conArmario();
  conEleccionesHechas(doc());
  doc().tipoPedido = 1;
  conPuertas(3);
  abrir([&](TexportarCompleto&) {
    elegir("ACBMadera", 2);
    en<QLineEdit>("AEInterior")->setText("OTRO");
    escribirCuenta("AELNormal", "3");
    pulsarEn("ATBCancelConfig");
  });
  EXPECT_EQ(doc().madera, 11);
  EXPECT_EQ(doc().interior, "BLANCO");
  EXPECT_EQ(doc().lNormal, 1);
}

// The occupied interior together with doors makes a whole-wardrobe order, so every list and count
// is filled from the document.
TEST_F(PedidoTest, OpeningShowsTheDocumentAndAcceptingKeepsIt) {
  conArmario();
  conInteriorOcupado();
  conEleccionesHechas(doc());
  doc().tipoPedido = 1;
  conPuertas(3);
  abrir([&](TexportarCompleto& f) {
    EXPECT_EQ(en<QComboBox>("ACBMadera")->currentText(), "Roble");
    EXPECT_TRUE(en<QComboBox>("ACBTerminal")->isEnabled());
    EXPECT_EQ(en<QComboBox>("ACBTerminal")->currentText(), "Barnizado");
    EXPECT_EQ(en<QComboBox>("ACBNumTerminal")->currentText(), "2");
    EXPECT_TRUE(en<QRadioButton>("RBColor")->isChecked());
    EXPECT_TRUE(en<QComboBox>("ACBLetraC")->isVisible()) << "the letters follow Color";
    EXPECT_EQ(en<QComboBox>("ACBLetraC")->currentText(), "M");
    EXPECT_EQ(en<QComboBox>("ACBNumeroC")->currentText(), "3");
    EXPECT_TRUE(en<QRadioButton>("RBMadera")->isChecked());
    EXPECT_TRUE(en<QComboBox>("ACBPerfilMadera")->isEnabled()) << "the profile list follows Madera";
    EXPECT_FALSE(en<QComboBox>("ACBAluminio")->isEnabled());
    EXPECT_EQ(en<QComboBox>("ACBPerfilMadera")->currentText(), "Haya");
    EXPECT_EQ(texto("AELNormal"), "1");
    EXPECT_EQ(texto("AEPersiana"), "2");
    // lViselada is zero, and a zero count is shown as kSinCuenta.
    EXPECT_EQ(texto("AELViselada"), kSinCuenta);
    EXPECT_EQ(en<QComboBox>("ACBCostadoIzq")->currentText(), "Luna Color");
    EXPECT_EQ(en<QComboBox>("ACBCostadoDer")->currentText(), "Luna Viselada");
    EXPECT_EQ(texto("AEInterior"), "BLANCO");
    EXPECT_EQ(aceptar(), "");
    EXPECT_EQ(f.tag, 1);
  });
  EXPECT_EQ(doc().madera, 11);
  EXPECT_EQ(doc().terminal, 1);
  EXPECT_EQ(doc().numTerminal, 2);
  EXPECT_TRUE(doc().conColor);
  EXPECT_EQ(doc().letraC, 3);
  EXPECT_EQ(doc().numeroC, 2);
  EXPECT_FALSE(doc().muestra);
  EXPECT_TRUE(doc().perfilEsMadera);
  EXPECT_EQ(doc().perfilMadera, 4);
  EXPECT_FALSE(doc().perfilEsAluminio);
  EXPECT_EQ(doc().lNormal, 1);
  EXPECT_EQ(doc().persiana, 2);
  EXPECT_EQ(doc().costadoIzq, 2);
  EXPECT_EQ(doc().costadoDer, 4);
  EXPECT_EQ(doc().interior, "BLANCO");
}

// lNormal and persiana are zeroed so that the counts add up to no doors; without this the
// acceptance would be refused.
TEST_F(PedidoTest, WithoutAWardrobeTheFormShowsItsResetAndAcceptingStoresIt) {
  conEleccionesHechas(doc());
  doc().lNormal = doc().persiana = 0;
  abrir([&](TexportarCompleto&) {
    for (const char* medida : {"AEAlto", "AEAncho", "AEFondo", "AECajeado"})
      EXPECT_EQ(texto(medida), "0") << medida;
    for (const char* lista :
         {"ACBMadera", "ACBTerminal", "ACBNumTerminal", "ACBCostadoIzq", "ACBCostadoDer"}) {
      EXPECT_FALSE(en<QComboBox>(lista)->isEnabled()) << lista;
      EXPECT_EQ(en<QComboBox>(lista)->currentIndex(), 0) << lista;
    }
    // With no wardrobe the letter list has no current text, and after acceptance letraC and
    // numeroC are stored as -1.
    EXPECT_EQ(en<QComboBox>("ACBLetraC")->currentText(), "");
    EXPECT_FALSE(en<QRadioButton>("RBColor")->isChecked());
    EXPECT_FALSE(en<QRadioButton>("RBMadera")->isChecked());
    EXPECT_EQ(texto("AEInterior"), kSinCuenta);
    // Accepting writes the form's reset values over every choice conEleccionesHechas made.
    EXPECT_EQ(aceptar(), "");
  });
  const Pagina& d = doc();
  EXPECT_EQ(d.madera, 0);
  EXPECT_EQ(d.terminal, 0);
  EXPECT_EQ(d.numTerminal, 0);
  EXPECT_FALSE(d.conColor);
  EXPECT_EQ(d.letraC, -1);
  EXPECT_EQ(d.numeroC, -1);
  EXPECT_FALSE(d.muestra);
  EXPECT_FALSE(d.perfilEsMadera);
  EXPECT_EQ(d.perfilMadera, 0);
  EXPECT_FALSE(d.perfilEsAluminio);
  EXPECT_EQ(d.perfilAluminio, 0);
  EXPECT_EQ(d.costadoIzq, 0);
  EXPECT_EQ(d.costadoDer, 0);
  for (int Pagina::*campo :
       {&Pagina::lNormal, &Pagina::lViselada, &Pagina::lMadera, &Pagina::persiana, &Pagina::lColor,
        &Pagina::lOxidoCol, &Pagina::lMelamina, &Pagina::cTraslucido, &Pagina::cTRasDise,
        &Pagina::cTMadera})
    EXPECT_EQ(d.*campo, 0);
}

// The design gives the scope: "Interior" clicked on the bare wardrobe does not keep the
// doors' counts disabled once the doors are laid.
TEST_F(PedidoTest, EachOrderScopeHasItsCaptionAndItsControls) {
  // Each case lists the design to build and the controls expected enabled for that scope.
  struct Alcance {
    const char* caption;
    int puertas;    // doors of the design
    bool ocupado;   // the interior holds something
    bool controles; // profile and door-panel counts
    bool costados;  // side-panel lists
  };
  // Doors with an occupied interior give "Completo", an occupied interior without doors gives
  // "Interior", and doors with an empty interior give "Frente". tipoPedido is 2 in all three, so
  // the caption must come from the design.
  const Alcance alcances[] = {{"Completo", 2, true, true, true},
                              {"Interior", 0, true, false, true},
                              {"Frente", 2, false, true, false}};
  for (const Alcance& a : alcances) {
    SCOPED_TRACE(a.caption);
    // conPuertas adds doors while numPuertas is below the target, so both the doors and their
    // count are cleared before each case.
    doc().puertas.clear();
    doc().numPuertas = 0;
    conArmario();
    conPuertas(a.puertas);
    if (a.ocupado) conInteriorOcupado();
    doc().tipoPedido = 2;
    abrir([&](TexportarCompleto&) {
      EXPECT_EQ(en<QLabel>("PanelArmario")->text(), a.caption);
      EXPECT_TRUE(en<QComboBox>("ACBMadera")->isEnabled());
      EXPECT_TRUE(en<QRadioButton>("RBColor")->isEnabled());
      EXPECT_TRUE(en<QRadioButton>("RBMuestra")->isEnabled());
      EXPECT_EQ(en<QCheckBox>("CBPerfil")->isEnabled(), a.controles);
      EXPECT_EQ(en<QRadioButton>("RBMadera")->isEnabled(), a.controles);
      EXPECT_EQ(en<QRadioButton>("RBAluminio")->isEnabled(), a.controles);
      for (const char* cuenta : kPaneles)
        EXPECT_EQ(en<QLineEdit>(cuenta)->isEnabled(), a.controles) << cuenta;
      EXPECT_EQ(en<QComboBox>("ACBCostadoIzq")->isEnabled(), a.costados);
      EXPECT_EQ(en<QComboBox>("ACBCostadoDer")->isEnabled(), a.costados);
    });
    // The caption is derived each time the form opens, and the stored type is left at 2.
    EXPECT_EQ(doc().tipoPedido, 2) << "opening the form stores no scope";
  }
}

// With order type 3, showing the form clears both side panels, and the clearing is stored even
// though the form is cancelled.
TEST_F(PedidoTest, FrontOnlyOrderClearsTheSidePanelsWhenShownEvenIfCancelled) {
  conArmario();
  conPuertas(2);
  doc().tipoPedido = 3;
  doc().costadoIzq = 2;
  doc().costadoDer = 3;
  abrir([&](TexportarCompleto&) {
    EXPECT_EQ(en<QComboBox>("ACBCostadoIzq")->currentIndex(), 0);
    EXPECT_EQ(en<QComboBox>("ACBCostadoDer")->currentIndex(), 0);
    pulsarEn("ATBCancelConfig");
  });
  EXPECT_EQ(doc().costadoIzq, 0);
  EXPECT_EQ(doc().costadoDer, 0);
}

// The Spanish locale writes 1200.5 as "1200,5". The three sizes map to "AEAncho", "AEAlto" and
// "AEFondo" in that order, and "AECajeado" counts the two cajeados.
TEST_F(PedidoTest, SizesShowTheWardrobeWithTheirUnitAndTheCajeadoCount) {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  conArmario().size = Punto(1200.5, 250, 64);
  doc().cajeados.resize(2);
  abrir([&](TexportarCompleto&) {
    EXPECT_EQ(texto("AEAlto"), "250");
    EXPECT_EQ(texto("AEAncho"), "1200,5");
    EXPECT_EQ(texto("AEFondo"), "64");
    EXPECT_EQ(texto("AECajeado"), "2");
    EXPECT_EQ(en<EditSufijo>("AEAlto")->sufijo(), " cm");
  });
  // The default locale is restored so later tests format numbers with a dot.
  QLocale::setDefault(QLocale::c());
}

TEST_F(PedidoTest, TalliesAddUpTheAccessoriesAndShelvesOfTheWholeTree) {
  // Kind k appears k + 1 times, so every sum names the kinds it adds.
  doc().armario =
      std::make_unique<Armario>(doc(), 200, 250, 64, doc().grosorF, doc().espacioPuertas);
  Hueco& raiz = *doc().armario->rootCompartment;
  // The view is switched to the front before the shelf and division commands act.
  form->VerCambiar(Accion::VerFrontal);
  // The commands act on the compartment a click left selected, with its counters afresh.
  const auto enHueco = [this](Hueco& h, const std::function<void()>& comando) {
    // The command acts on the selected compartment and reads numBalda and numDivision, so both are
    // set back to 1 before each call and the selection is cleared afterwards.
    h.selected = true;
    doc().numBalda = doc().numDivision = 1;
    comando();
    h.selected = false;
  };
  enHueco(raiz, [this] { crearBalda(doc(), *form); });
  ASSERT_FALSE(raiz.isLeaf());
  Hueco& arriba = *raiz.second;
  enHueco(arriba, [this] { crearBalda(doc(), *form); });
  ASSERT_FALSE(arriba.isLeaf());
  // "Tipo" on the upper shelf under the mouse: a pull-out shelf.
  arriba.board->selected = true;
  doc().resaltadoFrontal = 0;
  cambiarTipo(doc(), *form);
  arriba.board->selected = false;
  doc().resaltadoFrontal = -1;
  ASSERT_EQ(arriba.board->shelfType, Cubo::ShelfPullOut);
  Hueco& abajo = *raiz.first;
  // A division splits the lower compartment but is not counted as a shelf, which leaves one normal
  // shelf and one pull-out shelf, the "1" and "1" expected for AENormal and AEExtraible.
  enHueco(abajo, [this] { crearDivision(doc(), *form); }); // not a shelf: not counted
  ASSERT_FALSE(abajo.isLeaf());
  ASSERT_EQ(abajo.board->kind, Cubo::KindDivision);
  Hueco* hojas[] = {abajo.first.get(), abajo.second.get(), arriba.first.get(), arriba.second.get()};
  // Kind k is added k + 1 times, 136 accessories in all, spread over the four leaves by (k + n) %
  // 4, so the tallies must walk the whole tree. For example, AECorbatero's 31 is kind 15's 16 plus
  // kind 14's 15, and AEInoxE's 30 is kind 15's 16 plus kind 13's 14.
  for (int k = 0; k < 16; ++k)
    for (int n = 0; n <= k; ++n) {
      Hueco& h = *hojas[(k + n) % 4];
      Instancia i;
      i.modelIndex = k;
      h.instances.push_back(i);
      h.instanceCount += 1;
    }
  // The old tally of 9 must be recomputed on opening, not shown.
  doc().recuentoA = 9; // stale tallies from an earlier opening
  abrir([&](TexportarCompleto&) {
    const std::pair<const char*, const char*> esperado[] = {
        {"AENormal", "1"},       {"AEExtraible", "1"}, {"AEMadera", "4"}, {"AECristal", "6"},
        {"AEMaderaZ", "8"},      {"AESinFrente", "7"}, {"AEInoxZ", "6"},  {"AEAluminio", "20"},
        {"AEAbatible", "10"},    {"AENormalP", "12"},  {"AEInoxE", "30"}, {"AEPercha", "13"},
        {"AEClasificador", "5"}, {"AECorbatero", "31"}};
    for (const auto& [nombre, valor] : esperado)
      EXPECT_EQ(texto(nombre), valor) << nombre;
  });
}

// A single accessory of kind 15 at the root counts once under AEInoxE and once under AECorbatero,
// and every other tally shows none.
TEST_F(PedidoTest, APullOutTrouserRackWithTieRackCountsUnderBoth) {
  Armario& a = conArmario();
  Instancia i;
  i.modelIndex = 15;
  a.rootCompartment->instances.push_back(i);
  a.rootCompartment->instanceCount = 1;
  abrir([&](TexportarCompleto&) {
    EXPECT_EQ(texto("AEInoxE"), "1");
    EXPECT_EQ(etiquetaDe(en<QLineEdit>("AEInoxE")), "Inox:");
    EXPECT_EQ(texto("AECorbatero"), "1");
    for (const char* nombre :
         {"AENormal", "AEExtraible", "AEMadera", "AECristal", "AEMaderaZ", "AESinFrente", "AEInoxZ",
          "AEAluminio", "AEAbatible", "AENormalP", "AEPercha", "AEClasificador"})
      EXPECT_EQ(texto(nombre), kSinCuenta) << nombre;
  });
}
