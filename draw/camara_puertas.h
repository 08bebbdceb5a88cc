// The camera of the doors view, shared by the view and its pick.
#pragma once

#include "draw/vistas_camaras.h"

class Fuente2D;
class Pagina;

// The doors camera for a panel of w x h pixels: the front camera of the doors view, widened
// where the row of doors (spaced apart, so wider than the wardrobe) or, with `conCotas` (the
// tape on), the labels of their dimensions, written in `fuente`, would be cut.
// anchoOGLP1 x altoOGLP1 is the main view.
CamaraFrontal camaraPuertas(const Pagina& doc, const Fuente2D* fuente, bool conCotas, int w, int h,
                            int anchoOGLP1, int altoOGLP1);
