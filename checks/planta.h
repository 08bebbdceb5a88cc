// Plan geometry of the checks: the footprints of the wardrobe, the cajeados and the walls,
// and how much of one lies inside the wardrobe.
#pragma once

#include <vector>

#include "base/geometria.h"

class Armario;
class Pagina;
class Pilar;

using Poligono = std::vector<PlanoD>;

// A plan point (x, y) in the wardrobe's frame (x along its back from its origin, y its depth
// towards the front), and back.
PlanoD enArmario(const Armario& a, const PlanoD& p);
PlanoD enPlano(const Armario& a, const PlanoD& p);
// Unit plan vector along the wardrobe's back, from its origin to its far end.
PlanoD direccionArmario(const Armario& a);

// The footprint of cajeado `c` in plan, turned by its own turn about its centre.
Poligono huellaCajeado(const Pilar& c);
// The footprint of wall k (from point k-1 to point k) in plan, its thickness on the side of
// its normal, as the plan draws it. Empty when k names no wall.
Poligono cuerpoPared(const Pagina& doc, int k);

// How much of a plan footprint lies inside the wardrobe's footprint, measured in the
// wardrobe's frame: the extent of the shared part along its width (x) and its depth (y).
struct Solape {
  bool hay = false; // they share some area
  double desdeX = 0, hastaX = 0;
  double desdeY = 0, hastaY = 0;
  double ancho() const { return hay ? hastaX - desdeX : 0; }
  double fondo() const { return hay ? hastaY - desdeY : 0; }
};
Solape solapeConArmario(const Armario& a, const Poligono& enPlanta);
