// One OpenGL selection pass around a window pixel, shared by the picks of every view.
#pragma once

#include <functional>

// Draws in select mode with a fresh name stack (holding -1), a pick region of ancho x alto
// pixels centred on (x, y) (y from the bottom) in the viewport `vista`, after `camara` has
// multiplied the projection, with `dibujar` drawing from an identity modelview. Both matrices
// are restored. Returns the hit count; `primerNombre` gets the first name of the first hit
// record, or -1: the record order decides, not the depth.
int seleccionar(double x, double y, double ancho, double alto, const int vista[4],
                const std::function<void()>& camara, const std::function<void()>& dibujar,
                int& primerNombre);
