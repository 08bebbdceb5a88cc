// Resizing a built wardrobe: carcass and compartment tree refitted to a new size.
#include "wardrobe/armario_medidas.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "document/pagina.h"
#include "wardrobe/armario.h"

namespace {

// Sizes below this are taken as zero: what is left of the rounding of shares.
constexpr double kHolgura = 1e-6;

double aDecimas(double v) { return std::round(v * 10) / 10; }

// Full height of a compartment, accessories included, and its width, both from its parts:
// the fields of a split node itself may lag behind them.
double altoCompleto(const Hueco& h) {
  if (h.isLeaf()) return h.size.y + h.usedHeight;
  if (h.board->kind == Cubo::KindShelf)
    return altoCompleto(*h.first) + h.board->size.y + altoCompleto(*h.second);
  return std::max(altoCompleto(*h.first), altoCompleto(*h.second));
}

double anchoCompleto(const Hueco& h) {
  if (h.isLeaf()) return h.size.x;
  if (h.board->kind == Cubo::KindShelf) return anchoCompleto(*h.first);
  return anchoCompleto(*h.first) + h.board->size.x + anchoCompleto(*h.second);
}

// The share of `libre` that the first of two parts takes, as it took `primero` of `antes`.
double parteDe(double primero, double antes, double libre) {
  if (std::fabs(libre - antes) <= kHolgura) return primero; // this size did not change
  if (antes <= kHolgura) return aDecimas(libre / 2);
  return std::clamp(aDecimas(primero * libre / antes), std::min(0.0, libre), std::max(0.0, libre));
}

// The compartment fills the box from (x, y, z), w wide, h high (accessories included) and
// d deep; its parts share it as they shared the old one.
void ajustar(const Pagina& doc, Hueco& n, double x, double y, double z, double w, double h,
             double d) {
  const double zAntes = n.position.z, dAntes = n.size.z;
  if (n.isLeaf()) {
    n.position = Punto(x, y + n.usedHeight, z);
    n.size = Punto(w, h - n.usedHeight, d);
    n.height = h;
    n.buildBox(doc.grosorF);
    for (Instancia& a : n.instances)
      a.size.z = d;
    n.placeAcross(x);
    n.restackInstances(y);
    return;
  }
  Balda& b = *n.board;
  // The board keeps how far it reaches behind and in front of the compartment.
  const double detras = zAntes - b.position.z, fuera = b.size.z - dAntes - detras;
  if (b.kind == Cubo::KindShelf) {
    const double t = b.size.y;
    const double abajo = parteDe(altoCompleto(*n.first), altoCompleto(n) - t, h - t);
    b.position = Punto(x, y + abajo, z - detras);
    b.size = Punto(w, t, d + detras + fuera);
    ajustar(doc, *n.first, x, y, z, w, abajo, d);
    ajustar(doc, *n.second, x, y + abajo + t, z, w, h - abajo - t, d);
  } else {
    const double t = b.size.x;
    const double izquierda = parteDe(anchoCompleto(*n.first), anchoCompleto(n) - t, w - t);
    b.position = Punto(x + izquierda, y, z - detras);
    b.size = Punto(t, h, d + detras + fuera);
    ajustar(doc, *n.first, x, y, z, izquierda, h, d);
    ajustar(doc, *n.second, x + izquierda + t, y, z, w - izquierda - t, h, d);
  }
  // A split node's box stands for its whole extent (see Hueco::updateSelection).
  n.position = Punto(x, y, z);
  n.size = Punto(w, h, d);
  n.height = h;
  n.buildBox(doc.grosorF);
}

// Compartments with a negative width, height or depth.
int negativos(const Hueco& h) {
  if (h.isLeaf())
    return (h.size.x < -kHolgura || h.size.y < -kHolgura || h.size.z < -kHolgura) ? 1 : 0;
  return negativos(*h.first) + negativos(*h.second);
}

void construir(const Pagina& doc, Armario& a, double W, double H, double D) {
  const double p = a.plinth.size.y, s = a.topPanel.size.y, t = a.leftSide.size.x;
  const double f = a.backThickness, e = a.doorSpace;
  a.size = Punto(W, H, D);
  a.plinth.size = Punto(W, p, D);
  a.plinth.position = Punto(0, 0, 0);
  a.topPanel.size = Punto(W, s, D);
  a.topPanel.position = Punto(0, H - s, 0);
  a.leftSide.size = Punto(t, H - s - p, D);
  a.leftSide.position = Punto(0, p, 0);
  a.rightSide.size = Punto(t, H - s - p, D);
  a.rightSide.position = Punto(W - t, p, 0);
  if (a.rootCompartment)
    ajustar(doc, *a.rootCompartment, t, p, f, W - 2 * t, H - p - s, D - (f + e));
}

// The smallest value of one size, between 0 and the present one, that `cabe` takes.
double minimo(double actual, const std::function<bool(double)>& cabe) {
  if (actual <= 0 || cabe(0)) return std::min(actual, 0.0);
  double no = 0, si = actual;
  while (si - no > 0.01) {
    const double medio = (no + si) / 2;
    (cabe(medio) ? si : no) = medio;
  }
  // To the tenth, the limit itself when it fits.
  const double redondo = std::round(si * 10) / 10;
  return std::min(actual, cabe(redondo) ? redondo : std::ceil(si * 10 - kHolgura) / 10);
}

} // namespace

bool redimensionarArmario(const Pagina& doc, Armario& armario, double ancho, double alto,
                          double fondo) {
  if (!std::isfinite(ancho) || !std::isfinite(alto) || !std::isfinite(fondo)) return false;
  const int antes = armario.rootCompartment ? negativos(*armario.rootCompartment) : 0;
  Armario nuevo = armario;
  construir(doc, nuevo, ancho, alto, fondo);
  const int despues = nuevo.rootCompartment ? negativos(*nuevo.rootCompartment) : 0;
  if (despues > antes) return false;
  armario = std::move(nuevo);
  return true;
}

double anchoMinimoArmario(const Pagina& doc, const Armario& a) {
  return minimo(a.size.x, [&](double w) {
    Armario copia = a;
    return redimensionarArmario(doc, copia, w, a.size.y, a.size.z);
  });
}

double altoMinimoArmario(const Pagina& doc, const Armario& a) {
  return minimo(a.size.y, [&](double h) {
    Armario copia = a;
    return redimensionarArmario(doc, copia, a.size.x, h, a.size.z);
  });
}

double fondoMinimoArmario(const Pagina& doc, const Armario& a) {
  return minimo(a.size.z, [&](double d) {
    Armario copia = a;
    return redimensionarArmario(doc, copia, a.size.x, a.size.y, d);
  });
}
