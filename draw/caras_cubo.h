// The six faces of a box's unit cube, by its eight corners (0-3 the back face, 4-7 the front),
// shared by the boxes of the wardrobe and of the doors.
#pragma once

// Each face clockwise seen from outside: the views draw with glFrontFace(GL_CW).
struct CaraCubo {
  float nx, ny, nz;
  int v[4];
};

inline constexpr CaraCubo kCarasCubo[] = {
    {0, 0, -1, {0, 1, 2, 3}}, // back
    {1, 0, 0, {1, 5, 6, 2}},  // right
    {-1, 0, 0, {4, 0, 3, 7}}, // left
    {0, -1, 0, {4, 5, 1, 0}}, // bottom
    {0, 1, 0, {3, 2, 6, 7}},  // top
    {0, 0, 1, {5, 4, 7, 6}},  // front, the face that carries a finish
};
inline constexpr int kCaraFrontal = 5;
