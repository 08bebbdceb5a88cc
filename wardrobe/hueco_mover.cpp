// Board moves with the mouse: a shelf up and down, a division sideways, with their limits, and
// the parts nested beside the moved board following its edge.
#include <algorithm>
#include <array>

#include "document/pagina.h"
#include "wardrobe/hueco.h"

namespace {

// The start of a board move: the board's position, both parts' sizes and positions.
void guardarInicio(Pagina& doc, const Hueco& n) {
  std::array<Punto, 5>& p = doc.puntosAux;
  p[0] = n.board->position;
  p[1] = n.first->size;
  p[2] = n.second->size;
  p[3] = n.first->position;
  p[4] = n.second->position;
}

} // namespace

void Hueco::dragShelf(Pagina& doc) {
  Hueco &F = *first, &S = *second;
  Balda& B = *board;
  const double t = doc.espesorBalda;
  const std::array<Punto, 5>& p = doc.puntosAux;
  if (doc.moviendoFrontal) {
    guardarInicio(doc, *this);
    doc.valoresAux[2] = B.position.y + S.size.y;
    doc.moviendoFrontal = false;
  }
  // The highest bottom the shelf may take: the upper part left with no free height.
  const double T = doc.valoresAux[2];
  const double uF = F.usedHeight, uS = S.usedHeight;

  const double delta = doc.desplazamiento.z;
  double c = p[0].y + delta; // the shelf's new bottom
  double dF = p[1].y + delta;
  double yS = p[4].y + delta;
  double dS = p[2].y - delta;

  // Down to the top of the accessories below, or to the highest board or stack below.
  if (F.isLeaf()) {
    if (c < p[3].y) {
      c = p[3].y;
      dF = 0;
      yS = c + t + uS;
      dS = p[1].y + p[2].y;
    }
  } else {
    double m = 0;
    F.limitBelow(doc, m);
    if (c < m + t) {
      c = m + t;
      dF = c - p[3].y;
      yS = c + t + uS;
      dS = T - c;
    }
  }
  // Up until the upper part has no free height, or to the lowest board or stack above.
  if (S.isLeaf()) {
    if (c > T) {
      c = T;
      dF = p[1].y + p[2].y;
      yS = c + t + uS;
      dS = 0;
    }
  } else {
    double m = doc.altura;
    S.limitAbove(m);
    if (c > m - t) {
      c = m - t;
      dF = c - p[3].y;
      yS = c + t;
      dS = T - c;
    }
  }

  B.position.y = c;
  F.size.y = dF;
  F.buildBox(doc.grosorF);
  F.height = F.size.y + uF;
  S.position.y = yS;
  S.size.y = dS;
  S.buildBox(doc.grosorF);
  S.height = S.size.y + uS;
  // The accessories standing on the shelf ride with it.
  S.restackInstances(c + t);
}

void Hueco::limitBelow(const Pagina& doc, double& m) const {
  if (isLeaf()) return;
  second->limitBelow(doc, m);
  first->limitBelow(doc, m);
  const double t = doc.espesorBalda;
  if (board->kind == Cubo::KindShelf)
    m = std::max(m, board->position.y + second->usedHeight);
  else if (board->kind == Cubo::KindDivision)
    m = std::max(m, board->position.y - t + std::max(first->usedHeight, second->usedHeight));
}

void Hueco::limitAbove(double& m) const {
  if (isLeaf()) return;
  first->limitAbove(m);
  second->limitAbove(m);
  if (board->kind == Cubo::KindShelf)
    m = std::min(m, board->position.y - first->usedHeight);
  else if (board->kind == Cubo::KindDivision)
    m = std::min(m, board->position.y + board->size.y -
                        std::max(first->usedHeight, second->usedHeight));
}

