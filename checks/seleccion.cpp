// The pick numbers of the front and doors views counted without drawing, and the selection
// of a problem's object.
#include "checks/seleccion.h"

#include "document/pagina.h"
#include "wardrobe/armario.h"
#include "wardrobe/hueco.h"

namespace {

using Tipo = ObjetoDiseno::Tipo;

// The carcass pieces take the front view's first four numbers.
constexpr int kPiezasCarcasa = 4;

// Mirrors the front view's numbering: each node takes one number before its children, then the
// first subtree, the second, and last its own accessories. For example, a split root with two
// plain leaves gives board 4 and leaves 5 and 6; a leaf root with two accessories gives box 4 and
// accessories 5 and 6. The whole tree is always walked, and k keeps counting after a match.
void contarHueco(const Hueco& h, std::vector<int>& ruta, const ObjetoDiseno& o, int& k,
                 int& hallado) {
  const bool aqui = ruta == o.ruta;
  const int propio = k++; // the leaf's box, or the split node's board
  // A match needs both the path and the kind: a leaf matches only as a compartment, a split node
  // only as a board.
  if (aqui && ((h.isLeaf() && o.tipo == Tipo::Hueco) || (!h.isLeaf() && o.tipo == Tipo::Tablero)))
    hallado = propio;
  if (!h.isLeaf() && h.first && h.second) {
    ruta.push_back(0);
    contarHueco(*h.first, ruta, o, k, hallado);
    ruta.back() = 1;
    contarHueco(*h.second, ruta, o, k, hallado);
    ruta.pop_back();
  }
  // An accessory matches by its index among the node's instances, and only at the matching path.
  for (int i = 0; i < static_cast<int>(h.instances.size()); ++i) {
    const int n = k++;
    if (aqui && o.tipo == Tipo::Accesorio && o.indice == i) hallado = n;
  }
}

// A split node takes one number for its rail before its lower and upper children. A leaf without a
// box takes none.
void contarPanel(const HuecoP& p, std::vector<int>& ruta, const std::vector<int>& buscada, int& k,
                 int& hallado) {
  if (p.isSplit()) {
    ++k; // the rail
    if (p.lower) {
      ruta.push_back(0);
      contarPanel(*p.lower, ruta, buscada, k, hallado);
      ruta.pop_back();
    }
    if (p.upper) {
      ruta.push_back(1);
      contarPanel(*p.upper, ruta, buscada, k, hallado);
      ruta.pop_back();
    }
    return;
  }
  if (!p.box) return;
  const int n = k++;
  if (ruta == buscada) hallado = n;
}

// Walls are numbered by their end point from 1, and −1 clears every mark of that kind. The
// selected-cajeado index changes only when a cajeado is chosen.
void marcarPlano(Pagina& doc, int pared, int cajeado) {
  for (int i = 1; i < doc.numPuntos(); ++i)
    doc.puntos[static_cast<size_t>(i)].seleccionado = i == pared;
  for (int j = 0; j < doc.numCajeados(); ++j)
    doc.cajeados[static_cast<size_t>(j)].seleccionado = j == cajeado;
  if (cajeado >= 0) doc.cajeadoSeleccionado = cajeado;
}

} // namespace

VistaProblema vistaDeProblema(const ObjetoDiseno& o) {
  switch (o.tipo) {
  case Tipo::Hueco:
  case Tipo::Tablero:
  case Tipo::Accesorio:
  case Tipo::Carcasa:
    return VistaProblema::Frontal;
  case Tipo::Puerta:
  case Tipo::PanelPuerta:
    return VistaProblema::Puertas;
  case Tipo::Cajeado:
  case Tipo::Pared:
  case Tipo::Armario:
    return VistaProblema::Superior;
  case Tipo::Pedido:
    return VistaProblema::Pedido;
  case Tipo::Ninguno:
    break;
  }
  return VistaProblema::Ninguna;
}

int pickFrontal(const Pagina& doc, const ObjetoDiseno& o) {
  if (!doc.armario) return -1;
  // The four carcass pieces are numbers 0 to 3, taken directly from the index.
  if (o.tipo == Tipo::Carcasa) return o.indice >= 0 && o.indice < kPiezasCarcasa ? o.indice : -1;
  if (!doc.armario->rootCompartment) return -1;
  std::vector<int> ruta;
  // The tree's numbers begin after the carcass, at 4.
  int k = kPiezasCarcasa, hallado = -1;
  contarHueco(*doc.armario->rootCompartment, ruta, o, k, hallado);
  return hallado;
}

int pickPuertas(const Pagina& doc, const ObjetoDiseno& o) {
  if (o.indice < 0 || o.indice >= static_cast<int>(doc.puertas.size())) return -1;
  int k = 0, hallado = -1;
  // Numbers run on across doors, so every door up to the target is counted: each door's frame
  // pieces that exist, then its panels.
  for (int d = 0; d <= o.indice; ++d) {
    const Puerta& p = doc.puertas[static_cast<size_t>(d)];
    for (const auto* pieza : {&p.leftStile, &p.rightStile, &p.bottomRail, &p.topRail}) {
      if (!*pieza) continue;
      // A door is named by its first existing frame piece; the hallado == −1 test keeps the first
      // one.
      if (d == o.indice && o.tipo == Tipo::Puerta && hallado == -1) hallado = k;
      ++k;
    }
    if (!p.rootPanel) continue;
    std::vector<int> ruta;
    int enPuerta = -1;
    // Each door gets its own result variable, so a path matching in an earlier door is counted
    // past but never taken.
    contarPanel(*p.rootPanel, ruta, o.ruta, k, enPuerta);
    if (d == o.indice && o.tipo == Tipo::PanelPuerta) hallado = enPuerta;
  }
  return hallado;
}

bool seleccionarObjeto(Pagina& doc, const ObjetoDiseno& o) {
  switch (vistaDeProblema(o)) {
  case VistaProblema::Frontal: {
    const int k = pickFrontal(doc, o);
    if (k < 0) return false;
    doc.seleccionFrontal = k;
    // Clearing the hover and setting the counters back to 1 makes the next Division or Balda press
    // start again from two parts.
    doc.resaltadoFrontal = -1;
    doc.numDivision = doc.numBalda = 1;
    return true;
  }
  case VistaProblema::Puertas: {
    const int k = pickPuertas(doc, o);
    if (k < 0) return false;
    doc.seleccionPuertas = k;
    doc.resaltadoPuertas = -1;
    doc.puertaSeleccionada = o.indice;
    doc.numBaldaPuerta = doc.numDivision = 1;
    return true;
  }
  case VistaProblema::Superior:
    if (o.tipo == Tipo::Cajeado) {
      // A cajeado index is checked against the document; a wall index is passed on as it is.
      if (o.indice < 0 || o.indice >= doc.numCajeados()) return false;
      marcarPlano(doc, -1, o.indice);
    } else {
      // A wardrobe standing against no wall shows in the plan with nothing marked.
      marcarPlano(doc, o.indice, -1);
    }
    doc.resaltadoPlano = -1;
    return true;
  case VistaProblema::Pedido:
    // The order form has nothing to select, so showing its view is enough.
    return true;
  case VistaProblema::Ninguna:
    break;
  }
  return false;
}
