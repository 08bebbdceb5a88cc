// The wardrobe commands driven through the real window: "Armario" on a selected wall, then
// in the front view clicks on compartments and boards with "Division", "Balda", "Tipo" and
// "Borrar"; clicks that select an item and a second click that lets it go, in the front and
// doors views.
#include <functional>

#include "doors/huecop.h"
#include "tests/gui/frontal_fixture.h"

namespace {

using ArmarioComandosTest = FrontalVentanaTest;

TEST_F(ArmarioComandosTest, ArmarioNeedsAWallAndBuildsOnTheSelectedOne) {
  aceptarModal(); // the message that asks for a selected wall
  pulsar("MuebleBoton");
  EXPECT_FALSE(doc().armario); // no wall selected: nothing built
  doc().puntos[1].seleccionado = true;
  pulsar("MuebleBoton");
  ASSERT_TRUE(doc().armario);
  EXPECT_EQ(doc().armario->size, Punto(300, 250, 64));
  EXPECT_EQ(doc().armario->position, Punto(100, 0, 100));
  EXPECT_FALSE(doc().puntos[1].seleccionado);
  EXPECT_EQ(doc().resaltadoPlano, -1);
}

TEST_F(ArmarioComandosTest, FrontViewClicksDivideShelveRetypeAndDelete) {
  doc().puntos[1].seleccionado = true;
  pulsar("MuebleBoton");
  pulsar("FrontalBoton");
  pulsar("SeleccionarBoton");

  clic(150, 120); // the root compartment
  ASSERT_NE(doc().seleccionFrontal, -1);
  pulsar("DivisionBoton");
  pulsar("DivisionBoton");
  ASSERT_FALSE(raiz().isLeaf());
  // Three parts: a left one, then the right part split again.
  ASSERT_FALSE(raiz().second->isLeaf());
  const double w = (296 - 2 * 2) / 3.0;
  EXPECT_NEAR(raiz().first->size.x, w, 1e-9);
  EXPECT_NEAR(raiz().second->first->size.x, w, 1e-9);

  // The middle part, three shelves.
  const double medio = 2 + w + 2 + w / 2;
  clic(medio, 120);
  for (int i = 0; i < 3; ++i)
    pulsar("BaldaBoton");
  Hueco& centro = *raiz().second->first;
  ASSERT_FALSE(centro.isLeaf());
  EXPECT_EQ(centro.board->kind, 0);

  // The lowest shelf: select it and make it a pull-out shelf.
  const double y = centro.board->position.y + 1;
  clic(medio, y);
  EXPECT_TRUE(centro.board->selected);
  form->HerramientasC_TipoExecute();
  EXPECT_EQ(centro.board->shelfType, 15);

  // The first division goes with everything beside it.
  clic(2 + w + 1, 120);
  ASSERT_TRUE(raiz().board->selected);
  pulsar("BorrarBoton");
  EXPECT_TRUE(raiz().isLeaf());
}

TEST_F(ArmarioComandosTest, AClickOnAHighShelfPicksThatShelf) {
  doc().puntos[1].seleccionado = true;
  pulsar("MuebleBoton");
  pulsar("FrontalBoton");
  pulsar("SeleccionarBoton");
  clic(150, 120);
  doc().numBalda = 9; // the next "Balda" asks for ten parts
  pulsar("BaldaBoton");
  // Nine shelves 22 cm apart: the highest lies at y 220 to 222.
  const Hueco* h = &raiz();
  for (int i = 0; i < 8; ++i)
    h = h->second.get();
  ASSERT_NE(h->board, nullptr);
  ASSERT_NEAR(h->board->position.y, 220, 1e-9);
  clic(150, 221);
  EXPECT_TRUE(h->board->selected);
}

class SegundoClicTest;

// An item of the front or doors view that a click selects, and the command that acts on it.
struct Seleccionable {
  const char* nombre;
  // Builds the item with the real commands and shows its view; returns where it is drawn.
  std::function<QPoint(SegundoClicTest&)> preparar;
  // The item's flag, as the last paint left it.
  std::function<bool(SegundoClicTest&)> seleccionado;
  const char* comando; // the button that acts on the selected item
  // Whether the command acted on the item.
  std::function<bool(SegundoClicTest&)> actuo;
};

void PrintTo(const Seleccionable& s, std::ostream* os) { *os << s.nombre; }

class SegundoClicTest : public FrontalVentanaTest,
                        public ::testing::WithParamInterface<Seleccionable> {
public:
  // What the table's steps use.
  using FrontalVentanaTest::armarioEnFrontal;
  using FrontalVentanaTest::clic;
  using FrontalVentanaTest::doc;
  using FrontalVentanaTest::mover;
  using FrontalVentanaTest::pixel;
  using FrontalVentanaTest::pixelPuerta;
  using FrontalVentanaTest::pulsar;
  using FrontalVentanaTest::raiz;
  using FrontalVentanaTest::vista;
  bool seleccionar() const { return form->tag(Accion::HerramientasSeleccionar) != 0; }
};

const Seleccionable kSeleccionables[] = {
    {"Compartment",
     [](SegundoClicTest& t) {
       t.armarioEnFrontal();
       return t.pixel(150, 120);
     },
     [](SegundoClicTest& t) { return t.raiz().selected; }, "DivisionBoton",
     [](SegundoClicTest& t) { return !t.raiz().isLeaf(); }},
    {"DoorPanel",
     [](SegundoClicTest& t) {
       t.armarioEnFrontal();
       t.pulsar("CrearPuertasBoton");
       EXPECT_EQ(t.doc().puertas.size(), 1u);
       t.pulsar("PuertasBoton");
       EXPECT_TRUE(t.seleccionar()) << "the select tool stays on in the doors view";
       const HuecoP& panel = *t.doc().puertas[0].rootPanel;
       return t.pixelPuerta(panel.position.x + panel.size.x / 2,
                            panel.position.y + panel.size.y / 2);
     },
     [](SegundoClicTest& t) { return t.doc().puertas[0].rootPanel->selected; }, "BaldaBoton",
     [](SegundoClicTest& t) { return t.doc().puertas[0].rootPanel->isSplit(); }},
};

// With the select tool a click on an item selects it and a second click on the same spot
// lets it go: the command that follows finds nothing to act on. A third click selects it
// again, and then the command acts.
TEST_P(SegundoClicTest, ASecondClickOnTheSelectedItemDeselectsIt) {
  const Seleccionable& s = GetParam();
  const QPoint p = s.preparar(*this);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_FALSE(s.seleccionado(*this));

  clic(p);
  EXPECT_TRUE(s.seleccionado(*this)) << "the first click selects";
  clic(p);
  EXPECT_FALSE(s.seleccionado(*this)) << "the second click lets go";
  pulsar(s.comando);
  EXPECT_FALSE(s.actuo(*this)) << s.comando << " acted on an item no longer selected";

  clic(p);
  EXPECT_TRUE(s.seleccionado(*this)) << "the third click selects again";
  pulsar(s.comando);
  EXPECT_TRUE(s.actuo(*this)) << s.comando << " on the selected item";
}

// A double click is a click, then a double-click event standing for a second press: the
// first press selects the item and the second lets it go, as two clicks do.
TEST_P(SegundoClicTest, TheSecondPressOfADoubleClickTogglesTheSelectionBack) {
  const Seleccionable& s = GetParam();
  const QPoint p = s.preparar(*this);
  ASSERT_FALSE(HasFatalFailure());

  clic(p);
  ASSERT_TRUE(s.seleccionado(*this));
  clic(p);
  ASSERT_FALSE(s.seleccionado(*this));

  mover(p);
  QTest::mouseClick(vista(), Qt::LeftButton, Qt::NoModifier, p);
  QTest::mouseDClick(vista(), Qt::LeftButton, Qt::NoModifier, p);
  QTest::mouseRelease(vista(), Qt::LeftButton, Qt::NoModifier, p);
  mover(p + QPoint(1, 0));
  EXPECT_FALSE(s.seleccionado(*this)) << "selected by the first press, let go by the second";
  clic(p);
  EXPECT_TRUE(s.seleccionado(*this)) << "the next click selects again";
}

// A board is selected by the mouse: once a board has been clicked (no compartment holds the
// selection), the board under the mouse is the selected one, a second click on it included,
// and "Borrar" removes it. A click on a compartment gives the selection back to compartments.
TEST_F(ArmarioComandosTest, AClickedBoardStaysSelectedUnderTheMouseUntilACompartmentIsClicked) {
  armarioEnFrontal();
  clic(150, 120);
  pulsar("BaldaBoton");
  ASSERT_NEAR(raiz().board->position.y, 124, 1e-9);
  const QPoint tabla = pixel(150, 125);

  clic(tabla);
  EXPECT_TRUE(raiz().board->selected);
  clic(tabla);
  EXPECT_TRUE(raiz().board->selected) << "a second click keeps it while the mouse is over it";

  clic(150, 60); // the lower compartment
  EXPECT_FALSE(raiz().board->selected);
  EXPECT_TRUE(raiz().first->selected);
  pulsar("BorrarBoton");
  EXPECT_FALSE(raiz().isLeaf()) << "Borrar with a compartment selected keeps the shelf";

  clic(tabla);
  pulsar("BorrarBoton");
  EXPECT_TRUE(raiz().isLeaf()) << "Borrar removes the board under the mouse";
}

INSTANTIATE_TEST_SUITE_P(FrontalYPuertas, SegundoClicTest, ::testing::ValuesIn(kSeleccionables),
                         [](const ::testing::TestParamInfo<Seleccionable>& i) {
                           return std::string(i.param.nombre);
                         });

} // namespace
