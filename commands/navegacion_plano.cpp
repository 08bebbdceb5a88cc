// The top view's zoom about the pointer, its pan and its fit to the room.
#include "commands/navegacion_plano.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/pagina.h"

namespace {

// What the room takes on the plan: the walls with their thickness, the cajeados and the
// wardrobe's footprint.
struct Caja {
  double x0 = std::numeric_limits<double>::max(), y0 = x0;
  double x1 = std::numeric_limits<double>::lowest(), y1 = x1;
  bool vacia() const { return x0 > x1; }
  void anadir(double x, double y) {
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x);
    y1 = std::max(y1, y);
  }
};

Caja cajaDelPlano(const Pagina& doc) {
  Caja c;
  for (const MPunto& p : doc.puntos)
    c.anadir(p.x, p.y);
  if (!c.vacia()) {
    // Walls stand out by their thickness on one side or the other.
    c.x0 -= doc.grosor;
    c.y0 -= doc.grosor;
    c.x1 += doc.grosor;
    c.y1 += doc.grosor;
  }
  for (const Pilar& p : doc.cajeados) {
    const double r = std::hypot(p.tamano.x, p.tamano.z) / 2;
    c.anadir(p.posicion.x - r, p.posicion.z - r);
    c.anadir(p.posicion.x + r, p.posicion.z + r);
  }
  if (doc.armario) {
    const Armario& a = *doc.armario;
    const double g = a.rotation.y * 3.14159265358979323846 / 180;
    // The footprint's corners turned by the wardrobe's angle about its origin.
    for (const auto& [u, v] :
         {std::pair{0.0, 0.0}, {a.size.x, 0.0}, {0.0, a.size.z}, {a.size.x, a.size.z}})
      c.anadir(a.position.x + u * std::cos(g) + v * std::sin(g),
               a.position.z - u * std::sin(g) + v * std::cos(g));
  }
  return c;
}

} // namespace

PlanoD planoEnPixel(const Pagina& doc, double px, double py) {
  return {doc.origenPlanoX + px * doc.escala, doc.origenPlanoY + py * doc.escala};
}

void medirPlano(Pagina& doc, int w, int h) {
  doc.anchoPlano = trunca(w * doc.escala);
  doc.altoPlano = trunca(h * doc.escala);
}

void zoomPlano(Pagina& doc, int w, int h, double px, double py, double factor) {
  if (!(factor > 0) || !std::isfinite(factor)) return;
  const PlanoD fijo = planoEnPixel(doc, px, py);
  doc.escala = std::clamp(doc.escala * factor, kEscalaMinimaPlano, kEscalaMaximaPlano);
  doc.origenPlanoX = fijo.x - px * doc.escala;
  doc.origenPlanoY = fijo.y - py * doc.escala;
  medirPlano(doc, w, h);
}

void desplazarPlano(Pagina& doc, double dx, double dy) {
  doc.origenPlanoX -= dx * doc.escala;
  doc.origenPlanoY -= dy * doc.escala;
}

void ajustarPlanoAVentana(Pagina& doc, int w, int h) {
  const Caja c = cajaDelPlano(doc);
  if (c.vacia() || w <= 0 || h <= 0) {
    doc.escala = 1;
    doc.origenPlanoX = doc.origenPlanoY = 0;
    medirPlano(doc, w, h);
    return;
  }
  // A tenth of the view stays free around the room.
  const double ancho = std::max(c.x1 - c.x0, 1.0), alto = std::max(c.y1 - c.y0, 1.0);
  doc.escala = std::clamp(std::max(ancho / (w * 0.8), alto / (h * 0.8)), kEscalaMinimaPlano,
                          kEscalaMaximaPlano);
  doc.origenPlanoX = (c.x0 + c.x1) / 2 - w * doc.escala / 2;
  doc.origenPlanoY = (c.y0 + c.y1) / 2 - h * doc.escala / 2;
  medirPlano(doc, w, h);
}
