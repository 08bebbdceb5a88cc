// 2-D bitmap fonts as display lists, drawn at the current raster position.
#pragma once

#include <string>

class QFont;

// A font handle: the first character, how many, and the base of their display lists.
class Fuente2D {
public:
  int first = 32;
  int count = 96;
  unsigned base = 0;
};
