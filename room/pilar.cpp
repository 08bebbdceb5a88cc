// Cajeados: construction, creation from two corners and the wardrobe-frame offsets.
#include "room/pilar.h"

#include <cstdlib>

#include "wardrobe/armario.h"

// A half side of 0.5 gives the unit cube centred on the origin that drawing lifts by 0.5 and
// scales by tamano.
Pilar::Pilar() {
  const double h = 0.5;
  esquinas = {Punto(-h, -h, -h), Punto(h, -h, -h), Punto(h, h, -h), Punto(-h, h, -h),
              Punto(-h, -h, h),  Punto(h, -h, h),  Punto(h, h, h),  Punto(-h, h, h)};
}

Pilar Pilar::desdeEsquinas(const MPunto& e1, const MPunto& e2, int altura) {
  Pilar p;
  // abs makes the corner order irrelevant: e1 (10, 20) and e2 (4, 30) give size 6 x altura x 10
  // and base centre (7, 0, 25).
  p.tamano = Punto(std::abs(e2.x - e1.x), altura, std::abs(e2.y - e1.y));
  p.posicion = Punto(e1.x + (e2.x - e1.x) / 2, 0, e1.y + (e2.y - e1.y) / 2);
  return p;
}

OffsetArmario offsetEnArmario(const Pilar& p, const Armario& a) {
  const double r = a.rotation.y;
  const Punto& A = a.position;
  const Punto& P = p.posicion;
  // Turns in (1, 91), exactly 180 and above 269 have offsets; e.g. at 180, A.x 100, P.x 80 gives
  // dx 40. Any other turn gives zeros.
  if (r > 1 && r < 91) return {trunca(A.z - P.z - P.x + A.x), trunca(A.z - P.z + P.x - A.x)};
  if (r == 180) return {trunca(2 * (A.x - P.x)), trunca(2 * (A.z - P.z))};
  if (r > 269) return {trunca(P.z - A.z + A.x - P.x), trunca(A.z - P.z - P.x + A.x)};
  return {};
}
