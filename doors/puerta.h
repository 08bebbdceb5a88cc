// A sliding door across the wardrobe front.
#pragma once

#include "room/geometria.h"

class Puerta {
public:
  int type = 12;
};
