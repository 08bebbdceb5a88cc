// Dimension arrows: a measured length drawn as a 3-D arrow with a text label, with the
// views' quadric and labelled in their 2-D font.
#pragma once

#include "base/cotas.h"
#include "base/geometria.h"

struct ContextoDibujo;

// The four single arrows: blue, with a head at each end and a label in the views'
// font. A length of 0 draws nothing, not even the ticks.

// Distance in the plan from (x, 0, z) in the direction (-sin angulo, 0, -cos angulo).
// The placement stays applied: callers push and pop around it.
void cotaPlano(const ContextoDibujo& c, int x, int z, double longitud, double angulo);
// Width along +X, with two ticks, labelled just below the arrow; the placement stays
// applied.
void cotaAncho(const ContextoDibujo& c, double a, double b, double longitud, double z);
// Height along +Y standing at x = a - 3, with two ticks reaching to x = b, labelled on its
// right, towards the ticks, starting 3 pixels past x = a + lado (the wardrobe's side, lado
// thick, stands there), so the label stays whole in a view that begins just left of x = a; the
// placement stays applied.
void cotaAltura(const ContextoDibujo& c, double a, double b, double longitud, double z,
                double lado = 0);
// As cotaAltura at z = 0, labelled with longitud + extra, the label ending 3 pixels left of
// the arrow.
void cotaAlturaTotal(const ContextoDibujo& c, double a, double b, double longitud, double extra);

// Where the label of cotaAncho starts (it hangs below that point) and where that of
// cotaAlturaTotal ends, in the frame they are called in: views that must keep the labels in
// sight frame these points.
Punto etiquetaCotaAncho(double a, double longitud, double z);
Punto etiquetaCotaAlturaTotal(double a, double longitud);

// Both dimensions of the rectangle from the corner esquina with extent lado, in the
// caller's colour, standing away from it by the "Medidas" scroll bar position / 3.
void cotasRectangulo(const ContextoDibujo& c, const MPunto& esquina, const MPunto& lado,
                     double giro);

// Height and width of a box seen from the front, in front of the wardrobe, in the caller's
// colour. The translation to the box position stays applied.
void cotasCaja(const ContextoDibujo& c, const Punto& posicion, const Punto& tamano);
// The same for a compartment whose height counts extra more, measured from extra below it.
void cotasHueco(const ContextoDibujo& c, const Punto& posicion, const Punto& tamano, double extra);
