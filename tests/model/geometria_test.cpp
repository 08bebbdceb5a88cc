// Plan geometry: angles, normals, distances, side tests and intersections.
#include <gtest/gtest.h>

#include "room/geometria.h"

TEST(Geometria, Placeholder) { EXPECT_EQ(angulo(MPunto(0, 0), MPunto(10, 0)), 0.0); }
