// Drawing and moving of the cajeados in the views.
#pragma once

#include "render/texturas.h"

struct EstadoVentana;

// Every cajeado in a render pass and view code, on the given panel.
void dibujarCajeados(TipoPanel panel, int pasada, int vista);
// The rubber rectangle of a new cajeado with its dimensions.
void dibujarRectanguloCajeado(const EstadoVentana& estado);
