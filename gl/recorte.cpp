// Where a part of the front view lies on screen, and whether a paint draws it.
#include "gl/recorte.h"

#include <GL/gl.h>

#include <algorithm>

#include "gl/matriz_gl.h"

void RectanguloVista::unir(const RectanguloVista& o) {
  // An empty rectangle adds nothing, and an empty one here takes o whole, so a union begun from
  // {1e300, 1e300, -1e300, -1e300} ends as the box of the rectangles added.
  if (o.vacio()) return;
  if (vacio()) {
    *this = o;
    return;
  }
  x0 = std::min(x0, o.x0);
  y0 = std::min(y0, o.y0);
  x1 = std::max(x1, o.x1);
  y1 = std::max(y1, o.y1);
}

void Recorte::medir(const Punto& minimo, const Punto& maximo, AspectoParte& aspecto) const {
  // Read once per Recorte, on the first part measured, so later parts skip the query.
  if (!conProyeccion_) {
    glGetDoublev(GL_PROJECTION_MATRIX, proyeccion_);
    conProyeccion_ = true;
  }
  double t[16];
  matrizModeloAClip(proyeccion_, t);
  RectanguloVista r{1e300, 1e300, -1e300, -1e300};
  bool detras = false; // a corner behind the eye: its place on screen is not known
  int cerca = 0, lejos = 0;
  for (int i = 0; i < 8; ++i) {
    const double x = i & 1 ? maximo.x : minimo.x;
    const double y = i & 2 ? maximo.y : minimo.y;
    const double z = i & 4 ? maximo.z : minimo.z;
    double c[4];
    for (int f = 0; f < 4; ++f)
      c[f] = t[f] * x + t[4 + f] * y + t[8 + f] * z + t[12 + f];
    // Clip-space test: z < -w is nearer than the near plane, z > w beyond the far one; all eight
    // corners on one side put the box out of depth.
    cerca += c[2] < -c[3];
    lejos += c[2] > c[3];
    // At w <= 0 the divide would mirror the corner across the screen, so it is skipped and the
    // rectangle later widened to everything.
    if (c[3] <= 0) {
      detras = true;
      continue;
    }
    r.x0 = std::min(r.x0, c[0] / c[3]);
    r.x1 = std::max(r.x1, c[0] / c[3]);
    r.y0 = std::min(r.y0, c[1] / c[3]);
    r.y1 = std::max(r.y1, c[1] / c[3]);
  }
  // An unknown place counts as the whole plane, so the part meets any non-empty region and is
  // drawn.
  if (detras) r = {-1e300, -1e300, 1e300, 1e300};
  aspecto.rect = r;
  aspecto.fueraDeProfundidad = cerca == 8 || lejos == 8;
}

bool Recorte::dibujar(const Punto& minimo, const Punto& maximo, AspectoParte aspecto) const {
  bool comoPrevisto = false;
  if (previstos && fiable_ && siguiente_ < previstos->size()) {
    // The foreseen rectangle and depth flag are copied in before comparing, so only colour, k,
    // mode, detail and marks decide the match; one mismatch clears fiable_ and every later part is
    // measured.
    const AspectoParte& previsto = (*previstos)[siguiente_++];
    aspecto.rect = previsto.rect;
    aspecto.fueraDeProfundidad = previsto.fueraDeProfundidad;
    comoPrevisto = aspecto == previsto;
    fiable_ = comoPrevisto;
  }
  if (!comoPrevisto) medir(minimo, maximo, aspecto);
  if (aspectos) aspectos->push_back(aspecto);
  if (nada || aspecto.fueraDeProfundidad) return false;
  return aspecto.rect.corta(region);
}

bool Recorte::previstoFuera(AspectoParte aspecto) const {
  if (!previstos || !fiable_ || siguiente_ >= previstos->size()) return false;
  const AspectoParte& previsto = (*previstos)[siguiente_];
  aspecto.rect = previsto.rect;
  aspecto.fueraDeProfundidad = previsto.fueraDeProfundidad;
  if (!(aspecto == previsto)) return false;
  if (!nada && !aspecto.fueraDeProfundidad && aspecto.rect.corta(region)) return false;
  // Advanced only when the part is left out here; otherwise the same entry is left for dibujar to
  // consume.
  ++siguiente_;
  if (aspectos) aspectos->push_back(aspecto);
  return true;
}