void Hueco::dragDivision(Pagina& doc) {
  Hueco &F = *first, &S = *second;
  Balda& B = *board;
  const double t = doc.espesorBalda;
  const std::array<Punto, 5>& p = doc.puntosAux;
  if (doc.moviendoFrontal) {
    guardarInicio(doc, *this);
    doc.moviendoFrontal = false;
  }

  // No hard limit: a neighbour the previous repaint left narrower than nothing pushes the
  // division back by as much, and the offset keeps the correction.
  double delta = doc.desplazamiento.x;
  if (F.isLeaf()) {
    if (F.size.x < 0) delta -= F.size.x;
  } else if (F.second->size.x < 0) {
    delta -= F.second->size.x;
  }
  if (S.isLeaf()) {
    if (S.size.x < 0) delta += S.size.x;
  } else if (S.first->size.x < 0) {
    delta += S.first->size.x;
  }
  doc.desplazamiento.x = delta;

  B.position.x = p[0].x + delta;
  F.size.x = p[1].x + delta;
  F.buildBox(doc.grosorF);
  F.placeAcross(F.position.x);
  S.position.x = p[4].x + delta;
  S.size.x = p[2].x - delta;
  S.buildBox(doc.grosorF);
  S.placeAcross(B.position.x + t);
}

void Hueco::refitSubtree(const Pagina& doc, int boardKind, int side) {
  if (isLeaf()) return;
  const double t = doc.espesorBalda, f = doc.grosorF;
  Hueco &F = *first, &S = *second;
  Balda& B = *board;
  const double uF = F.usedHeight, uS = S.usedHeight;

  if (B.kind == boardKind && B.kind == Cubo::KindShelf) {
    const double u = uF + uS;
    if (side != 1) { // the bottom moved: the lower part takes the change
      F.position.y = position.y + uF;
      F.size.y = size.y - u - S.size.y - t;
      F.buildBox(f);
      F.restackInstances(F.position.y - uF);
      F.height = F.size.y + uF;
    }
    if (side != 2) { // the top moved: the upper part takes the change
      S.size.y = size.y - u - F.size.y - t;
      S.buildBox(f);
      S.restackInstances(B.position.y + t);
      S.height = S.size.y + uS;
    }
  } else if (B.kind == boardKind && B.kind == Cubo::KindDivision) {
    if (side != 1) { // the left edge moved: the left part takes the change
      F.position.x = position.x;
      F.size.x = size.x - S.size.x - t;
      F.buildBox(f);
      F.restackInstances(F.position.y - uF);
      F.placeAcross(F.position.x);
    }
    if (side != 2) { // the right edge moved: the right part takes the change
      S.size.x = size.x - F.size.x - t;
      S.buildBox(f);
      S.placeAcross(B.position.x + t);
      S.restackInstances(B.position.y);
    }
  } else if (B.kind == Cubo::KindShelf) {
    // A division moved: the shelf and both parts take the node's new width.
    B.position = Punto(position.x, B.position.y, position.z);
    B.size = Punto(size.x, B.size.y, size.z);
    for (Hueco* h : {&F, &S}) {
      h->position = Punto(position.x, h->position.y, position.z);
      h->size = Punto(size.x, h->size.y, size.z);
      h->buildBox(f);
      h->placeAcross(h->position.x);
    }
    S.restackInstances(B.position.y + t);
  } else if (B.kind == Cubo::KindDivision) {
    // A shelf moved: the division and both parts take the node's new height. From here on the
    // division spans the compartment's depth only, not the back panel.
    B.position = Punto(B.position.x, position.y, position.z);
    B.size = Punto(B.size.x, size.y, size.z);
    F.position.y = position.y + uF;
    F.size.y = size.y - uF;
    F.buildBox(f);
    F.restackInstances(F.position.y - uF);
    F.height = F.size.y + uF;
    S.position.y = position.y + uS;
    S.size.y = size.y - uS;
    S.buildBox(f);
    S.restackInstances(B.position.y);
    S.height = S.size.y + uS;
  }

  if (!F.isLeaf()) F.refitSubtree(doc, boardKind, side);
  if (!S.isLeaf()) S.refitSubtree(doc, boardKind, side);
}
