// A sliding door across the wardrobe front: a frame of two rails and two stiles around a
// tree of panels, and the laying of the row of doors.
#pragma once

#include <memory>

#include "base/geometria.h"
#include "doors/cubop.h"
#include "doors/huecop.h"

class Pagina;

class Puerta {
public:
  // Profile types: the slim profile every new door gets, and the wide frame.
  static constexpr int TypeSlim = 12, TypeWide = 11;

  // A door with zero size, position and rotation, no frame pieces and no panels.
  explicit Puerta(int index = 0, int type = TypeSlim);

  Punto size;     // width x, height y, depth z
  Punto position; // lower-left-back corner in wardrobe coordinates
  Punto rotation; // always (0, 0, 0)
  // Frame pieces and the root panel, in the door's own coordinates (origin at its
  // lower-left-back corner).
  DeepPtr<BaldaPuerta> bottomRail, topRail, leftStile, rightStile;
  DeepPtr<HuecoP> rootPanel;
  int index = 0; // place in the document's list, 0 for the leftmost
  int type = TypeSlim;

  bool operator==(const Puerta&) const = default;

  // Rail height and stile width of a profile type.
  static double railHeight(int type) { return type == TypeSlim ? 3.0 : 10.0; }
  static double stileWidth(int type) { return type == TypeSlim ? 0.0 : 5.5; }

  // Sets the size, puts the door at the origin and builds its frame and a single panel.
  void buildDoor(double w, double h, double d);
  // The door at a new size, put at the origin, with its profile, panel splits and finishes
  // kept: the frame is built for the new size and the panels are stretched to it
  // (HuecoP::stretchTo). When the rails of its panels no longer fit the new height, the door
  // becomes one panel again, with the finish it had before it was split. Returns whether the
  // splits stayed.
  bool resizeKeepingPanels(double w, double h, double d);
  // Whether the rails of the door's panels fit a door `h` high of its profile (always, for a
  // door of one panel).
  bool panelsFit(double h) const;
  // Rebuilds the frame for the current type (the rails keep their x and z, the stiles take
  // the type's width) and replaces the panel tree by a single plain panel: every split and
  // finish of the door is lost.
  void relayForType();

private:
  void buildRootPanel();
};

// How much wider n doors are made so that sliding doors overlap: 0 for one door, 3 for two,
// 6 for three or four, 12 for five or more.
double overlapAllowance(int n);
// The width of each of n doors laid across a wardrobe `wardrobeWidth` wide.
double doorWidth(double wardrobeWidth, int n);
// The height of the doors of a wardrobe `wardrobeHeight` high, with the document's plinth and
// top panel.
double doorHeight(const Pagina& doc, double wardrobeHeight);

// Replaces the document's doors by n fresh slim doors of equal size, edge to edge from the
// inside of the left side board, in the door space at the front of the wardrobe. Needs a
// wardrobe and n >= 1; otherwise the doors are left as they are.
void layDoors(Pagina& doc, int n);

// The same row of n doors, sizes and places as layDoors gives them, but the doors that were
// there keep their profile, panel splits and finishes (the first ones from the left, when
// there are fewer now); only doors added are new plain ones. The panels of a door whose rails
// no longer fit its new height are lost (Puerta::resizeKeepingPanels).
void relayDoors(Pagina& doc, int n);

// The profile change of the "Tipo" command: slim (12) becomes wide (11) and back, the
// document's anchoPerfil follows (5.5 or 3.0) and the door is rebuilt for its new type.
void toggleDoorType(Pagina& doc, Puerta& door);

// The door puertaSeleccionada names, or null when it names none: -1, or a door that a
// "Puerta -" or a new row of doors has since removed.
Puerta* selectedDoor(Pagina& doc);
