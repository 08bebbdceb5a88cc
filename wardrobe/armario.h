// The wardrobe: its carcass boxes and the root of its compartment tree.
#pragma once

#include <memory>

#include "base/deep_ptr.h"
#include "base/geometria.h"
#include "wardrobe/cubo.h"
#include "wardrobe/hueco.h"

class Pagina;

// A carcass of four boxes standing against one wall, in its own frame: x along the wall
// from its start point, y up from the floor, z from the back (0) to the front (depth).
class Armario {
public:
  // A bare wardrobe: zero sizes, the carcass kinds set and an empty root compartment;
  // reads nothing from the document. For code that fills every field itself.
  Armario();
  // Builds the plinth, top panel, sides and root compartment from the document's
  // construction defaults (zocalo, altillo, espesorBalda, grosorF, espacioPuertas).
  Armario(const Pagina& doc, double width, double height, double depth, double backThickness,
          double doorSpace);

  Punto size;               // width x, height y, depth z
  Punto position;           // origin of the wardrobe frame in the room: the wall's start point
  Punto rotation;           // y: turn about the vertical axis, degrees
  double backThickness = 0; // thickness of the back panel
  double doorSpace = 0;     // depth kept free in front of the interior for the doors
  Cubo plinth;              // kind 1
  Cubo topPanel;            // kind 2
  Cubo leftSide;            // kind 3
  Cubo rightSide;           // kind 4
  DeepPtr<Hueco> rootCompartment;

  bool operator==(const Armario&) const = default;
};

// The wardrobe the "Armario" command builds against wall i (from point i-1 to point i of
// doc.puntos): width the wall's length to the nearest centimetre (halves to even), height
// altura - moldura, depth profundidad, back grosorF, door space espacioPuertas, placed at
// the wall's start point and turned by its angle. Null when i names no wall.
std::unique_ptr<Armario> armarioDePared(const Pagina& doc, int i);
// Builds the wardrobe of every wall whose end point is selected, in order, clearing the
// mark; each replaces doc.armario, so the last selected wall keeps it. Returns whether
// any wall was selected.
bool armarioDeParedesSeleccionadas(Pagina& doc);
// Nearest whole number, an exact half going to the even neighbour.
double redondeoPar(double v);
