// Boxes: construction and the pick and selection bookkeeping of the front view.
#include <gtest/gtest.h>

#include "base/pases.h"
#include "document/pagina.h"
#include "room/pared.h"
#include "tests/fake_host.h"
#include "wardrobe/cubo.h"

namespace {

// Each test starts from a fresh FakeHost and a Pagina reset against it. Tests then set only the
// front-view counters and marks they need before calling anotarPick.
class CuboTest : public ::testing::Test {
protected:
  void SetUp() override { doc.reiniciar(host); }
  FakeHost host;
  Pagina doc;
};

// Starts from a default box and changes only kind, so every other field keeps the defaults checked
// in the first test.
Cubo deTipo(int kind) {
  Cubo c;
  c.kind = kind;
  return c;
}

// These are the pick colours the cases expect: madera for shelves and sides, gris for compartment
// boxes, rojo for the hovered box, negro in the outline pass, and impresion for a shelf when the
// print page is 1.
constexpr ColorRGBA madera{0.69f, 0.41f, 0.22f, 1}, gris{0.85f, 0.85f, 0.85f, 1}, rojo{1, 0, 0, 1},
    negro{0, 0, 0, 1}, impresion{0.9f, 0.8f, 0.22f, 1};

} // namespace

TEST_F(CuboTest, FreshBoxIsUnsetPlainShelfOfZeroSizeOnTheUnitCube) {
  const Cubo c;
  EXPECT_EQ(c.kind, 7);
  EXPECT_EQ(c.shelfType, 14);
  EXPECT_FALSE(c.selected);
  EXPECT_EQ(c.size, Punto());
  EXPECT_EQ(c.position, Punto());
  EXPECT_EQ(c.rotation, Punto());
  // The corners form the unit cube centred on the origin. The first four lie at z -0.5 and the
  // last four at z +0.5, each ring running (-,-), (+,-), (+,+), (-,+) in x and y.
  const Punto esperadas[8] = {{-.5, -.5, -.5}, {.5, -.5, -.5}, {.5, .5, -.5}, {-.5, .5, -.5},
                              {-.5, -.5, .5},  {.5, -.5, .5},  {.5, .5, .5},  {-.5, .5, .5}};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(c.corners[i], esperadas[i]) << i;
  // Walls and boards are boxes and add nothing.
  static_assert(sizeof(Pared) == sizeof(Cubo));
  static_assert(sizeof(Balda) == sizeof(Cubo));
}

TEST_F(CuboTest, PickNumbersRunInDrawingOrderFromZero) {
  Cubo a, b, c;
  // Starting the counter at -1 makes each anotarPick add one and return it as k. Three calls give
  // 0, 1 and 2 and leave the counter at 2.
  doc.contadorFrontal = -1;
  EXPECT_EQ(a.anotarPick(doc, SolidPass, host.printPage()).k, 0);
  EXPECT_EQ(b.anotarPick(doc, SolidPass, host.printPage()).k, 1);
  EXPECT_EQ(c.anotarPick(doc, SolidPass, host.printPage()).k, 2);
  EXPECT_EQ(doc.contadorFrontal, 2);
}

TEST_F(CuboTest, ClickedCompartmentRestartsSplitCountersAndHoldsTheSelection) {
  Cubo hueco = deTipo(Cubo::KindCompartmentBox);
  // Setting the split counters to 4 and 3 lets the test see them restart at 1. seleccionFrontal 0
  // equals the first pick number, so this box is the clicked one.
  doc.numBalda = 4;
  doc.numDivision = 3;
  doc.seleccionEsHueco = false;
  doc.seleccionFrontal = 0;
  doc.contadorFrontal = -1;
  hueco.anotarPick(doc, SolidPass, host.printPage());
  EXPECT_TRUE(hueco.selected);
  EXPECT_EQ(doc.numBalda, 1);
  EXPECT_EQ(doc.numDivision, 1);
  EXPECT_TRUE(doc.seleccionEsHueco);
}

