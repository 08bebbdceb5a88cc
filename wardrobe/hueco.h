// The compartment tree of the wardrobe interior (Hueco): splits, removal, shelf type, tally.
#pragma once

#include <array>
#include <vector>

#include "base/deep_ptr.h"
#include "base/geometria.h"
#include "wardrobe/biblioteca.h"
#include "wardrobe/cubo.h"
#include "wardrobe/instancia.h"

class Pagina;

// A compartment. A leaf is open space that holds accessories; a split node is cut by one
// board into two parts: a division into left (first) and right (second), a shelf into lower
// (first) and upper (second). All operations are called on the root and find the selected
// node by walking the tree. Operations that read the construction settings or keep the
// front view's selection state take the document they belong to.
class Hueco {
public:
  static constexpr int KindCompartment = 6;

  Hueco();

  std::array<Punto, 4> corners; // front-face corners of the unit cube, for the highlight
  Punto size;                   // free space: x width, y height, z depth
  Punto position;               // lower-left-back corner of the free space
  Punto rotation;               // always zero
  double height = 0;            // free height plus usedHeight
  int kind = KindCompartment;
  bool selected = false;            // the current selection; recomputed by the front view
  DeepPtr<Hueco> first;             // left or lower part; null for a leaf
  DeepPtr<Balda> board;             // division (kind 8) or shelf (kind 0); null for a leaf
  DeepPtr<Hueco> second;            // right or upper part; null for a leaf
  DeepPtr<Cubo> box;                // kind 5: the back panel behind the free space
  std::vector<Instancia> instances; // accessories, bottom to top
  double usedHeight = 0;            // heights plus gaps of the accessories
  double instanceCount = 0;         // number of accessories
  double fixedHeight = 0;           // heights of the accessories that cannot be moved

  bool operator==(const Hueco&) const = default;

  bool isLeaf() const { return !board; }

  // A fresh compartment part: kind 6, not selected, its full height free, its box built
  // with a back panel grosorF thick.
  static DeepPtr<Hueco> make(const Punto& position, const Punto& size, double grosorF);

  // Replaces the box by a slab of back panel (thickness grosorF, at z 0) behind the free space.
  void buildBox(double grosorF);

  // Split the selected compartment into n parts of equal width or height; n is counted down.
  // A division is refused (false) while the compartment holds accessories.
  bool divide(const Pagina& doc, int& n);
  void addShelves(const Pagina& doc, int& n);
  // Removes the selected board with both parts, or the selected accessory.
  void removeSelected(Pagina& doc);
  // Switches the selected shelf between plain and pull-out.
  void toggleShelfType();
  // Adds this subtree's accessories and shelves to the order-form tallies of the document.
  void countParts(Pagina& doc) const;

  // What an insertion did.
  enum class Insercion { Nada, Hecha, SinHueco };
  // Puts an accessory of library model k on top of the selected compartment's stack, when
  // the compartment's free height takes the model's height (SinHueco when it does not).
  Insercion insertInstance(Pagina& doc, const BibliotecaAccesorios& models, int k);
  // Accessory i leaves this node: those above drop into its slot, the space goes back to the
  // free space and the selection is cleared.
  void removeInstance(Pagina& doc, int index);
  // Accessory i follows the mouse while it is dragged; the free space and the accessories
  // above it follow. Fine steps are turned off.
  void dragInstance(Pagina& doc, int index);
  // A double click in the front view flips the selected accessories to the other side.
  void flipSide();
  // Stacks the accessories one on another from height `base`, each against its side.
  void restackInstances(double base);
  // Gives every accessory its share of the width, left-aligned ones at x.
  void placeAcross(double x);

  // Board moves while a board of this node is dragged, from the start state the first call
  // records in the document.
  void dragShelf(Pagina& doc);
  void dragDivision(Pagina& doc);
  // One outer edge of this split node moved with a board of kind `boardKind`: side 1, the
  // top or right edge; side 2, the bottom or left edge. The parts next to it follow and every
  // nested board keeps its place.
  void refitSubtree(const Pagina& doc, int boardKind, int side);
  // The lowest bottom, less the board thickness, a shelf above this subtree may take: m is
  // raised to it.
  void limitBelow(const Pagina& doc, double& m) const;
  // The highest top a shelf below this subtree may reach: m is lowered to it.
  void limitAbove(double& m) const;

  // The front view's selection bookkeeping, apart from its drawing (hueco_draw.h).
  // Before a split node draws its board: clears the flag its box kept from its leaf days
  // when the move tool is on without a drag, and runs the board's drag.
  void beginSplitPass(Pagina& doc, bool moveTool);
  // After a split node has drawn its parts: a newly clicked compartment (both split counters
  // back at 1) takes the selection away from it.
  void endSplitPass(const Pagina& doc);
  // The node is selected when its box is and a compartment holds the selection; an
  // unselected node takes back the vertical extent of its box. Returns `selected`.
  bool updateSelection(const Pagina& doc);
  // Accessory i is being dragged with the mouse.
  bool instanceDragged(const Pagina& doc, int index) const;
  // The dimensions of a compartment are shown in red when they are negative.
  bool negativeSize() const { return size.x < 0 || size.y < 0; }
};
