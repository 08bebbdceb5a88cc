// A cajeado: a box-shaped obstacle of the room such as a pillar or a box-out.
#pragma once

#include "room/geometria.h"

class Pilar {
public:
  Punto size;
  Punto position;
  Punto rotation;
  bool seleccionado = false;
};
