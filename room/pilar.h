// A cajeado: a box-shaped obstacle standing in the room, such as a pillar or a box-out.
#pragma once

#include <array>

#include "base/geometria.h"

class Armario;

class Pilar {
public:
  Pilar();

  // The cajeado the tool makes from two clicked corners: on the floor, as high as the room.
  static Pilar desdeEsquinas(const MPunto& e1, const MPunto& e2, int altura);

  std::array<Punto, 8> esquinas; // unit cube centred on the origin
  Punto tamano;                  // x along plan x, y height, z along plan y
  Punto posicion;                // centre of the base: plan x, height of the base, plan y
  Punto rotacion;                // only y is used
  int tipo = 13;
  bool seleccionado = false;

  bool operator==(const Pilar&) const = default;
};

// Where the front view shows a cajeado: its centre turned about the wardrobe's origin
// against the wardrobe's turn, for quarter and half turns.
struct OffsetArmario {
  int dx = 0;
  int dz = 0;
};
OffsetArmario offsetEnArmario(const Pilar& p, const Armario& a);
