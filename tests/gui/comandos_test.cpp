// The design commands in the states they can meet before anything is built.
#include <QAction>
#include <QMessageBox>
#include <QRadioButton>

#include "tests/gui/ventana_fixture.h"
#include "widgets/selector_fecha.h"

namespace {

// Switches the window's view by calling VerCambiar directly, with no button pressed.
void vista(TForm1& f, Accion a) { f.VerCambiar(a); }

// n blank doors, with or without a wardrobe: states the commands must meet safely.
void conPuertas(Pagina& doc, int n) {
  // Clearing first makes n the exact door count rather than adding to doors already there;
  // numPuertas is then set to match the vector.
  doc.puertas.clear();
  for (int i = 0; i < n; ++i)
    doc.puertas.emplace_back();
  doc.numPuertas = n;
}

} // namespace

// With no wall to build against, "Armario" says so and the doors and the order choices of
// the design stay: in an empty room, and in a room whose walls are none of them selected.
TEST_F(VentanaTest, ArmarioWithoutASelectedWallWarnsAndChangesNothing) {
  // `que` labels the trace, `puntos` is how many default points the room gets and `armario`
  // whether a default wardrobe is present.
  struct Caso {
    const char* que;
    int puntos;
    bool armario;
  };
  const Caso casos[] = {{"an empty room", 0, false}, {"walls, none selected", 3, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // assign replaces the points on each pass, so the first case has none and the second has three
    // default points.
    doc().puntos.assign(static_cast<size_t>(c.puntos), MPunto());
    if (c.armario) doc().armario = std::make_unique<Armario>();
    // Kept so the check after the click shows the wardrobe was neither replaced nor removed; it is
    // null in the first case.
    const Armario* armario = doc().armario.get();
    conPuertas(doc(), 2);
    doc().madera = 3;
    doc().lNormal = 4;
    doc().conColor = true;
    QString texto, titulo;
    // The handler reads the message box as it opens and accepts it, so the modal box does not
    // block the button press.
    alAbrirseModal([&](QWidget* w) {
      auto* caja = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(caja, nullptr);
      texto = caja->text();
      titulo = caja->windowTitle();
      caja->accept();
    });
    pulsar("MuebleBoton");
    // The double space between "pared" and "y" is part of the expected text.
    EXPECT_EQ(texto,
              "Es necesario crear una pared  y seleccionarla, antes de crear un armario nuevo");
    EXPECT_EQ(titulo, "Quarvel");
    EXPECT_EQ(doc().armario.get(), armario);
    EXPECT_EQ(doc().puertas.size(), 2u);
    EXPECT_EQ(doc().numPuertas, 2);
    EXPECT_EQ(doc().madera, 3);
    EXPECT_EQ(doc().lNormal, 4);
    EXPECT_TRUE(doc().conColor);
    EXPECT_FALSE(form->accion(Accion::EditarDeshacer)->isEnabled()) << "nothing to undo";
  }
}

TEST_F(VentanaTest, CommandsRaiseTheirCountersOnlyWhereTheyApply) {
  struct Caso {
    const char* nombre;
    std::function<void()> prepara;
    const char* boton;
    std::function<void()> comprueba;
  };
  // In each pair of cases, the case where the command applies expects its counter one higher than
  // the case where it doesn't.
  const Caso casos[] = {
      {"division without a wardrobe", [this] { doc().armario.reset(); }, "DivisionBoton",
       [this] { EXPECT_EQ(doc().numDivision, 1); }},
      {"division with a wardrobe, in any view",
       [this] {
         doc().armario = std::make_unique<Armario>();
         vista(*form, Accion::Ver_3D);
         // A front selection is set here so the check can show that the division command clears
         // it.
         doc().seleccionFrontal = 4;
       },
       "DivisionBoton",
       [this] {
         EXPECT_EQ(doc().numDivision, 2);
         EXPECT_EQ(doc().seleccionFrontal, -1);
       }},
      {"shelf with a wardrobe outside the front view",
       [this] {
         doc().armario = std::make_unique<Armario>();
         vista(*form, Accion::VerSuperior);
       },
       "BaldaBoton", [this] { EXPECT_EQ(doc().numBalda, 1); }},
      {"shelf with a wardrobe in the front view",
       [this] {
         doc().armario = std::make_unique<Armario>();
         vista(*form, Accion::VerFrontal);
       },
       "BaldaBoton", [this] { EXPECT_EQ(doc().numBalda, 2); }},
      {"door rail with no door selected still counts",
       [this] {
         conPuertas(doc(), 2);
         // With no door selected, the door-rail counter still has to reach 2 in the doors view.
         doc().puertaSeleccionada = -1;
         doc().seleccionPuertas = 3;
         vista(*form, Accion::VerPuertas);
       },
       "BaldaBoton",
       [this] {
         EXPECT_EQ(doc().numBaldaPuerta, 2);
         EXPECT_EQ(doc().seleccionPuertas, -1);
       }},
      {"door plus without a wardrobe", [this] { doc().armario.reset(); }, "CrearPuertasBoton",
       [this] { EXPECT_EQ(doc().numPuertas, 0); }},
      {"door plus with a wardrobe", [this] { doc().armario = std::make_unique<Armario>(); },
       "CrearPuertasBoton", [this] { EXPECT_EQ(doc().numPuertas, 1); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case starts from a new design, so a wardrobe, doors or view left by an earlier case
    // cannot leak into the next one.
    form->accion(Accion::ArchivoNuevo)->trigger();
    c.prepara();
    pulsar(c.boton);
    c.comprueba();
  }
}

TEST_F(VentanaTest, RemovingTheLastDoorResetsTheDoorFieldsOfTheOrder) {
  // A single door, so the delete empties the list, and every door field of the order gets a
  // non-default value to show its reset.
  conPuertas(doc(), 1);
  doc().madera = 2;
  doc().conColor = true;
  doc().letraC = 4;
  doc().perfilEsAluminio = true;
  doc().perfilAluminio = 3;
  doc().cTMadera = 6;
  pulsar("BorrarPuertaBoton");
  EXPECT_TRUE(doc().puertas.empty());
  EXPECT_EQ(doc().numPuertas, 0);
  EXPECT_FALSE(doc().conColor);
  EXPECT_EQ(doc().letraC, -1);
  EXPECT_FALSE(doc().perfilEsAluminio);
  EXPECT_EQ(doc().perfilAluminio, 0);
  EXPECT_EQ(doc().cTMadera, 0);
  EXPECT_EQ(doc().madera, 2) << "the wood choice is not a door field";
}

TEST_F(VentanaTest, OrderScopeFollowsTheDesignNotTheClickedRadio) {
  auto* completo = control<QRadioButton>("RBCompleto");
  auto* frente = control<QRadioButton>("RBFrente");
  auto* interior = control<QRadioButton>("RBInterior");

  // Each click below is followed by a check of which radio ends up checked, because the design's
  // state, not the clicked radio, decides it.
  frente->click();
  EXPECT_EQ(doc().tipoPedido, 0) << "without a wardrobe nothing changes";

  doc().armario = std::make_unique<Armario>();
  frente->click();
  EXPECT_TRUE(interior->isChecked());
  EXPECT_EQ(doc().tipoPedido, 2);

  conPuertas(doc(), 2);
  completo->click();
  EXPECT_TRUE(frente->isChecked()) << "doors over an empty interior are a front-only order";
  EXPECT_EQ(doc().tipoPedido, 3);
}

TEST_F(VentanaTest, ChoosingADeliveryDayWritesItShortAndTurnsThePickerBlue) {
  auto* entrega = control<SelectorFecha>("PDPF_Entrega");
  // The day-select slot is called directly, as the picker calls it; the stored and shown text is
  // day, month and two-digit year, without leading zeros.
  form->PDPF_EntregaDaySelect(QDate(2009, 3, 5));
  EXPECT_EQ(doc().fechaEntrega, "5/3/09");
  EXPECT_EQ(entrega->texto(), "5/3/09");
  EXPECT_EQ(entrega->colorFondo(), QColor(0xD6, 0xE7, 0xFF));
}

TEST_F(VentanaTest, OrderFormButtonClearsTheTallies) {
  doc().recuentoA = 3;
  doc().recuentoB = 2;
  // Every tally slot gets a nonzero value, so the loop at the end can see each one cleared.
  doc().recuentos.fill(7);
  // Set before the press because the form opens modal; its cancel button closes it, and the
  // tallies must still be cleared.
  pulsarEnModal("ATBCancelConfig");
  pulsar("ATBconfigArmario");
  EXPECT_EQ(doc().recuentoA, 0);
  EXPECT_EQ(doc().recuentoB, 0);
  for (int n : doc().recuentos)
    EXPECT_EQ(n, 0);
}
