// The box of the doors (CuboP) and the door piece made of it (BaldaPuerta): rails, frame
// pieces and panel boxes, with the pick bookkeeping of the doors view.
#pragma once

#include <array>

#include "base/geometria.h"

class Pagina;

// An axis-aligned box given by its size and lower-left-back corner, drawn as a unit cube
// scaled and moved into place. Its front corners carry texture coordinates so that a finish
// shows twice across and twice up the front face.
class CuboP {
public:
  static constexpr int KindRail = 0, KindBottomRail = 1, KindTopRail = 2, KindLeftStile = 3,
                       KindRightStile = 4, KindUnset = 7, KindPanelBox = 10;

  CuboP();

  std::array<Punto, 8> corners; // unit cube centred on the origin; +z corners carry (u, v)
  Punto size;
  Punto position; // lower-left-back corner
  Punto rotation; // degrees; only y is used, always 0 for door boxes
  int kind = KindUnset;
  bool selected = false;

  bool operator==(const CuboP&) const = default;
};

// Every box of a door: knows which door it belongs to.
class BaldaPuerta : public CuboP {
public:
  int doorIndex = -1;

  bool operator==(const BaldaPuerta&) const = default;
};

struct ColorPuerta {
  float r = 0, g = 0, b = 0, a = 1;
  bool operator==(const ColorPuerta& o) const {
    return r == o.r && g == o.g && b == o.b && a == o.a;
  }
};

constexpr ColorPuerta kColorMarco{0.69f, 0.41f, 0.22f, 1};   // frame pieces and rails
constexpr ColorPuerta kColorPanel{1, 1, 1, 1};               // panel box, doors view
constexpr ColorPuerta kColorPanel3D{0.85f, 0.85f, 0.85f, 1}; // panel box, 3-D view
constexpr ColorPuerta kColorResaltado{1, 0, 0, 1};           // box under the mouse, selected door
constexpr ColorPuerta kColorNegro{0, 0, 0, 1};

struct PickPuerta {
  int k = -1; // pick number of the box in this pass
  ColorPuerta color;
};

// The bookkeeping of a doors-view box without drawing it: takes the next door pick number,
// turns the document's pick numbers into the selection flags of the box and of the document,
// and gives the colour to draw the box with in this mode.
PickPuerta registerDoorPick(Pagina& doc, BaldaPuerta& box, int mode);
