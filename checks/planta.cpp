// Plan footprints turned into the wardrobe's frame and clipped to its carcass.
#include "checks/planta.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "document/pagina.h"
#include "room/pilar.h"
#include "wardrobe/armario.h"

namespace {

double radianes(double grados) { return grados * std::numbers::pi / 180.0; }

// A turn about the vertical axis as the views apply it: plan x towards -y for positive angles.
PlanoD girar(const PlanoD& p, double grados) {
  // For 90 degrees, c is 0 and s is 1, so (1, 0) goes to (0, -1): plan x turns towards -y, as the
  // views do.
  const double c = std::cos(radianes(grados)), s = std::sin(radianes(grados));
  return {p.x * c + p.y * s, -p.x * s + p.y * c};
}

// One edge of a convex clip: keeps the part of `p` where lado(q) >= 0.
template <typename Lado> Poligono recortar(const Poligono& p, Lado lado) {
  // One Sutherland–Hodgman step. For each edge a→b, a is kept if it is inside, and the crossing
  // point is added when exactly one end is inside. For example, la = 2 and lb = -1 give t = 2/3.
  // Points on the line (value 0) count as inside. Because the signs differ, la − lb is never 0.
  Poligono out;
  for (size_t i = 0; i < p.size(); ++i) {
    const PlanoD& a = p[i];
    const PlanoD& b = p[(i + 1) % p.size()];
    const double la = lado(a), lb = lado(b);
    if (la >= 0) out.push_back(a);
    if ((la >= 0) != (lb >= 0)) {
      const double t = la / (la - lb);
      out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    }
  }
  return out;
}

// Shoelace formula. The absolute value makes it work for either winding.
double area(const Poligono& p) {
  double doble = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const PlanoD& a = p[i];
    const PlanoD& b = p[(i + 1) % p.size()];
    doble += a.x * b.y - b.x * a.y;
  }
  return std::abs(doble) / 2;
}

} // namespace

// The plan's y is the scene's z, so position.x and position.z give the wardrobe's origin in plan,
// and rotation.y gives its turn.
PlanoD enArmario(const Armario& a, const PlanoD& p) {
  // The inverse of enPlano: the offset from the origin turned back.
  return girar({p.x - a.position.x, p.y - a.position.z}, -a.rotation.y);
}

PlanoD enPlano(const Armario& a, const PlanoD& p) {
  const PlanoD g = girar(p, a.rotation.y);
  return {a.position.x + g.x, a.position.z + g.y};
}

PlanoD direccionArmario(const Armario& a) { return girar({1, 0}, a.rotation.y); }

// The corners of a tamano.x by tamano.z rectangle centred on the origin are turned by the
// cajeado's own angle, then moved to its position.
Poligono huellaCajeado(const Pilar& c) {
  const double hx = c.tamano.x / 2, hy = c.tamano.z / 2;
  Poligono p;
  for (const PlanoD& esquina :
       {PlanoD{-hx, -hy}, PlanoD{hx, -hy}, PlanoD{hx, hy}, PlanoD{-hx, hy}}) {
    const PlanoD g = girar(esquina, c.rotacion.y);
    p.push_back({c.posicion.x + g.x, c.posicion.z + g.y});
  }
  return p;
}

Poligono cuerpoPared(const Pagina& doc, int k) {
  // Wall k runs from point k−1 to point k, so valid k goes from 1 to numPuntos−1.
  if (k < 1 || k >= doc.numPuntos()) return {};
  const MPunto& a = doc.puntos[static_cast<size_t>(k) - 1];
  const MPunto& b = doc.puntos[static_cast<size_t>(k)];
  const Punto n = normalDe(a, b);
  const double g = doc.grosor;
  return {{double(a.x), double(a.y)},
          {double(b.x), double(b.y)},
          {b.x + g * n.x, b.y + g * n.z},
          {a.x + g * n.x, a.y + g * n.z}};
}

// The footprint moves into the wardrobe's frame and is clipped by four half-planes to the box [0,
// W] × [0, D]. The extents are the clipped part's bounding box. For example, a square from x = −10
// to 30 with W = 100 gives desdeX 0 and hastaX 30.
Solape solapeConArmario(const Armario& a, const Poligono& enPlanta) {
  Poligono p;
  for (const PlanoD& q : enPlanta)
    p.push_back(enArmario(a, q));
  const double W = a.size.x, D = a.size.z;
  p = recortar(p, [](const PlanoD& q) { return q.x; });
  p = recortar(p, [W](const PlanoD& q) { return W - q.x; });
  p = recortar(p, [](const PlanoD& q) { return q.y; });
  p = recortar(p, [D](const PlanoD& q) { return D - q.y; });
  Solape s;
  // A shape that only touches the box along an edge or at a point clips to zero area and counts as
  // no overlap.
  if (p.size() < 3 || area(p) <= 0) return s;
  s.hay = true;
  const auto [minX, maxX] = std::minmax_element(
      p.begin(), p.end(), [](const PlanoD& u, const PlanoD& v) { return u.x < v.x; });
  const auto [minY, maxY] = std::minmax_element(
      p.begin(), p.end(), [](const PlanoD& u, const PlanoD& v) { return u.y < v.y; });
  s.desdeX = minX->x;
  s.hastaX = maxX->x;
  s.desdeY = minY->y;
  s.hastaY = maxY->y;
  return s;
}
