// The wardrobe carcass: boxes from the construction defaults, and creation against a wall.
#include <gtest/gtest.h>

#include "document/pagina.h"
#include "tests/fake_host.h"
#include "wardrobe/armario.h"

namespace {

// Each test starts from a document reset against the fake host; the tests rely on that reset
// giving height 250, depth 64, back thickness 2 and door space 8.
class ArmarioTest : public ::testing::Test {
protected:
  FakeHost host;
  Pagina doc;
  void SetUp() override { doc.reiniciar(host); }

  // A chain of walls through the given plan points.
  void paredes(std::initializer_list<MPunto> puntos) {
    // Points are appended in order, so point i (from 1 on) ends the wall that starts at point i -
    // 1.
    for (MPunto p : puntos)
      doc.anadirPunto(p);
  }
};

// Checks a box's kind, size and position exactly, and that everything else is still as built:
// unselected, a plain shelf, no rotation.
void esperaCaja(const Cubo& c, int kind, Punto size, Punto position) {
  EXPECT_EQ(c.kind, kind);
  EXPECT_DOUBLE_EQ(c.size.x, size.x);
  EXPECT_DOUBLE_EQ(c.size.y, size.y);
  EXPECT_DOUBLE_EQ(c.size.z, size.z);
  EXPECT_DOUBLE_EQ(c.position.x, position.x);
  EXPECT_DOUBLE_EQ(c.position.y, position.y);
  EXPECT_DOUBLE_EQ(c.position.z, position.z);
  EXPECT_FALSE(c.selected);
  EXPECT_EQ(c.shelfType, Cubo::ShelfPlain);
  EXPECT_EQ(c.rotation, Punto());
}

// Every carcass value follows from the defaults at construction; a wrong one shows as a gap
// or an overlap between the pieces and the interior.
TEST_F(ArmarioTest, CarcassAndRootCompartmentFollowTheDefaults) {
  // t is the side thickness expected, which follows the shelf thickness; alto is the carcass
  // height once the moulding is taken off the document height.
  struct Caso {
    const char* nombre;
    double espesorBalda, moldura;
    double alto, t;
  } casos[] = {{"defaults", 2.0, 0, 250, 2.0},
               {"shelves 2,4", 2.4, 0, 250, 2.4},
               {"moulding 20", 2.0, 20, 230, 2.0}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    doc.espesorBalda = caso.espesorBalda;
    doc.moldura = static_cast<int>(caso.moldura);
    const double H = doc.altura - doc.moldura;
    ASSERT_DOUBLE_EQ(H, caso.alto);
    // 250 - 11 gives an interior of 239.
    const double t = caso.t, I = H - 11; // interior height: less plinth 6 and top 5
    // The document's depth, back thickness and door space are passed the way the window builds a
    // wardrobe.
    Armario a(doc, 300, H, doc.profundidad, doc.grosorF, doc.espacioPuertas);

    EXPECT_EQ(a.size, Punto(300, H, 64));
    EXPECT_EQ(a.position, Punto());
    EXPECT_EQ(a.rotation, Punto());
    EXPECT_DOUBLE_EQ(a.backThickness, 2);
    EXPECT_DOUBLE_EQ(a.doorSpace, 8);
    esperaCaja(a.plinth, Cubo::KindPlinth, Punto(300, 6, 64), Punto(0, 0, 0));
    esperaCaja(a.topPanel, Cubo::KindTopPanel, Punto(300, 5, 64), Punto(0, H - 5, 0));
    esperaCaja(a.leftSide, Cubo::KindLeftSide, Punto(t, I, 64), Punto(0, 6, 0));
    // The right side sits flush with the outer edge: at 297.6 when t is 2.4.
    esperaCaja(a.rightSide, Cubo::KindRightSide, Punto(t, I, 64), Punto(300 - t, 6, 0));

    const Hueco& r = *a.rootCompartment;
    EXPECT_EQ(r.kind, Hueco::KindCompartment);
    EXPECT_FALSE(r.selected);
    EXPECT_TRUE(r.isLeaf());
    EXPECT_FALSE(r.first);
    EXPECT_FALSE(r.second);
    EXPECT_TRUE(r.instances.empty());
    // The interior width is the outer width less both sides: 296 for t = 2, and 295.2 for t = 2.4.
    EXPECT_DOUBLE_EQ(r.size.x, 300 - 2 * t);
    EXPECT_DOUBLE_EQ(r.size.y, I);
    // 64 deep, less a back of 2 and a door space of 8, gives 54.
    EXPECT_DOUBLE_EQ(r.size.z, 54);
    EXPECT_DOUBLE_EQ(r.position.x, t);
    EXPECT_DOUBLE_EQ(r.position.y, 6);
    EXPECT_DOUBLE_EQ(r.position.z, 2);
    EXPECT_DOUBLE_EQ(r.height, I);
    ASSERT_TRUE(r.box);
    // The compartment box is a slab as thick as the back, lying at z 0 behind the interior.
    esperaCaja(*r.box, Cubo::KindCompartmentBox, Punto(300 - 2 * t, I, 2), Punto(t, 6, 0));
  }
}

TEST_F(ArmarioTest, DefaultsOfTheDocumentAtConstructionNotLaterChangesShapeTheCarcass) {
  doc.zocalo = 10;
  doc.altillo = 8;
  doc.grosorF = 3;
  doc.espacioPuertas = 12;
  Armario a(doc, 200, 240, 70, 3, 12);
  doc.zocalo = 6; // a later change of the defaults leaves a built wardrobe alone
  EXPECT_DOUBLE_EQ(a.plinth.size.y, 10);
  // The top panel starts at 240 less the top height of 8, so 232; the sides fill 240 - 10 - 8 =
  // 222 between the plinth and the top.
  EXPECT_DOUBLE_EQ(a.topPanel.position.y, 232);
  EXPECT_DOUBLE_EQ(a.leftSide.size.y, 222);
  // Depth 70 less back 3 and door space 12, starting behind the back panel.
  EXPECT_DOUBLE_EQ(a.rootCompartment->size.z, 55);
  EXPECT_DOUBLE_EQ(a.rootCompartment->position.z, 3);
  // The compartment box's depth follows the back thickness: 3 here.
  EXPECT_DOUBLE_EQ(a.rootCompartment->box->size.z, 3);
}

TEST_F(ArmarioTest, ShortWallStillBuildsAWardrobeWithANegativeInterior) {
  Armario a(doc, 3, 250, 64, 2, 8);
  // 3 - 2 * 2 = -1: the width is not clamped at zero.
  EXPECT_DOUBLE_EQ(a.rootCompartment->size.x, -1);
  EXPECT_DOUBLE_EQ(a.rootCompartment->box->size.x, -1);
}

// The wall runs from (100, 50) towards -y, which sets the wardrobe's start and a 90 degree turn
// about y; the plan y becomes the wardrobe's z.
TEST_F(ArmarioTest, WallGivesWidthRoundedHalfToEvenAndItsStartAndAngle) {
  paredes({MPunto(100, 50), MPunto(100, -250)});
  struct Caso {
    double longitud, ancho;
  } casos[] = {{299.5, 300}, {300.5, 300}, {301.5, 302}, {300.4, 300}, {300.6, 301}, {300, 300}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.longitud);
    // The width comes from the wall's stored length, not from the distance between its points.
    doc.puntos[1].longitud = caso.longitud;
    const auto a = armarioDePared(doc, 1);
    ASSERT_TRUE(a);
    EXPECT_DOUBLE_EQ(a->size.x, caso.ancho);
    EXPECT_DOUBLE_EQ(a->size.y, 250);
    EXPECT_DOUBLE_EQ(a->size.z, 64);
    EXPECT_EQ(a->position, Punto(100, 0, 50));
    EXPECT_EQ(a->rotation, Punto(0, 90, 0));
  }
}

