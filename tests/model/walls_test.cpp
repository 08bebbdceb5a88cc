// The wall chain: adding points, deleting the selected wall, moving a wall.
#include <gtest/gtest.h>

#include "document/pagina.h"
#include "tests/fake_host.h"

namespace {

// Each test starts from a reset document, so the chain begins empty.
class WallsTest : public ::testing::Test {
protected:
  FakeHost host;
  Pagina doc;

  void SetUp() override { doc.reiniciar(host); }
  // Points are added in order. Each point after the first ends a wall that starts at the point
  // before it.
  void chain(std::initializer_list<MPunto> pts) {
    for (MPunto p : pts)
      doc.anadirPunto(p);
  }
  void expectPoint(int i, int x, int y) {
    EXPECT_EQ(doc.puntos[i].x, x) << "point " << i;
    EXPECT_EQ(doc.puntos[i].y, y) << "point " << i;
  }
};

// Three points give two walls. The wall along +x has angle 0 and normal (0, 0, -1). The wall going
// to +y has angle 270 and normal (1, 0, 0).
TEST_F(WallsTest, ThreeClicksGiveTwoWallsWithAngleLengthAndNormal) {
  chain({{0, 0}, {100, 0}, {100, 100}});
  ASSERT_EQ(doc.numParedes(), 2);
  const MPunto& p1 = doc.puntos[1];
  EXPECT_DOUBLE_EQ(p1.angulo, 0);
  EXPECT_DOUBLE_EQ(p1.longitud, 100);
  EXPECT_EQ(*p1.normal, Punto(0, 0, -1));
  const MPunto& p2 = doc.puntos[2];
  EXPECT_NEAR(p2.angulo, 270, 1e-4);
  EXPECT_DOUBLE_EQ(p2.longitud, 100);
  EXPECT_NEAR(p2.normal->x, 1, 1e-6);
  EXPECT_NEAR(p2.normal->z, 0, 1e-6);
  // Point 0 starts the chain with zero data.
  EXPECT_FALSE(doc.puntos[0].normal);
  EXPECT_EQ(doc.puntos[0].longitud, 0);
}

// Each box is 10 by 250 with depth equal to the wall's length. Its y rotation is the wall's angle
// plus 270, unwrapped, so 0 gives 270 and 270 gives 540.
TEST_F(WallsTest, WallBoxStandsOnItsStartPointTurnedByItsAngle) {
  chain({{0, 0}, {100, 0}, {100, 100}});
  const Pared p1 = doc.paredDe(1);
  EXPECT_EQ(p1.size, Punto(10, 250, 100));
  EXPECT_EQ(p1.position, Punto(0, 0, 0));
  EXPECT_DOUBLE_EQ(p1.rotation.y, 270);
  const Pared p2 = doc.paredDe(2);
  EXPECT_EQ(p2.position, Punto(100, 0, 0));
  EXPECT_NEAR(p2.rotation.y, 540, 1e-4);
}

// Two coincident points still make a wall of length 0, angle 180 and a zero normal, with no
// division failure.
TEST_F(WallsTest, TwoPointsAtOnePlaceMakeAZeroWall) {
  chain({{5, 5}, {5, 5}});
  EXPECT_EQ(doc.puntos[1].longitud, 0);
  EXPECT_EQ(doc.puntos[1].angulo, 180);
  EXPECT_EQ(*doc.puntos[1].normal, Punto());
}

// Removing point 1 joins (0,0) to (100,100): the length is 100√2 ≈ 141.42 and the angle is 315.
// The current point follows the new last point.
TEST_F(WallsTest, DeletingTheFirstSelectedWallMergesItWithTheNext) {
  chain({{0, 0}, {100, 0}, {100, 100}});
  doc.puntos[1].seleccionado = true;
  doc.borrarParedSeleccionada();
  ASSERT_EQ(doc.numPuntos(), 2);
  expectPoint(1, 100, 100);
  EXPECT_NEAR(doc.puntos[1].longitud, 141.421356, 1e-5);
  EXPECT_NEAR(doc.puntos[1].angulo, 315, 1e-4);
  EXPECT_EQ(doc.puntoActual.x, 100);
  EXPECT_EQ(doc.puntoActual.y, 100);
}

TEST_F(WallsTest, DeletingTheLastWallShortensTheChain) {
  chain({{0, 0}, {100, 0}, {100, 100}});
  doc.puntos[2].seleccionado = true;
  doc.borrarParedSeleccionada();
  ASSERT_EQ(doc.numPuntos(), 2);
  EXPECT_EQ(doc.puntoActual.x, 100);
  EXPECT_EQ(doc.puntoActual.y, 0);
}

// Neither an empty chain nor a selection on point 0 changes the number of points.
TEST_F(WallsTest, DeletingWithNothingSelectedOrNoChainDoesNothing) {
  doc.borrarParedSeleccionada();
  EXPECT_EQ(doc.numPuntos(), 0);
  chain({{0, 0}, {100, 0}});
  doc.puntos[0].seleccionado = true; // point 0 carries no wall
  doc.borrarParedSeleccionada();
  EXPECT_EQ(doc.numPuntos(), 2);
}

// A move starts from the positions saved at the press, as the plan's mouse handling does.
void beginMove(Pagina& doc, int k) {
  // moverPared offsets the wall from these saved ends, so each wall's start and end must be saved
  // before the move.
  doc.origenMovido = doc.puntos[k - 1];
  doc.finMovido = doc.puntos[k];
}

// Only the part of the offset along the wall's normal moves it. With normal (0, 0, -1), z = 30
// shifts y by -30, and an x offset shifts nothing.
TEST_F(WallsTest, MovingAWallFollowsItsNormalOnly) {
  struct Case {
    Punto offset;
    int y0, y1;
  } cases[] = {
      {{0, 0, 30}, -30, -30}, // along the normal (0, 0, -1): up the screen
      {{30, 0, 0}, 0, 0},     // across x: the normal has no x part
      {{0, 0, -20}, 20, 20},
  };
  for (const auto& c : cases) {
    // Each case rebuilds the chain, since a move changes the points.
    doc.reiniciar(host);
    chain({{0, 0}, {100, 0}, {100, 100}});
    beginMove(doc, 1);
    doc.desplazamiento = c.offset;
    doc.moverPared(1);
    expectPoint(0, 0, c.y0);
    expectPoint(1, 100, c.y1);
    // The wall after it stretches; the moved wall keeps its own data.
    EXPECT_DOUBLE_EQ(doc.puntos[2].longitud, 100 - c.y1);
    EXPECT_DOUBLE_EQ(doc.puntos[1].longitud, 100);
  }
}

// With signs flipped, z = 40 moves wall 3 from y = 100 to y = 60. Wall 2 then shrinks to 60, and
// wall 1 is left unchanged.
TEST_F(WallsTest, MovingTheLastWallChangesOnlyTheWallBefore) {
  chain({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  const MPunto before1 = doc.puntos[1];
  beginMove(doc, 3);
  doc.desplazamiento = Punto(0, 0, 40); // wall 3 runs at 180: signs flip
  doc.moverPared(3);
  expectPoint(2, 100, 60);
  expectPoint(3, 0, 60);
  EXPECT_EQ(doc.puntos[1].x, before1.x);
  EXPECT_EQ(doc.puntos[1].longitud, before1.longitud);
  EXPECT_DOUBLE_EQ(doc.puntos[2].longitud, 60);
  EXPECT_EQ(doc.puntoActual.y, 60);
}

// Each move restarts from the saved ends, so only the last offset counts: 100 - 5 = 95, not 100 -
// 40.
TEST_F(WallsTest, MovesAlwaysStartFromTheSavedPositions) {
  chain({{0, 0}, {100, 0}, {100, 100}});
  beginMove(doc, 2);
  for (double off : {10.0, 25.0, 5.0}) {
    doc.desplazamiento = Punto(off, 0, 0);
    doc.moverPared(2);
  }
  // Wall 2 runs at 270 with normal (1, 0, 0): x signs flip, the last offset alone counts.
  expectPoint(1, 95, 0);
  expectPoint(2, 95, 100);
}

// On a grid of 25, 12 and 37 drop to the lower multiple while 13 and 38 rise. Both -12 and -13
// give 0, and -30 gives -25. With snapping off, the point is left as it is.
TEST_F(WallsTest, SnapRoundsHalfStepDownAndOnlyWhenOn) {
  const struct {
    MPunto in, out;
  } cases[] = {{{12, 13}, {0, 25}},
               {{37, 38}, {25, 50}},
               {{0, 775}, {0, 775}},
               {{-12, -13}, {0, 0}},
               {{-30, 62}, {-25, 50}}};
  for (const auto& c : cases) {
    MPunto p = c.in;
    doc.ajustarARejilla(p, true);
    EXPECT_EQ(p.x, c.out.x) << c.in.x;
    EXPECT_EQ(p.y, c.out.y) << c.in.y;
  }
  MPunto off{12, 13};
  doc.ajustarARejilla(off, false);
  EXPECT_EQ(off.x, 12);
  EXPECT_EQ(off.y, 13);
}

} // namespace
