// The front view's selection bookkeeping of a compartment, kept apart from its drawing.
#include "document/pagina.h"
#include "wardrobe/hueco.h"

void Hueco::beginSplitPass(Pagina& doc, bool moveTool) {
  // The box of a split node is not drawn, so nothing else clears the flag it kept as a leaf.
  if (moveTool && doc.movidoFrontal == -1) box->selected = false;
  if (board->selected && doc.movidoFrontal != -1) {
    if (board->kind == Cubo::KindShelf)
      dragShelf(doc);
    else if (board->kind == Cubo::KindDivision)
      dragDivision(doc);
    if (!first->isLeaf()) first->refitSubtree(doc, board->kind, 1);
    if (!second->isLeaf()) second->refitSubtree(doc, board->kind, 2);
  }
}

void Hueco::endSplitPass(const Pagina& doc) {
  if (doc.numDivision == 1 && doc.numBalda == 1) box->selected = false;
}

bool Hueco::updateSelection(const Pagina& doc) {
  selected = box->selected && doc.seleccionEsHueco;
  if (!selected) {
    // After a shelf split of a compartment with accessories the box spans the whole
    // compartment again; this is where the node gets its full extent back.
    position.y = box->position.y;
    size.y = box->size.y;
  }
  return selected;
}

bool Hueco::instanceDragged(const Pagina& doc, int index) const {
  const Instancia& a = instances[static_cast<size_t>(index)];
  return a.selected && doc.movidoFrontal != -1 && a.movable;
}