TEST_F(ArmarioTest, WallHeightLessMouldingAndTheDocumentDepthsGoIntoTheWardrobe) {
  paredes({MPunto(0, 0), MPunto(250, 0)});
  doc.moldura = 20;
  doc.profundidad = 60;
  doc.grosorF = 1.5;
  doc.espacioPuertas = 10;
  const auto a = armarioDePared(doc, 1);
  ASSERT_TRUE(a);
  // 250 less a moulding of 20 gives a height of 230.
  EXPECT_EQ(a->size, Punto(250, 230, 60));
  EXPECT_DOUBLE_EQ(a->backThickness, 1.5);
  EXPECT_DOUBLE_EQ(a->doorSpace, 10);
  EXPECT_EQ(a->rotation, Punto(0, 0, 0));
}

TEST_F(ArmarioTest, NoWallNoWardrobe) {
  EXPECT_FALSE(armarioDePared(doc, 1));
  paredes({MPunto(0, 0), MPunto(250, 0)});
  // With two points, only index 1 names a wall.
  EXPECT_FALSE(armarioDePared(doc, 0)); // point 0 ends no wall
  EXPECT_FALSE(armarioDePared(doc, 2));
}

TEST_F(ArmarioTest, TwoSelectedWallsLeaveTheWardrobeOfTheLaterOneAndClearTheMarks) {
  paredes({MPunto(0, 0), MPunto(300, 0), MPunto(300, 200), MPunto(0, 200)});
  doc.puntos[1].seleccionado = true;
  doc.puntos[3].seleccionado = true;
  EXPECT_TRUE(armarioDeParedesSeleccionadas(doc));
  ASSERT_TRUE(doc.armario);
  EXPECT_DOUBLE_EQ(doc.armario->size.x, 300);
  // Point 2 is (300, 200) on the plan, so the wardrobe starts at x 300 and z 200.
  EXPECT_EQ(doc.armario->position, Punto(300, 0, 200)); // wall 3 starts at point 2
  EXPECT_EQ(doc.armario->rotation, Punto(0, 180, 0));
  for (const MPunto& p : doc.puntos)
    EXPECT_FALSE(p.seleccionado);
}

TEST_F(ArmarioTest, NoSelectedWallKeepsTheWardrobe) {
  paredes({MPunto(0, 0), MPunto(300, 0)});
  doc.puntos[1].seleccionado = true;
  armarioDeParedesSeleccionadas(doc);
  const Armario* antes = doc.armario.get();
  ASSERT_TRUE(antes);
  // The first call has already cleared the marks, so this call finds no wall and leaves the
  // wardrobe in place.
  EXPECT_FALSE(armarioDeParedesSeleccionadas(doc));
  EXPECT_EQ(doc.armario.get(), antes);
}

} // namespace
