// Plan geometry: angles, normals, distances, side tests and intersections.
#include <gtest/gtest.h>

#include <cmath>

#include "base/geometria.h"

namespace {

struct AnguloCase {
  MPunto a, b;
  double grados;
};

// Plan y grows downwards, so 90 points up the screen and 270 down; a = b reads as 180.
TEST(Geometria, AnguloIsCounterClockwiseOnScreenFromPlusX) {
  const AnguloCase cases[] = {
      {{0, 0}, {10, 0}, 0},     {{0, 0}, {0, -10}, 90},  {{0, 0}, {-10, 0}, 180},
      {{0, 0}, {0, 10}, 270},   {{5, 5}, {5, 5}, 180},   {{0, 0}, {10, -10}, 45},
      {{0, 0}, {-10, 10}, 225}, {{0, 0}, {10, 10}, 315},
  };
  for (const auto& c : cases) {
    // Every result falls in [0, 360). Since screen-up is negative y, (0,0) to (10,-10) reads 45.
    const double r = angulo(c.a, c.b);
    EXPECT_NEAR(r, c.grados, 1e-4) << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 360.0);
  }
}

TEST(Geometria, NormalDeIsUnitOnTheLeftAndZeroForAPoint) {
  // Plan y maps onto z, and the normal is (dy, -dx) over the length. For (3,4) the length is 5,
  // giving x 0.8 and z -0.6. For (10,0) it gives z -1.
  const Punto n = normalDe({0, 0}, {10, 0});
  EXPECT_DOUBLE_EQ(n.x, 0);
  EXPECT_DOUBLE_EQ(n.y, 0);
  EXPECT_DOUBLE_EQ(n.z, -1);
  const Punto diag = normalDe({0, 0}, {3, 4});
  EXPECT_NEAR(std::hypot(diag.x, diag.z), 1.0, 1e-6);
  EXPECT_NEAR(diag.x, 0.8, 1e-6);
  EXPECT_NEAR(diag.z, -0.6, 1e-6);
  // A zero-length wall yields the zero vector rather than dividing by zero.
  EXPECT_EQ(normalDe({7, 7}, {7, 7}), Punto());
}

TEST(Geometria, DistanceAndSeparationIgnoreDirection) {
  EXPECT_DOUBLE_EQ(distancia({0, 0}, {3, 4}), 5.0);
  EXPECT_DOUBLE_EQ(distancia({3, 4}, {0, 0}), 5.0);
  // Squares summed in integers must not overflow for room-sized plans.
  EXPECT_DOUBLE_EQ(distancia({0, 0}, {60000, 80000}), 100000.0);
  // Each axis gives the absolute difference: |10-3| = 7 and |50-80| = 30.
  const MPunto s = separacion({10, 50}, {3, 80});
  EXPECT_EQ(s.x, 7);
  EXPECT_EQ(s.y, 30);
}

TEST(Geometria, ALaIzquierdaCountsPointsOnTheLine) {
  const MPunto a{0, 0}, b{10, 0};
  // Left in a y-up frame: below the wall on screen (plan y grows downwards).
  EXPECT_TRUE(aLaIzquierda({5, 5}, a, b));
  EXPECT_FALSE(aLaIzquierda({5, -5}, a, b));
  // A collinear point past b still counts, so the test is a non-strict sign check.
  EXPECT_TRUE(aLaIzquierda({20, 0}, a, b)); // on the line
}

struct CorteCase {
  MPunto a, b, c, d;
  MPunto esperado;
  const char* what;
};

TEST(Geometria, InterseccionTruncatesAndHandlesParallelLines) {
  // In the second case, cd has slope 3 and meets y 0 at x 1.333, stored as 1. Parallel lines
  // return a, collinear ones return c, and -1.333 truncates to -1.
  const CorteCase cases[] = {
      {{0, 0}, {10, 10}, {0, 10}, {10, 0}, {5, 5}, "crossing diagonals"},
      {{0, 0}, {3, 0}, {1, -1}, {2, 2}, {1, 0}, "truncated x 1.333"},
      {{0, 0}, {10, 0}, {0, 5}, {10, 5}, {0, 0}, "parallel distinct: first point of ab"},
      {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {20, 0}, "same line: first point of cd"},
      {{0, 0}, {-3, 0}, {-1, -1}, {-2, 2}, {-1, 0}, "truncation is towards zero"},
  };
  for (const auto& c : cases) {
    const MPunto r = interseccion(c.a, c.b, c.c, c.d);
    EXPECT_EQ(r.x, c.esperado.x) << c.what;
    EXPECT_EQ(r.y, c.esperado.y) << c.what;
  }
}

TEST(Geometria, InterseccionRealRoundsUp) {
  // Coordinates round up: 1.2 gives 2 and -1.5 gives -1. The parallel case returns the first point
  // of ab, (0.5, 0.5), rounded up to (1, 1).
  const MPunto r = interseccionReal({0, 0}, {3, 0}, {1.2, -1}, {1.2, 2});
  EXPECT_EQ(r.x, 2);
  EXPECT_EQ(r.y, 0);
  const MPunto neg = interseccionReal({0, 0}, {-3, 0}, {-1.5, -1}, {-1.5, 2});
  EXPECT_EQ(neg.x, -1);
  const MPunto par = interseccionReal({0.5, 0.5}, {10, 0.5}, {0, 5}, {10, 5});
  EXPECT_EQ(par.x, 1);
  EXPECT_EQ(par.y, 1);
}

TEST(Geometria, SeCortanCountsTouchingAndCollinearOverlap) {
  struct Case {
    MPunto a, b, c, d;
    bool meet;
  } cases[] = {
      {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
      {{0, 0}, {10, 0}, {10, 0}, {10, 10}, true}, // touch at an end point
      {{0, 0}, {10, 0}, {5, 0}, {15, 0}, true},   // collinear overlap
      {{0, 0}, {10, 0}, {0, 5}, {10, 5}, false},
      {{0, 0}, {10, 0}, {11, -5}, {11, 5}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(seCortan(c.a, c.b, c.c, c.d), c.meet);
  // The sign is +1 on the side aLaIzquierda accepts, -1 on the other side and 0 on the line.
  EXPECT_EQ(orientacion({0, 0}, {10, 0}, {5, 5}), 1);
  EXPECT_EQ(orientacion({0, 0}, {10, 0}, {5, -5}), -1);
  EXPECT_EQ(orientacion({0, 0}, {10, 0}, {20, 0}), 0);
}

TEST(Geometria, FloatVectorHelpers) {
  const Vec3f x{1, 0, 0}, y{0, 1, 0};
  // The cross product of x and y is z, the dot product 4+10+18 is 32, and the modulus is
  // sqrt(9+16+144) = 13.
  const Vec3f z = cruz(x, y);
  EXPECT_FLOAT_EQ(z.x, 0);
  EXPECT_FLOAT_EQ(z.y, 0);
  EXPECT_FLOAT_EQ(z.z, 1);
  EXPECT_FLOAT_EQ(escalar({1, 2, 3}, {4, 5, 6}), 32);
  EXPECT_FLOAT_EQ(modulo({3, 4, 12}), 13);
}

} // namespace
