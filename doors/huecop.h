// The panel tree of a door (HuecoP): a leaf is one visible panel with its finish, a split
// node is cut horizontally by a rail into a lower and an upper sub-panel.
#pragma once

#include <array>
#include <memory>

#include "base/deep_ptr.h"
#include "base/geometria.h"
#include "doors/cubop.h"

class Pagina;

class HuecoP {
public:
  static constexpr int KindPanel = 6;

  // Which way a subtree lies from a rail that was dragged: Upper for the subtree above it
  // (its bottom moved), Lower for the one below it (its top moved).
  enum class Side { Lower, Upper };

  HuecoP();

  // A program-made panel: kind 6, no finish, not selected, its box built.
  static std::unique_ptr<HuecoP> makePanel(int doorIndex, const Punto& size, const Punto& position);

  std::array<Punto, 4> corners; // front-face corners of the unit square, for the highlight
  Punto size;
  Punto position;    // lower-left-back corner, in door coordinates
  Punto rotation;    // only y is used; always 0
  double height = 0; // size.y when a split made the panel or a drag resized it directly
  int kind = KindPanel;
  bool selected = false;
  int doorIndex = -1;
  int texture = -1;          // finish slot, -1 none
  int colour = -1;           // colour slot, -1 none
  DeepPtr<HuecoP> lower;     // below the rail; null for a leaf
  DeepPtr<BaldaPuerta> rail; // null for a leaf
  DeepPtr<HuecoP> upper;     // above the rail; null for a leaf
  DeepPtr<BaldaPuerta> box;  // kind-10 box drawn and picked for a leaf

  bool operator==(const HuecoP&) const = default;

  bool isSplit() const { return rail != nullptr; }

  // Makes a new box from the panel's size and position; after every creation or resize.
  void buildBox();

  // Cuts every selected panel of this tree into n equal parts separated by n - 1 rails,
  // dropping the rails and sub-panels of an earlier split of it. The rail thickness follows
  // the door type (railThickness). Returns whether a panel was cut (the document's
  // anchoPerfil then takes that thickness).
  bool splitPanel(int n, int doorType);
  // The rail of a split: 3.0 for the slim profile 12, 5.5 otherwise.
  static double railThickness(int doorType) { return doorType == 12 ? 3.0 : 5.5; }
  // Removes the selected rail of this tree with both its sub-panels; the panel it split
  // shows again with the finish it had before.
  void removeRail();
  // Gives the selected panel of this tree a finish; a texture clears the colour and a
  // colour clears the texture.
  void assignTexture(int slot);
  void assignColour(int slot);

  // The total thickness of the rails of this tree: what a door's panels cannot share out.
  double railsHeight() const;
  // The tree stretched to a panel of `newSize` at `newPosition`: every panel takes the new
  // width and depth, each keeps its share of the height the rails leave (rails keep their
  // thickness), and every split and finish stays. The caller makes sure the rails fit.
  void stretchTo(const Punto& newPosition, const Punto& newSize);

  // Highest rail y along the chain of upper sub-panels, at least runningMax.
  double highestRailY(double runningMax) const;
  // Lowest rail y along the chain of lower sub-panels, at most runningMin.
  double lowestRailY(double runningMin) const;

  // Moves this split node's rail by the vertical drag offset desplazamiento.z, recording the
  // start state on the first call of a drag (moviendoFrontal). The rail stops against the
  // bottom of a lower leaf, the top of an upper leaf, or the nearest rail of a split
  // neighbour, so the two neighbours always keep their summed height.
  void dragRail(Pagina& doc);
  // Refits the sub-panel next to an edge of this node that a drag moved; other rails stay.
  void refitSubtree(Side side);
  // dragRail, then refits the split neighbours of the rail.
  void dragRailAndRefit(Pagina& doc);
};
