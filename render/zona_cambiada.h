// Where two pictures of the front or doors view can differ: the parts whose drawing state
// changed between the last paint and the document now, in window pixels. A hover that only
// moves the red from one part to another repaints those parts, not the whole view.
#pragma once

#include <optional>

#include "render/vistas_camaras.h"

class Pagina;

// Window pixels, x from the left and y from the bottom, [x0, x1) x [y0, y1).
struct ZonaPixeles {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool vacia() const { return x1 <= x0 || y1 <= y0; }
};

// The pixels in which the view `vista`, drawn with `camara` in a w x h panel, can differ
// between the documents `antes` and `ahora` (both as a paint left them), or nothing when
// the whole picture may differ (the wardrobe, the room or the settings changed). Both are
// left as they were.
std::optional<ZonaPixeles> zonaCambiada(Pagina& antes, Pagina& ahora, VistaFrontal vista,
                                        const CamaraFrontal& camara, int w, int h);
