// The box primitive of the wardrobe model (Cubo) and the board that splits compartments (Balda).
#pragma once

#include <array>

#include "base/geometria.h"

class Pagina;

// Colour of a box in a front-view pass.
struct ColorRGBA {
  float r = 0, g = 0, b = 0, a = 1;
  bool operator==(const ColorRGBA& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// An axis-aligned box given by its size and lower-left-back corner, turned about the vertical
// axis by rotation.y, drawn as a unit cube scaled and moved into place.
class Cubo {
public:
  // Kind codes.
  static constexpr int KindShelf = 0, KindPlinth = 1, KindTopPanel = 2, KindLeftSide = 3,
                       KindRightSide = 4, KindCompartmentBox = 5, KindUnset = 7, KindDivision = 8;
  // Shelf types.
  static constexpr int ShelfPlain = 14, ShelfPullOut = 15;

  Cubo();
  virtual ~Cubo() = default;
  Cubo(const Cubo&) = default;
  Cubo& operator=(const Cubo&) = default;
  Cubo(Cubo&&) = default;
  Cubo& operator=(Cubo&&) = default;

  std::array<Punto, 8> corners; // unit cube centred on the origin, only x, y, z used
  Punto size;
  Punto position; // lower-left-back corner
  Punto rotation; // degrees; only y is used
  int kind = KindUnset;
  bool selected = false;
  int shelfType = ShelfPlain; // meaningful for shelves (kind 0) only

  bool operator==(const Cubo&) const = default;

  // The front view's bookkeeping of a box (its drawing is in cubo_draw.h): advances the
  // document's contadorFrontal, updates the selection flags of this box and of the document,
  // and gives the pick number k and the colour to draw with in this mode. Boards take
  // another colour on the first print page.
  struct Pick {
    int k = -1;
    ColorRGBA color;
  };
  Pick anotarPick(Pagina& doc, int mode, int printPage);
};

// A board: a shelf (kind 0) or a division (kind 8).
class Balda : public Cubo {};
