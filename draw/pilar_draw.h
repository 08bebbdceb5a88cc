// Drawing of the cajeados in the views.
#pragma once

#include "gl/texturas.h"
#include "room/pilar.h"

struct ContextoDibujo;
struct EstadoVentana;

// Draws the box in the current colour, moved by (dx, 0, dz) and turned `giro` further.
void dibujarPilar(const Pilar& p, double giro, double dx, double dz);
// Every cajeado in a render pass and view code, on the given panel.
void dibujarCajeados(const ContextoDibujo& c, TipoPanel panel, int pasada, int vista);
// The rubber rectangle of a new cajeado with its dimensions.
void dibujarRectanguloCajeado(const ContextoDibujo& c, const EstadoVentana& estado);
