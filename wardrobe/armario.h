// The wardrobe: its carcass boxes and the root of its compartment tree.
#pragma once

#include "room/geometria.h"

class Armario {
public:
  Punto size;      // width x, height y, depth z
  Punto position;  // lower-left-back corner
  Punto rotation;  // y: turn about the vertical axis, degrees

  // Drawing of the carcass and the compartment tree in a render pass and view code.
  void drawFront(int pass, int viewCode);
  void draw3D(int pass, int viewCode);
};
