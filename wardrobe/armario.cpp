// The wardrobe carcass, its root compartment, and its creation against a wall.
#include "wardrobe/armario.h"

#include <cmath>

#include "document/pagina.h"

namespace {

// A carcass box of the given kind, unselected, with a plain shelf.
Cubo pieza(int kind, const Punto& size, const Punto& position) {
  Cubo c;
  c.kind = kind;
  c.selected = false;
  c.shelfType = Cubo::ShelfPlain;
  c.size = size;
  c.position = position;
  return c;
}

} // namespace

Armario::Armario() : rootCompartment(std::make_unique<Hueco>()) {
  plinth.kind = Cubo::KindPlinth;
  topPanel.kind = Cubo::KindTopPanel;
  leftSide.kind = Cubo::KindLeftSide;
  rightSide.kind = Cubo::KindRightSide;
}

Armario::Armario(const Pagina& doc, double width, double height, double depth,
                 double backThickness_, double doorSpace_)
    : size(width, height, depth), backThickness(backThickness_), doorSpace(doorSpace_) {
  // Example: W 200, H 240, zocalo 10, altillo 20, espesorBalda 2. The sides are 2 x 210, at x 0
  // and 198. The root compartment starts at (2, 10, back) and is 196 wide and 210 high.
  const double W = width, H = height, D = depth;
  const double p = doc.zocalo, a = doc.altillo, t = doc.espesorBalda, f = doc.grosorF,
               e = doc.espacioPuertas;

  plinth = pieza(Cubo::KindPlinth, Punto(W, p, D), Punto(0, 0, 0));
  topPanel = pieza(Cubo::KindTopPanel, Punto(W, a, D), Punto(0, H - a, 0));
  leftSide = pieza(Cubo::KindLeftSide, Punto(t, H - a - p, D), Punto(0, p, 0));
  rightSide = pieza(Cubo::KindRightSide, Punto(t, H - a - p, D), Punto(W - t, p, 0));
  // The interior runs from the back panel to the door space at the front.
  rootCompartment =
      Hueco::make(Punto(t, p, backThickness), Punto(W - 2 * t, H - p - a, D - (f + e)), f);
}

// Examples: 2.4 goes to 2, 2.5 goes to 2, 3.5 goes to 4, and -2.5 goes to -2.
double redondeoPar(double v) {
  const double abajo = std::floor(v);
  const double resto = v - abajo;
  if (resto < 0.5) return abajo;
  if (resto > 0.5) return abajo + 1;
  return std::fmod(abajo, 2.0) == 0 ? abajo : abajo + 1;
}

std::unique_ptr<Armario> armarioDePared(const Pagina& doc, int i) {
  // Wall i needs points i-1 and i; i = 0 or past the last point yields null.
  if (i < 1 || i >= doc.numPuntos()) return nullptr;
  const MPunto& inicio = doc.puntos[static_cast<size_t>(i - 1)];
  const MPunto& fin = doc.puntos[static_cast<size_t>(i)];
  auto armario = std::make_unique<Armario>(doc, redondeoPar(fin.longitud), doc.altura - doc.moldura,
                                           doc.profundidad, doc.grosorF, doc.espacioPuertas);
  // The wall point's y becomes the room's z; the wardrobe stands on the floor.
  armario->position = Punto(inicio.x, 0, inicio.y);
  armario->rotation = Punto(0, fin.angulo, 0);
  return armario;
}

bool armarioDeParedesSeleccionadas(Pagina& doc) {
  bool alguna = false;
  // Every selected wall rebuilds doc.armario, so only the last built survives.
  for (int i = 1; i < doc.numPuntos(); ++i) {
    MPunto& fin = doc.puntos[static_cast<size_t>(i)];
    if (!fin.seleccionado) continue;
    doc.armario = armarioDePared(doc, i);
    fin.seleccionado = false;
    alguna = true;
  }
  return alguna;
}
