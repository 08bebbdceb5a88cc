// Naming the interior: columns from the divisions, places from the shelves.
#include "wardrobe/nombres_huecos.h"

#include <vector>

#include "wardrobe/hueco.h"

namespace {

// Names a child column: an empty parent name gives just the number, so the root's columns are "1",
// "2"..., and parent "2" with k = 1 gives "2.1".
std::string subColumna(const std::string& nombre, int k) {
  return nombre.empty() ? std::to_string(k) : nombre + "." + std::to_string(k);
}

} // namespace

// Any split whose board is not a division counts as a shelf split, so each node with both parts
// passes exactly one of these two tests.
bool partidoPorDivision(const Hueco& h) {
  return !h.isLeaf() && h.first && h.second && h.board->kind == Cubo::KindDivision;
}
bool partidoPorBalda(const Hueco& h) {
  return !h.isLeaf() && h.first && h.second && h.board->kind != Cubo::KindDivision;
}

// An in-order walk through shelf splits only: lower part, shelf, upper part. So baldas[j] lies
// between partes[j] and partes[j + 1]. A leaf or a division split ends the walk as one part.
void partesDeColumna(const Hueco& h, std::vector<const Hueco*>& partes,
                     std::vector<const Hueco*>& baldas) {
  if (!partidoPorBalda(h)) {
    partes.push_back(&h);
    return;
  }
  partesDeColumna(*h.first, partes, baldas);
  baldas.push_back(&h);
  partesDeColumna(*h.second, partes, baldas);
}

// The same walk across division splits, left part before right, which gives columns left to right
// with divisiones[j] between columnas[j] and columnas[j + 1].
void columnasDeParte(const Hueco& h, std::vector<const Hueco*>& columnas,
                     std::vector<const Hueco*>& divisiones) {
  if (!partidoPorDivision(h)) {
    columnas.push_back(&h);
    return;
  }
  columnasDeParte(*h.first, columnas, divisiones);
  divisiones.push_back(&h);
  columnasDeParte(*h.second, columnas, divisiones);
}

NombresHuecos::NombresHuecos(const Hueco& raiz) { recorrerColumna(raiz, ""); }

void NombresHuecos::recorrerColumna(const Hueco& c, const std::string& nombre) {
  std::vector<const Hueco*> partes, baldas;
  partesDeColumna(c, partes, baldas);
  const int m = static_cast<int>(partes.size());
  lugares_[&c] = {nombre, 0, m, 0};
  for (size_t j = 0; j < baldas.size(); ++j)
    lugares_[baldas[j]] = {nombre, 0, m, static_cast<int>(j) + 1};
  for (size_t i = 0; i < partes.size(); ++i)
    lugares_[partes[i]] = {nombre, static_cast<int>(i) + 1, m, 0};
  int sub = 0, divisiones = 0;
  for (const Hueco* parte : partes) {
    if (!partidoPorDivision(*parte)) continue;
    std::vector<const Hueco*> columnas, nodos;
    columnasDeParte(*parte, columnas, nodos);
    // Taken by value before the loop, because the part itself is the first division node and gets
    // its board number written below.
    const Lugar enParte = lugares_[parte];
    for (const Hueco* n : nodos) {
      lugares_[n] = enParte;
      // The counter runs across all parts of this column, so the divisions of its second part
      // continue the numbering from those of its first.
      lugares_[n].tablero = ++divisiones;
    }
    // `sub` is shared across parts too, so the columns of the upper part are numbered on after
    // those of the lower one.
    for (const Hueco* col : columnas)
      recorrerColumna(*col, subColumna(nombre, ++sub));
  }
}

std::string NombresHuecos::columna(const Hueco& h) const {
  const auto it = lugares_.find(&h);
  return it == lugares_.end() ? std::string() : it->second.columna;
}

// Example: {"2", 1, 3} gives "hueco 2 (abajo)", and {"", 2, 3} gives "hueco entre las baldas 1 y
// 2". A column or board entry (parte 0) or an unsplit column gets the base name only.
std::string NombresHuecos::hueco(const Hueco& h) const {
  const auto it = lugares_.find(&h);
  if (it == lugares_.end()) return "hueco";
  const Lugar& l = it->second;
  const bool conNumero = !l.columna.empty();
  const std::string base = conNumero ? "hueco " + l.columna : "hueco";
  if (l.parte == 0 || l.partes <= 1) return base;
  std::string donde;
  if (l.parte == 1)
    donde = conNumero ? "abajo" : "de abajo";
  else if (l.parte == l.partes)
    donde = conNumero ? "arriba" : "de arriba";
  else
    donde = "entre las baldas " + std::to_string(l.parte - 1) + " y " + std::to_string(l.parte);
  return conNumero ? base + " (" + donde + ")" : base + " " + donde;
}

int NombresHuecos::numeroTablero(const Hueco& h) const {
  const auto it = lugares_.find(&h);
  return it == lugares_.end() || h.isLeaf() ? 0 : it->second.tablero;
}

// Any board kind other than a division reads as a shelf. Example: a shelf node numbered 2 in
// column "3" gives "balda 2 del hueco 3".
std::string NombresHuecos::tablero(const Hueco& h) const {
  if (h.isLeaf()) return {};
  std::string t = h.board->kind == Cubo::KindDivision        ? "división"
                  : h.board->shelfType == Cubo::ShelfPullOut ? "balda extraíble"
                                                             : "balda";
  if (const int n = numeroTablero(h)) t += " " + std::to_string(n);
  const std::string c = columna(h);
  return c.empty() ? t : t + " del hueco " + c;
}
