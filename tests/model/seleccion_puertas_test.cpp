// Pick numbers and selection bookkeeping of the door boxes in the doors view.
#include <gtest/gtest.h>

#include <cmath>

#include "base/pases.h"
#include "document/pagina.h"
#include "doors/cubop.h"
#include "tests/fake_host.h"

namespace {

class SeleccionPuertasTest : public ::testing::Test {
protected:
  // Each test starts from a document reset against a fresh fake host, so counters and selection
  // fields set by one test never reach the next.
  void SetUp() override { doc.reiniciar(host); }
  FakeHost host;
  Pagina doc;
};

// Only the kind and door index are set; every other field of the box keeps its default.
BaldaPuerta caja(int kind, int door) {
  BaldaPuerta b;
  b.kind = kind;
  b.doorIndex = door;
  return b;
}

} // namespace

// Every corner lies half a unit from the centre in x. Only corners 4, 5 and 7 carry non-zero
// texture coordinates. Corner 6 is pinned to (0.5, 0.5, 0.5), so the corner order is checked as
// well as the extent.
TEST_F(SeleccionPuertasTest, FreshDoorBoxIsUnsetWithTheFinishOnItsFrontCorners) {
  const CuboP c;
  EXPECT_EQ(c.kind, 7);
  EXPECT_FALSE(c.selected);
  EXPECT_EQ(c.size, Punto());
  const double uv[8][2] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {2, 2}, {0, 2}, {0, 0}, {2, 0}};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(c.corners[i].u, uv[i][0]) << i;
    EXPECT_EQ(c.corners[i].v, uv[i][1]) << i;
    // Only x is checked for every corner; y and z are checked for corner 6 alone.
    EXPECT_EQ(std::abs(c.corners[i].x), 0.5);
  }
  EXPECT_EQ(c.corners[6].x, 0.5);
  EXPECT_EQ(c.corners[6].y, 0.5);
  EXPECT_EQ(c.corners[6].z, 0.5);
}

TEST_F(SeleccionPuertasTest, PickNumbersCountUpInDrawingOrder) {
  BaldaPuerta b = caja(CuboP::KindRail, 0);
  // Each registered pick advances the counter by one and returns it as k, so starting at -1 gives
  // 0, 1, 2, 3.
  doc.contadorPuertas = -1;
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(registerDoorPick(doc, b, SolidPass).k, k);
}

// In the outline pass the selected door shows red on its frame and panel boxes; rails stay
// black, and other doors are black.
TEST_F(SeleccionPuertasTest, OutlineOfTheSelectedDoorIsRedExceptItsRails) {
  // Door 1 is the selected door. Its frame and panel boxes expect red and its rail expects black.
  // Boxes of doors 0 and 2 expect black whatever their kind.
  struct Caso {
    int kind, door;
    ColorPuerta color;
  } casos[] = {
      {CuboP::KindBottomRail, 1, kColorResaltado}, {CuboP::KindTopRail, 1, kColorResaltado},
      {CuboP::KindLeftStile, 1, kColorResaltado},  {CuboP::KindRightStile, 1, kColorResaltado},
      {CuboP::KindPanelBox, 1, kColorResaltado},   {CuboP::KindRail, 1, kColorNegro},
      {CuboP::KindBottomRail, 0, kColorNegro},     {CuboP::KindPanelBox, 2, kColorNegro},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " door " << c.door);
    doc.puertaSeleccionada = 1;
    doc.resaltadoPuertas = 0; // hovering does not colour outlines
    // Resetting the counter makes each case the first pick, number 0, which no hover value
    // matches.
    doc.contadorPuertas = -1;
    BaldaPuerta b = caja(c.kind, c.door);
    EXPECT_EQ(registerDoorPick(doc, b, OutlinePass).color, c.color);
  }
}

TEST_F(SeleccionPuertasTest, SolidColoursAreWhitePanelsBrownFrameAndRedUnderTheMouse) {
  struct Caso {
    int kind;
    bool hover;
    ColorPuerta color;
  } casos[] = {{CuboP::KindPanelBox, false, kColorPanel},
               {CuboP::KindRail, false, kColorMarco},
               {CuboP::KindLeftStile, false, kColorMarco},
               {CuboP::KindPanelBox, true, kColorResaltado},
               {CuboP::KindTopRail, true, kColorResaltado}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.kind);
    doc.contadorPuertas = -1;
    // The counter starts at -1, so the box registered next gets pick number 0. A hover of 0 points
    // at it and -1 points at no box.
    doc.resaltadoPuertas = c.hover ? 0 : -1;
    BaldaPuerta b = caja(c.kind, 0);
    EXPECT_EQ(registerDoorPick(doc, b, SolidPass).color, c.color);
  }
}

