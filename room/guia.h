// The crosshair guide shown while the wall tool is on.
#pragma once

#include "room/geometria.h"

class Guia {
public:
  Linea horizontal;
  Linea vertical;
};
