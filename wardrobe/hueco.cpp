// The compartment tree: construction, the two splits, removal, shelf type and the tally.
#include "wardrobe/hueco.h"

#include <algorithm>
#include <cmath>

#include "document/pagina.h"

Hueco::Hueco()
    : corners{{Punto(-0.5, -0.5, 0.5), Punto(0.5, -0.5, 0.5), Punto(0.5, 0.5, 0.5),
               Punto(-0.5, 0.5, 0.5)}},
      box(std::make_unique<Cubo>()) {
  // Every node has a box from the start, so a node that was never built still draws and picks.
  box->kind = Cubo::KindCompartmentBox;
}

DeepPtr<Hueco> Hueco::make(const Punto& position, const Punto& size, double grosorF) {
  auto h = std::make_unique<Hueco>();
  h->kind = KindCompartment;
  h->selected = false;
  h->position = position;
  h->size = size;
  h->height = size.y;
  h->buildBox(grosorF);
  return h;
}

void Hueco::buildBox(double grosorF) {
  box = std::make_unique<Cubo>();
  box->kind = Cubo::KindCompartmentBox;
  box->selected = false;
  box->size = Punto(size.x, size.y, grosorF);
  box->position = Punto(position.x, position.y, 0);
}

bool Hueco::divide(const Pagina& doc, int& n) {
  if (!selected) {
    bool hecha = true;
    if (first) hecha = first->divide(doc, n) && hecha;
    if (second) hecha = second->divide(doc, n) && hecha;
    return hecha;
  }
  if (!instances.empty()) return false;
  board.reset();
  first.reset();
  second.reset();

  const double t = doc.espesorBalda, f = doc.grosorF;
  const double w = (size.x - (n - 1) * t) / n;
  const Punto& p = position;

  board = std::make_unique<Balda>();
  board->kind = Cubo::KindDivision;
  board->selected = false;
  // The division runs through the back panel to the back of the wardrobe.
  board->position = Punto(p.x + w, p.y, p.z - f);
  board->size = Punto(t, size.y, size.z + f);

  first = make(p, Punto(w, size.y, size.z), f);
  --n;
  second = make(Punto(p.x + w + t, p.y, p.z), Punto(size.x - w - t, size.y, size.z), f);

  // More parts: the right part is divided again, so the parts form a chain to the right.
  if (n > 1) {
    second->selected = true;
    second->divide(doc, n);
    --n;
    second->selected = false;
  }
  return true;
}

void Hueco::addShelves(const Pagina& doc, int& n) {
  if (!selected) {
    if (first) first->addShelves(doc, n);
    if (second) second->addShelves(doc, n);
    return;
  }
  // The lower part stays with its accessories: a re-split shares out the free space again.
  board.reset();
  second.reset();

  const double t = doc.espesorBalda, f = doc.grosorF;
  const double h = std::trunc((size.y - (n - 1) * t) / n);
  const Punto& p = position;

  board = std::make_unique<Balda>();
  board->kind = Cubo::KindShelf;
  board->selected = false;
  board->shelfType = Cubo::ShelfPlain;
  board->position = Punto(p.x, p.y + h, p.z);
  board->size = Punto(size.x, t, size.z);

  if (!first) {
    first = std::make_unique<Hueco>();
    first->kind = KindCompartment;
    first->selected = false;
    first->height = h + usedHeight;
  } else {
    first->height = h + first->usedHeight;
  }
  first->position = p;
  first->size = Punto(size.x, h, size.z);
  first->buildBox(f);

  // The accessories go down into the lower part, where they already stand.
  const bool conInstancias = !instances.empty();
  if (conInstancias) {
    first->instanceCount = instanceCount;
    first->usedHeight = usedHeight;
    first->fixedHeight = fixedHeight;
    first->instances.insert(first->instances.end(), instances.begin(), instances.end());
  }
  --n;
  second = make(Punto(p.x, board->position.y + t, p.z), Punto(size.x, size.y - h - t, size.z), f);

  if (conInstancias) {
    // The box covers the whole compartment again; the drawing copies its extent back into
    // the node once the node is no longer the selection.
    box->size.y = size.y + usedHeight;
    box->position.y = position.y - usedHeight;
    instances.clear();
    usedHeight = 0;
    instanceCount = 0;
    fixedHeight = 0;
  }

  if (n > 1) {
    second->selected = true;
    second->addShelves(doc, n);
    --n;
    second->selected = false;
  }
}

void Hueco::removeSelected(Pagina& doc) {
  if (!isLeaf()) {
    if (board->selected) {
      board.reset();
      first.reset();
      second.reset();
    } else {
      first->removeSelected(doc);
      second->removeSelected(doc);
    }
  }
  if (instanceCount != 0) {
    for (size_t i = 0; i < instances.size(); ++i) {
      if (instances[i].selected) {
        removeInstance(doc, static_cast<int>(i));
        doc.seleccionFrontal = -1;
        break;
      }
    }
  }
}

void Hueco::toggleShelfType() {
  if (isLeaf()) return;
  if (board->selected && board->kind == Cubo::KindShelf) {
    board->shelfType = board->shelfType == Cubo::ShelfPlain ? Cubo::ShelfPullOut : Cubo::ShelfPlain;
    return;
  }
  first->toggleShelfType();
  second->toggleShelfType();
}

void Hueco::countParts(Pagina& doc) const {
  // instanceCount is the stored count; the list bounds it, so a file whose count disagrees
  // with its records cannot index past the list.
  const size_t n = std::min(instances.size(), static_cast<size_t>(std::max(0.0, instanceCount)));
  for (size_t i = 0; i < n; ++i) {
    const int m = instances[i].modelIndex;
    if (m >= 0 && m < static_cast<int>(doc.recuentos.size()))
      ++doc.recuentos[static_cast<size_t>(m)];
  }
  if (isLeaf()) return;
  if (board->kind == Cubo::KindShelf) {
    if (board->shelfType == Cubo::ShelfPlain) ++doc.recuentoA;
    if (board->shelfType == Cubo::ShelfPullOut) ++doc.recuentoB;
  }
  first->countParts(doc);
  second->countParts(doc);
}