// The click is on pick 1. The first call gives `otra` pick 0, so it loses its selection. The panel
// of door 2 gets pick 1, so it takes the selection, and the split counters restart at 1.
TEST_F(SeleccionPuertasTest, ClickedPanelBoxSelectsItsDoorAndRestartsTheSplitCount) {
  doc.numBaldaPuerta = 4;
  doc.numDivision = 3;
  doc.seleccionEsHueco = false;
  doc.seleccionPuertas = 1;
  doc.contadorPuertas = -1;
  BaldaPuerta otra = caja(CuboP::KindPanelBox, 0), panel = caja(CuboP::KindPanelBox, 2);
  otra.selected = true;
  registerDoorPick(doc, otra, SolidPass);
  registerDoorPick(doc, panel, SolidPass);
  EXPECT_FALSE(otra.selected);
  EXPECT_TRUE(panel.selected);
  EXPECT_EQ(doc.puertaSeleccionada, 2);
  EXPECT_EQ(doc.numBaldaPuerta, 1);
  EXPECT_EQ(doc.numDivision, 1);
  EXPECT_TRUE(doc.seleccionEsHueco);
}

// A clicked rail selects its box and door but is not a compartment selection: seleccionEsHueco
// stays false and numBaldaPuerta keeps 4.
TEST_F(SeleccionPuertasTest, ClickedRailIsNoPanelSelection) {
  doc.numBaldaPuerta = 4;
  doc.seleccionPuertas = 0;
  doc.contadorPuertas = -1;
  BaldaPuerta riel = caja(CuboP::KindRail, 1);
  registerDoorPick(doc, riel, SolidPass);
  EXPECT_TRUE(riel.selected);
  EXPECT_FALSE(doc.seleccionEsHueco);
  EXPECT_EQ(doc.numBaldaPuerta, 4);
  EXPECT_EQ(doc.puertaSeleccionada, 1);
}

// The outline pass leaves the flag set. On the reset document, a following DoorPickPass call
// clears it.
TEST_F(SeleccionPuertasTest, OutlinePassKeepsTheSelectionFlags) {
  doc.contadorPuertas = -1;
  BaldaPuerta b = caja(CuboP::KindPanelBox, 0);
  b.selected = true;
  registerDoorPick(doc, b, OutlinePass);
  EXPECT_TRUE(b.selected);
  registerDoorPick(doc, b, DoorPickPass);
  EXPECT_FALSE(b.selected);
}

// The hover on pick 0 hands the rail the selection. The click number 5 is set to -1, so no later
// box can take the selection through it.
TEST_F(SeleccionPuertasTest, HoveredRailTakesTheSelectionFromAClickedBox) {
  doc.seleccionPuertas = 5;
  doc.resaltadoPuertas = 0;
  doc.contadorPuertas = -1;
  BaldaPuerta riel = caja(CuboP::KindRail, 3);
  registerDoorPick(doc, riel, SolidPass);
  EXPECT_TRUE(riel.selected);
  EXPECT_EQ(doc.puertaSeleccionada, 3);
  EXPECT_EQ(doc.seleccionPuertas, -1);
}

// Hover alone colours a panel but does not select it; puertaSeleccionada keeps its reset value of
// -1.
TEST_F(SeleccionPuertasTest, HoveredPanelIsRedButNotSelected) {
  doc.resaltadoPuertas = 0;
  doc.contadorPuertas = -1;
  BaldaPuerta panel = caja(CuboP::KindPanelBox, 3);
  registerDoorPick(doc, panel, SolidPass);
  EXPECT_FALSE(panel.selected);
  EXPECT_EQ(doc.puertaSeleccionada, -1);
}

// A drag on pick 0 selects the box even when it is a rail, and marks the selection as a
// compartment. A clicked rail does neither of these.
TEST_F(SeleccionPuertasTest, DraggedBoxIsSelectedAsAPanelMove) {
  doc.movidoFrontal = 0;
  doc.seleccionEsHueco = false;
  doc.contadorPuertas = -1;
  BaldaPuerta riel = caja(CuboP::KindRail, 0);
  registerDoorPick(doc, riel, SolidPass);
  EXPECT_TRUE(riel.selected);
  EXPECT_TRUE(doc.seleccionEsHueco);
}