TEST_F(CuboTest, ClickedBoardMakesTheSelectionABoardAndOthersLoseTheirFlag) {
  Cubo balda = deTipo(Cubo::KindShelf), otra = deTipo(Cubo::KindShelf);
  otra.selected = true;
  // balda takes pick number 0 and matches the selection. otra takes 1, so its earlier selected
  // flag is cleared, and this happens even in the outline pass.
  doc.seleccionFrontal = 0;
  doc.contadorFrontal = -1;
  balda.anotarPick(doc, OutlinePass, host.printPage());
  otra.anotarPick(doc, OutlinePass, host.printPage());
  EXPECT_TRUE(balda.selected);
  EXPECT_FALSE(otra.selected);
  EXPECT_FALSE(doc.seleccionEsHueco);
}

// A board under the mouse takes the selection only while no compartment holds it.
TEST_F(CuboTest, HoveredBoardTakesSelectionUnlessACompartmentIsSelected) {
  struct Caso {
    int kind;
    bool seleccionEsHueco;
    bool seleccionada;
    int seleccionFrontalDespues;
  } casos[] = {
      {Cubo::KindShelf, false, true, -1},    {Cubo::KindDivision, false, true, -1},
      {Cubo::KindShelf, true, false, 5},     {Cubo::KindDivision, true, false, 5},
      {Cubo::KindLeftSide, false, false, 5}, {Cubo::KindCompartmentBox, false, false, 5},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(::testing::Message()
                 << "kind " << caso.kind << " hueco " << caso.seleccionEsHueco);
    Cubo c = deTipo(caso.kind);
    doc.seleccionEsHueco = caso.seleccionEsHueco;
    // The selection stays at 5, another box's number. resaltadoFrontal 0 is the number this box
    // will take, so it is hovered and drawn red. A hovered shelf or division takes the selection,
    // dropping seleccionFrontal to -1, only while seleccionEsHueco is false.
    doc.seleccionFrontal = 5;
    doc.resaltadoFrontal = 0;
    doc.contadorFrontal = -1;
    const Cubo::Pick p = c.anotarPick(doc, SolidPass, host.printPage());
    EXPECT_EQ(p.color, rojo);
    EXPECT_EQ(c.selected, caso.seleccionada);
    EXPECT_EQ(doc.seleccionFrontal, caso.seleccionFrontalDespues);
  }
}

TEST_F(CuboTest, DraggedBoxIsSelectedAndMarksTheSelectionAsCompartment) {
  Cubo c = deTipo(Cubo::KindShelf);
  // movidoFrontal 0 matches the first pick number, so the box counts as dragged. Even a shelf then
  // marks the selection as a compartment.
  doc.movidoFrontal = 0;
  doc.seleccionEsHueco = false;
  doc.contadorFrontal = -1;
  c.anotarPick(doc, SolidPass, host.printPage());
  EXPECT_TRUE(c.selected);
  EXPECT_TRUE(doc.seleccionEsHueco);
}

TEST_F(CuboTest, ColourFollowsHoverKindPrintPageAndPass) {
  struct Caso {
    const char* nombre;
    int kind;
    bool bajoRaton;
    int pagina;
    int modo;
    ColorRGBA color;
  } casos[] = {
      {"madera", Cubo::KindShelf, false, 0, SolidPass, madera},
      {"costado", Cubo::KindLeftSide, false, 0, SelectPass, madera},
      {"hueco", Cubo::KindCompartmentBox, false, 0, SolidPass, gris},
      {"hueco al imprimir", Cubo::KindCompartmentBox, false, 1, SolidPass, gris},
      {"pagina 1", Cubo::KindShelf, false, 1, SolidPass, impresion},
      {"pagina 2", Cubo::KindShelf, false, 2, SolidPass, madera},
      {"bajo el raton", Cubo::KindCompartmentBox, true, 0, SolidPass, rojo},
      {"contorno", Cubo::KindShelf, false, 0, OutlinePass, negro},
      {"contorno bajo el raton", Cubo::KindShelf, true, 0, OutlinePass, negro},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Cubo c = deTipo(caso.kind);
    // host.page feeds printPage(). The "pagina 1" and "pagina 2" cases show only page 1 switching
    // a shelf to the print colour, while a compartment stays gris there. bajoRaton sets
    // resaltadoFrontal to 0, the pick number this box gets, or to -1 for no hover.
    host.page = caso.pagina;
    doc.resaltadoFrontal = caso.bajoRaton ? 0 : -1;
    doc.contadorFrontal = -1;
    EXPECT_EQ(c.anotarPick(doc, caso.modo, host.printPage()).color, caso.color);
  }
}
