// The framing 3-D camera: where it opens, how it turns and how close it may come.
#include "draw/camara_3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/pagina.h"
#include "wardrobe/armario.h"

namespace {

constexpr double kRadianes = 3.14159265358979323846 / 180;
// Opening: the eye a little above the wardrobe's middle, some room left around it.
constexpr double kInclinacionInicial = 10;
constexpr double kHolgura = 1.1;
// Turning: from just below the horizontal to nearly straight down.
constexpr double kInclinacionMinima = -5, kInclinacionMaxima = 85;
// The furthest the eye may go, well inside the far plane.
constexpr double kDistanciaMaxima = 6000;

Punto direccion(double giro, double inclinacion) {
  const double g = giro * kRadianes, i = inclinacion * kRadianes;
  return {std::sin(g) * std::cos(i), std::sin(i), std::cos(g) * std::cos(i)};
}

// A vector of the world in the wardrobe's frame, and back: the wardrobe stands turned by its
// rotation about the vertical.
Punto girarY(const Punto& v, double grados) {
  const double a = grados * kRadianes, c = std::cos(a), s = std::sin(a);
  return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

// The wardrobe's box with the doors in front of it, in its own frame.
Punto cajaArmario(const Pagina& doc, const Armario& a) {
  return {a.size.x, a.size.y, a.size.z + doc.espacioPuertas};
}

// Distance along the plan direction (dx, dz) from (x, z) to the first wall line crossed
// further than `desde`; infinity when none is.
double paredDelante(const Pagina& doc, double x, double z, double dx, double dz, double desde) {
  double t = std::numeric_limits<double>::infinity();
  for (int i = 1; i < doc.numPuntos(); ++i) {
    const double ax = doc.puntos[i - 1].x, az = doc.puntos[i - 1].y;
    const double ex = doc.puntos[i].x - ax, ez = doc.puntos[i].y - az;
    const double det = dx * ez - dz * ex;
    if (std::fabs(det) < 1e-9) continue;
    // (x, z) + t (dx, dz) = a + s e
    const double rx = ax - x, rz = az - z;
    const double ti = (rx * ez - rz * ex) / det;
    const double s = (rx * dz - rz * dx) / det;
    if (s >= 0 && s <= 1 && ti > desde) t = std::min(t, ti);
  }
  return t;
}

// The fewest cm from which a box of `ancho` x `alto` seen face on fills the view.
double distanciaQueMuestra(double fovy, double ancho, double alto, double aspecto) {
  const double t = std::tan(fovy / 2 * kRadianes);
  return kHolgura * std::max(alto / 2 / t, ancho / 2 / (t * aspecto));
}

// The widest a framing eye sees, as a wide-angle lens in a small room.
constexpr double kFovyMaxima = 100;

} // namespace

Punto ojoCamara3D(const Camara3D& c) {
  const Punto d = direccion(c.giro, c.inclinacion);
  return {c.centro.x + c.distancia * d.x, c.centro.y + c.distancia * d.y,
          c.centro.z + c.distancia * d.z};
}

double distanciaMinimaCamara3D(const Pagina& doc, const Camara3D& c) {
  const double cerca = doc.zNear + 5;
  if (!doc.armario) return cerca;
  const Armario& a = *doc.armario;
  // The ray from the centre towards the eye, in the wardrobe's frame, leaves its box here.
  const Punto o =
      girarY({c.centro.x - a.position.x, c.centro.y - a.position.y, c.centro.z - a.position.z},
             -a.rotation.y);
  const Punto d = girarY(direccion(c.giro, c.inclinacion), -a.rotation.y);
  const Punto caja = cajaArmario(doc, a);
  double salida = 0;
  const double oc[3] = {o.x, o.y, o.z}, dc[3] = {d.x, d.y, d.z}, mc[3] = {caja.x, caja.y, caja.z};
  double t = std::numeric_limits<double>::infinity();
  for (int k = 0; k < 3; ++k) {
    if (dc[k] > 1e-9) t = std::min(t, (mc[k] - oc[k]) / dc[k]);
    if (dc[k] < -1e-9) t = std::min(t, -oc[k] / dc[k]);
  }
  if (std::isfinite(t)) salida = std::max(0.0, t);
  return salida + cerca;
}

Camara3D encuadreCamara3D(const Pagina& doc, bool conParedes, double aspecto) {
  Camara3D c;
  if (aspecto <= 0) aspecto = 1;
  if (doc.armario) {
    const Armario& a = *doc.armario;
    const Punto caja = cajaArmario(doc, a);
    const Punto medio = girarY({a.size.x / 2, a.size.y / 2, caja.z / 2}, a.rotation.y);
    c.activa = true;
    c.centro = {a.position.x + medio.x, a.position.y + medio.y, a.position.z + medio.z};
    // Face on: the front looks along the wardrobe's +z.
    c.giro = a.rotation.y;
    c.inclinacion = kInclinacionInicial;
    c.fovy = doc.fovy;
    c.distancia = caja.z / 2 + distanciaQueMuestra(c.fovy, a.size.x, a.size.y, aspecto);
    if (conParedes) {
      // Short of the wall in front, by its thickness and a little more; from there a wider
      // angle takes the wardrobe in.
      const Punto d = direccion(c.giro, 0);
      const double pared =
          paredDelante(doc, c.centro.x, c.centro.z, d.x, d.z, caja.z / 2 + 1) - doc.grosor - 15;
      const double limite = pared / std::cos(c.inclinacion * kRadianes);
      if (std::isfinite(limite) && limite < c.distancia && limite > caja.z / 2) {
        c.distancia = limite;
        const double delante = limite - caja.z / 2;
        const double t =
            kHolgura * std::max(a.size.y / 2 / delante, a.size.x / 2 / delante / aspecto);
        c.fovy = std::clamp(2 * std::atan(t) / kRadianes, doc.fovy, kFovyMaxima);
      }
    }
    c.distancia = std::max(c.distancia, distanciaMinimaCamara3D(doc, c));
    return c;
  }
  if (doc.numPuntos() > 0) {
    double x0 = 1e300, x1 = -1e300, z0 = 1e300, z1 = -1e300;
    for (const MPunto& p : doc.puntos) {
      x0 = std::min<double>(x0, p.x), x1 = std::max<double>(x1, p.x);
      z0 = std::min<double>(z0, p.y), z1 = std::max<double>(z1, p.y);
    }
    c.activa = true;
    c.centro = {(x0 + x1) / 2, doc.altura / 2.0, (z0 + z1) / 2};
    c.giro = 0;
    c.inclinacion = 30;
    c.fovy = doc.fovy;
    c.distancia = (z1 - z0) / 2 + distanciaQueMuestra(c.fovy, x1 - x0, doc.altura, aspecto);
    c.distancia = std::clamp(c.distancia, doc.zNear + 5, kDistanciaMaxima);
  }
  return c;
}

void girarCamara3D(Camara3D& c, const Pagina& doc, double dx, double dy) {
  c.giro = std::remainder(c.giro - kGradosPorPixel3D * dx, 360);
  c.inclinacion =
      std::clamp(c.inclinacion + kGradosPorPixel3D * dy, kInclinacionMinima, kInclinacionMaxima);
  c.distancia = std::max(c.distancia, distanciaMinimaCamara3D(doc, c));
}

void acercarCamara3D(Camara3D& c, const Pagina& doc, double factor) {
  if (!(factor > 0)) return;
  c.distancia = std::clamp(c.distancia * factor, distanciaMinimaCamara3D(doc, c),
                           std::max(kDistanciaMaxima, c.distancia));
}
