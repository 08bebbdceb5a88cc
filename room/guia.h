// The crosshair guide shown while the wall tool is on.
#pragma once

#include "base/geometria.h"

class Guia {
public:
  Linea horizontal;
  Linea vertical;

  // Places both lines for a plan of ancho x alto, crossing at the mouse at plan (x, z).
  void colocar(double ancho, double alto, double x, double z);

  bool operator==(const Guia&) const = default;
};
