// The parts of the front view's drawing that a paint may leave out, and the look of each
// part as it was drawn.
//
// A mouse move over the front view changes the look of a few parts (the one left, the one
// entered, a selection given up); the picture elsewhere stands. Such a repaint draws inside
// the screen rectangle of what changed and leaves out every part wholly outside it, yet runs
// through the whole drawing, so every flag the paint sets is set as before. A pick likewise
// leaves out what cannot reach its region.
#pragma once

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "base/geometria.h"

// A rectangle of the view in normalised device coordinates: -1 to 1 across the viewport.
struct RectanguloVista {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool vacio() const { return x1 < x0 || y1 < y0; }
  bool corta(const RectanguloVista& o) const {
    return !vacio() && !o.vacio() && x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1;
  }
  bool contiene(const RectanguloVista& o) const {
    return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1;
  }
  void unir(const RectanguloVista& o);
  bool operator==(const RectanguloVista&) const = default;
};

// What decides how a part looks: where it lies on screen, its colour and the marks drawn
// over it. Two paints that give a part the same look draw the same pixels for it.
struct AspectoParte {
  RectanguloVista rect;
  std::array<float, 4> color{};
  int k = -1;             // pick number (boxes and accessories), -1 for a compartment's highlight
  int modo = 0;           // the pass, or the drawing mode an accessory was drawn in
  int detalle = 0;        // shelf type, accessory model
  bool marcado = false;   // a box's red cross, a compartment's highlight
  bool agrandado = false; // a dragged board drawn thicker
  bool fueraDeProfundidad = false; // wholly nearer or farther than the view shows
  bool operator==(const AspectoParte&) const = default;
};

// The box that holds `puntos` (a range of Punto).
template <class Puntos> void cajaDe(const Puntos& puntos, Punto& minimo, Punto& maximo) {
  minimo = maximo = *std::begin(puntos);
  for (const Punto& p : puntos) {
    minimo = {std::min(minimo.x, p.x), std::min(minimo.y, p.y), std::min(minimo.z, p.z)};
    maximo = {std::max(maximo.x, p.x), std::max(maximo.y, p.y), std::max(maximo.z, p.z)};
  }
}

struct Recorte {
  // Parts wholly outside this rectangle (or the depth range) are not drawn.
  RectanguloVista region{-1, -1, 1, 1};
  bool nada = false; // no part is drawn at all: the run only works out looks
  std::vector<AspectoParte>* aspectos = nullptr; // where looks are written, when set
  // The looks a run that drew nothing worked out for this same paint, in the order the
  // parts come: while each part comes with the look foreseen for it, its rectangle is taken
  // from there rather than read back from OpenGL, which would make the driver bring its
  // whole state up to date at every part.
  const std::vector<AspectoParte>* previstos = nullptr;

  // A part whose geometry lies in the box [minimo, maximo] of model coordinates under the
  // current OpenGL matrices: writes its look (with its rectangle) and tells whether it must
  // be drawn. The projection is read at the first part and kept: a drawing never changes it.
  bool dibujar(const Punto& minimo, const Punto& maximo, AspectoParte aspecto) const;
  // Whether the next part, of look `aspecto`, was foreseen outside the cut-out: then its look
  // is written and it is left out with no need to place it (dibujar is not called for it).
  bool previstoFuera(AspectoParte aspecto) const;

private:
  void medir(const Punto& minimo, const Punto& maximo, AspectoParte& aspecto) const;

  mutable double proyeccion_[16] = {};
  mutable bool conProyeccion_ = false;
  mutable size_t siguiente_ = 0; // the next foreseen look
  mutable bool fiable_ = true;   // every part so far came as foreseen
};
