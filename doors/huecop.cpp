// Panel tree operations of a door: splitting, removing rails, finishes and rail drags.
#include "doors/huecop.h"

#include "document/pagina.h"

HuecoP::HuecoP()
    : corners{{Punto(-0.5, -0.5, 0.5), Punto(0.5, -0.5, 0.5), Punto(0.5, 0.5, 0.5),
               Punto(-0.5, 0.5, 0.5)}} {}

// Makes a fresh leaf with no finish (texture and colour -1) and its box built from the given size
// and position. The caller sets height.
std::unique_ptr<HuecoP> HuecoP::makePanel(int doorIndex, const Punto& size, const Punto& position) {
  auto p = std::make_unique<HuecoP>();
  p->kind = KindPanel;
  p->selected = false;
  p->doorIndex = doorIndex;
  p->texture = -1;
  p->colour = -1;
  p->size = size;
  p->position = position;
  p->buildBox();
  return p;
}

// Replaces the box outright, so it has to run again after every change of size or position, as
// stretch and dragRail do.
void HuecoP::buildBox() {
  box = std::make_unique<BaldaPuerta>();
  box->kind = CuboP::KindPanelBox;
  box->selected = false;
  box->doorIndex = doorIndex;
  box->size = size;
  box->position = position;
}

// Finds a selected panel depth-first and splits it into n equal parts with rails between them. For
// example, size.y 100, n 3 and t 2 give d = 96/3 = 32: lower 32, a rail at 32, and an upper of 66
// that is split again into 32, a rail and 32.
bool HuecoP::splitPanel(int n, int doorType) {
  if (!selected) {
    bool cortado = false;
    // The recursive call runs before the ||, so both sides are searched even after a hit.
    if (lower) cortado = lower->splitPanel(n, doorType) || cortado;
    if (upper) cortado = upper->splitPanel(n, doorType) || cortado;
    return cortado;
  }
  // One part is no split; none would divide by zero.
  if (n < 2) return false;

  // Whatever tree the selected panel already held is dropped before the new split.
  rail.reset();
  lower.reset();
  upper.reset();

  const double t = railThickness(doorType);
  const double d = (size.y - (n - 1) * t) / n;
  const double x = position.x, y = position.y, z = position.z;

  rail = std::make_unique<BaldaPuerta>();
  rail->kind = CuboP::KindRail;
  rail->selected = false;
  rail->doorIndex = doorIndex;
  rail->size = Punto(size.x, t, size.z);
  rail->position = Punto(x, y + d, z);

  lower = makePanel(doorIndex, Punto(size.x, d, size.z), position);
  lower->height = d;
  --n;

  upper = makePanel(doorIndex, Punto(size.x, size.y - d - t, size.z),
                    Punto(x, rail->position.y + t, z));
  upper->height = upper->size.y;

  // The rest above the first part is split again, giving a chain of equal parts.
  if (n >= 2) {
    // A split only happens on a selected panel, so upper is marked for the call and unmarked after
    // it.
    upper->selected = true;
    upper->splitPanel(n, doorType);
    upper->selected = false;
  }
  return true;
}

// When the selected rail is removed, both parts go and this panel becomes a single leaf again.
// Otherwise the search goes down both sides.
void HuecoP::removeRail() {
  if (!rail) return;
  if (rail->selected) {
    rail.reset();
    lower.reset();
    upper.reset();
    return;
  }
  lower->removeRail();
  upper->removeRail();
}

// A texture clears the colour, and assignColour does the reverse. An unselected split panel passes
// the slot on to both of its parts.
void HuecoP::assignTexture(int slot) {
  if (selected) {
    texture = slot;
    colour = -1;
  } else if (isSplit()) {
    lower->assignTexture(slot);
    upper->assignTexture(slot);
  }
}

void HuecoP::assignColour(int slot) {
  if (selected) {
    texture = -1;
    colour = slot;
  } else if (isSplit()) {
    lower->assignColour(slot);
    upper->assignColour(slot);
  }
}

// Gives the total rail thickness in the subtree; stretchTo subtracts it to get the panel height to
// share out.
double HuecoP::railsHeight() const {
  if (!isSplit()) return 0;
  return rail->size.y + lower->railsHeight() + upper->railsHeight();
}

namespace {

// Counts the leaves, which share the height equally when the panels had none before.
int leaves(const HuecoP& p) { return p.isSplit() ? leaves(*p.lower) + leaves(*p.upper) : 1; }

// How the panels of a tree share a new height: each scaled by `factor`, or, when they had no
// height between them, an equal `share` each.
struct Reparto {
  bool equal;
  double factor, share;
  double of(const HuecoP& leaf) const { return equal ? share : leaf.size.y * factor; }
};

// The height a panel of the tree takes after the stretch: its panels' and its rails'.
double stretchedHeight(const HuecoP& p, const Reparto& r) {
  if (!p.isSplit()) return r.of(p);
  return stretchedHeight(*p.lower, r) + p.rail->size.y + stretchedHeight(*p.upper, r);
}

void stretch(HuecoP& p, const Punto& position, const Punto& size, const Reparto& r) {
  // height follows the box in proportion; a box of zero height leaves height as it is.
  if (p.size.y != 0) p.height *= size.y / p.size.y;
  p.position = position;
  p.size = size;
  p.buildBox();
  if (!p.isSplit()) return;
  const double t = p.rail->size.y;
  const double below = stretchedHeight(*p.lower, r);
  p.rail->position = Punto(position.x, position.y + below, position.z);
  p.rail->size = Punto(size.x, t, size.z);
  stretch(*p.lower, position, Punto(size.x, below, size.z), r);
  // The upper part takes what is left, so the tree fills the panel exactly.
  stretch(*p.upper, Punto(position.x, position.y + below + t, position.z),
          Punto(size.x, size.y - below - t, size.z), r);
}

} // namespace

