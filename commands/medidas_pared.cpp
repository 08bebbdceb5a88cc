// Typed wall points and the length and angle edits of a drawn wall.
#include "commands/medidas_pared.h"

#include <cmath>

#include "document/pagina.h"

namespace {

// Degrees to radians. Angles are kept in degrees, while std::cos and std::sin take radians.
constexpr double kGrados = 3.14159265358979323846 / 180.0;

// Unit direction of an angle in plan coordinates (plan y grows down the screen).
PlanoD direccion(double angulo) {
  // The sine is negated because plan y grows down the screen. So 90 degrees gives (0, -1), a step
  // up the screen, and 0 gives (1, 0).
  return {std::cos(angulo * kGrados), -std::sin(angulo * kGrados)};
}

// Moves point k and every point after it by (dx, dy), then recomputes the walls from k on.
void desplazarDesde(Pagina& doc, int k, int dx, int dy) {
  // The tail moves as one rigid block, so every later wall keeps its length and angle and only
  // wall k changes. The offsets are whole centimetres because the points are.
  for (int j = k; j < doc.numPuntos(); ++j) {
    doc.puntos[j].x += dx;
    doc.puntos[j].y += dy;
  }
  doc.recalcularParedes(k);
  // The moved chain may have shifted the last point, so puntoActual is set to it again.
  doc.puntoActual.x = doc.puntos.back().x;
  doc.puntoActual.y = doc.puntos.back().y;
}

// The wardrobe goes back onto wall `pared` at `distancia` from its start, turned with it.
void recolocarArmario(Pagina& doc, int pared, double distancia) {
  // Wall i joins points i-1 and i, and its angle is stored on point i, so wall numbers start at 1.
  // With no wardrobe or a wall number out of range, nothing moves.
  if (!doc.armario || pared < 1 || pared >= doc.numPuntos()) return;
  const MPunto& inicio = doc.puntos[pared - 1];
  const double angulo = doc.puntos[pared].angulo;
  const PlanoD d = direccion(angulo);
  // Plan x becomes the wardrobe's x and plan y its z, at height 0. Example: a wall starting at
  // (100, 50) with angle 0 and a distance of 30 gives position (130, 0, 50).
  doc.armario->position = Punto(inicio.x + distancia * d.x, 0, inicio.y + distancia * d.y);
  doc.armario->rotation.y = angulo;
}

bool moverFinDePared(Pagina& doc, int k, double longitud, double angulo) {
  if (k < 1 || k >= doc.numPuntos()) return false;
  // The wardrobe's wall is found before any point moves. paredDelArmario matches by geometry, and
  // after the move the wardrobe would no longer lie on its wall's line.
  const ParedDelArmario armario = paredDelArmario(doc);
  const MPunto fin = puntoAMedida(doc.puntos[k - 1], longitud, angulo);
  // Example: wall k runs from (0, 0) to (100, 0) and its length is set to 150 at angle 0. Then fin
  // is (150, 0), dx is 50, and points k onward shift 50 cm along x.
  const int dx = fin.x - doc.puntos[k].x, dy = fin.y - doc.puntos[k].y;
  desplazarDesde(doc, k, dx, dy);
  // Only points k and later move, so a wardrobe on an earlier wall keeps its place. One on wall k
  // also takes the wall's new angle.
  if (armario.pared >= k) recolocarArmario(doc, armario.pared, armario.distancia);
  return true;
}

} // namespace

double direccionHacia(const MPunto& desde, double x, double y, bool cada15) {
  const double dx = x - desde.x, dy = y - desde.y;
  // A zero vector has no direction, so it gives 0. The y difference is negated to turn screen-down
  // y into the program's counter-clockwise angle. Example: 10 right and 10 up the screen (dy =
  // -10) gives 45.
  double a = (dx == 0 && dy == 0) ? 0 : std::atan2(-dy, dx) / kGrados;
  if (a < 0) a += 360;
  // Rounding can reach 360. Example: 355 / 15 rounds to 24, giving 360, which fmod turns into 0,
  // so the result stays in [0, 360).
  if (cada15) a = std::fmod(std::round(a / 15) * 15, 360.0);
  return a;
}

MPunto puntoAMedida(const MPunto& desde, double longitud, double angulo) {
  const PlanoD d = direccion(angulo);
  // Each coordinate is rounded separately. Example: from (0, 0), 100 cm at 45 degrees gives
  // (70.71, -70.71), which becomes (71, -71).
  return MPunto(static_cast<int>(std::lround(desde.x + longitud * d.x)),
                static_cast<int>(std::lround(desde.y + longitud * d.y)));
}

bool anadirPuntoAMedida(Pagina& doc, double longitud, double angulo) {
  // With no point in the chain there is nothing to measure from.
  if (doc.puntos.empty()) return false;
  MPunto p = puntoAMedida(doc.puntos.back(), longitud, angulo);
  doc.anadirPunto(p);
  doc.puntoActual = p;
  doc.cursorEsActual = false;
  return true;
}

bool fijarLongitudPared(Pagina& doc, int k, double longitud) {
  // `!(longitud > 0)` also turns away NaN, which a plain `longitud <= 0` test would let through.
  if (k < 1 || k >= doc.numPuntos() || !(longitud > 0)) return false;
  return moverFinDePared(doc, k, longitud, doc.puntos[k].angulo);
}

bool fijarAnguloPared(Pagina& doc, int k, double angulo) {
  // An angle edit keeps the wall's stored length, and a length edit keeps its stored angle.
  if (k < 1 || k >= doc.numPuntos() || !std::isfinite(angulo)) return false;
  return moverFinDePared(doc, k, doc.puntos[k].longitud, angulo);
}

ParedDelArmario paredDelArmario(const Pagina& doc) {
  ParedDelArmario r;
  if (!doc.armario) return r;
  const Punto& o = doc.armario->position;
  for (int i = 1; i < doc.numPuntos(); ++i) {
    const MPunto& a = doc.puntos[i - 1];
    const MPunto& b = doc.puntos[i];
    // std::remainder maps the difference into [-180, 180], so 359.995 against 0 counts as the same
    // direction. A wall running the opposite way differs by 180 and is skipped.
    const double diferencia = std::remainder(b.angulo - doc.armario->rotation.y, 360.0);
    if (std::fabs(diferencia) > 0.01 || b.longitud <= 0) continue;
    // The unit vector is built from the stored length, which must be above zero to divide by.
    const PlanoD d{(b.x - a.x) / b.longitud, (b.y - a.y) / b.longitud};
    const double vx = o.x - a.x, vy = o.z - a.y;
    // a_lo_largo projects the origin onto the wall's line, and aparte is its distance off that
    // line. Example: wall (0, 0)-(200, 0) with origin (50, 0.5) gives 50 along and 0.5 aside, a
    // match at distance 50.
    const double a_lo_largo = vx * d.x + vy * d.y;
    const double aparte = std::fabs(vx * d.y - vy * d.x);
    if (aparte > 1 || a_lo_largo < -1 || a_lo_largo > b.longitud + 1) continue;
    // The first wall that matches wins, even if a later wall would also fit.
    r.pared = i;
    r.distancia = a_lo_largo;
    return r;
  }
  return r;
}