// Rails keep their thickness and panels share the rest in proportion. For example, size.y 100 with
// one rail of 2, stretched to 150: before is 98, after is 148 and the factor is about 1.51, so a
// 49 panel becomes about 74.
void HuecoP::stretchTo(const Punto& newPosition, const Punto& newSize) {
  const double rails = railsHeight();
  const double before = size.y - rails, after = newSize.y - rails;
  Reparto r{before <= 1e-9, 0, 0};
  if (r.equal)
    r.share = after / leaves(*this);
  else
    r.factor = after / before;
  stretch(*this, newPosition, newSize, r);
}

// Only the upper side of each split is followed, starting from runningMax. An unsplit panel
// returns the start value.
double HuecoP::highestRailY(double runningMax) const {
  if (isSplit()) {
    runningMax = upper->highestRailY(runningMax);
    if (rail->position.y > runningMax) runningMax = rail->position.y;
  }
  return runningMax;
}

// This mirrors highestRailY, following only the lower side of each split.
double HuecoP::lowestRailY(double runningMin) const {
  if (isSplit()) {
    runningMin = lower->lowestRailY(runningMin);
    if (rail->position.y < runningMin) runningMin = rail->position.y;
  }
  return runningMin;
}

// On the first call of a drag (moviendoFrontal set), the rail and both parts are saved in
// puntosAux and the upper part's top in valoresAux[2], and the flag is cleared. Every later call
// rebuilds from that saved state plus the total offset.
void HuecoP::dragRail(Pagina& doc) {
  if (!isSplit()) return;
  BaldaPuerta& r = *rail;
  HuecoP& L = *lower;
  HuecoP& U = *upper;
  auto& saved = doc.puntosAux;
  double& topeU = doc.valoresAux[2];

  if (doc.moviendoFrontal) {
    saved[0] = r.position;
    saved[1] = L.size;
    saved[2] = U.size;
    saved[3] = L.position;
    saved[4] = U.position;
    topeU = r.position.y + U.size.y;
    doc.moviendoFrontal = false;
  }
  const Punto& rPos = saved[0];
  const Punto& lSize = saved[1];
  const Punto& uSize = saved[2];
  const Punto& lPos = saved[3];
  const Punto& uPos = saved[4];
  const double delta = doc.desplazamiento.z;
  const double t = r.size.y;

  // Unclamped, the rail moves by delta. For example, rail at 40, lower 40, upper from 42 and 58
  // high, delta 5: rail 45, lower 45, upper from 47 and 53 high.
  double c = rPos.y + delta;
  double dL = lSize.y + delta;
  double yU = uPos.y + delta;
  double dU = uSize.y - delta;

  if (!L.isSplit()) {
    // A leaf lower part may shrink to zero, leaving the rail on its bottom.
    if (c < lPos.y) {
      c = lPos.y;
      dL = 0;
      yU = t + c;
      dU = lSize.y + uSize.y;
    }
  } else {
    const double m = L.highestRailY(0);
    // A split lower part stops the rail one thickness above its highest rail.
    if (c < m + t) {
      c = m + t;
      dL = c - lPos.y;
      yU = t + c;
      dU = topeU - c;
    }
  }

  if (!U.isSplit()) {
    // A leaf upper part may shrink to zero, with the rail at topeU.
    if (c > topeU) {
      c = topeU;
      dL = lSize.y + uSize.y;
      yU = t + c;
      dU = 0;
    }
  } else {
    // The search starts from doc.altura. A split upper part stops the rail one thickness below its
    // lowest rail.
    const double m = U.lowestRailY(doc.altura);
    if (c > m - t) {
      c = m - t;
      dL = c - lPos.y;
      yU = t + c;
      dU = topeU - c;
    }
  }

  r.position.y = c;
  L.size.y = dL;
  L.buildBox();
  L.height = dL;
  U.position.y = yU;
  U.size.y = dU;
  U.buildBox();
  U.height = dU;
}

// Side::Upper keeps the upper parts and moves each lower part to the bottom with the height left
// over. Side::Lower keeps the lower parts and resizes the upper ones. It then descends into split
// parts with the same side.
void HuecoP::refitSubtree(Side side) {
  if (!isSplit()) return;
  if (side == Side::Upper) {
    lower->position.y = position.y;
    lower->size.y = size.y - upper->size.y - rail->size.y;
    lower->buildBox();
  } else {
    upper->size.y = size.y - lower->size.y - rail->size.y;
    upper->buildBox();
  }
  if (lower->isSplit()) lower->refitSubtree(side);
  if (upper->isSplit()) upper->refitSubtree(side);
}

// The lower subtree keeps its lower parts and the upper subtree keeps its upper parts, so the
// parts next to the moved rail absorb the change.
void HuecoP::dragRailAndRefit(Pagina& doc) {
  dragRail(doc);
  if (!isSplit()) return;
  if (lower->isSplit()) lower->refitSubtree(Side::Lower);
  if (upper->isSplit()) upper->refitSubtree(Side::Upper);
}
