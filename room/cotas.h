// Dimension arrows: a measured length drawn as a 3-D arrow with a text label.
#pragma once

#include <string>

#include "room/geometria.h"

// The four single arrows: blue, with a head at each end and a label in the document's
// font. A length of 0 draws nothing, not even the ticks.

// Distance in the plan from (x, 0, z) in the direction (-sin angulo, 0, -cos angulo).
// The placement stays applied: callers push and pop around it.
void cotaPlano(int x, int z, double longitud, double angulo);
// Width along +X, with two ticks; the placement stays applied.
void cotaAncho(double a, double b, double longitud, double z);
// Height along +Y standing at x = a - 3, with two ticks reaching to x = b; the placement
// stays applied.
void cotaAltura(double a, double b, double longitud, double z);
// As cotaAltura at z = 0, labelled with longitud + extra.
void cotaAlturaTotal(double a, double b, double longitud, double extra);

// Both dimensions of the rectangle from the corner esquina with extent lado, in the
// caller's colour, standing away from it by the "Medidas" scroll bar position / 3.
void cotasRectangulo(const MPunto& esquina, const MPunto& lado, double giro);

// Height and width of a box seen from the front, in front of the wardrobe, in the caller's
// colour. The translation to the box position stays applied.
void cotasCaja(const Punto& posicion, const Punto& tamano);
// The same for a compartment whose height counts extra more, measured from extra below it.
void cotasHueco(const Punto& posicion, const Punto& tamano, double extra);

// Label texts in the locale's number format (group separators and decimal sign).
// Number with the given decimals.
std::string numeroCota(double valor, int decimales);
// Whole number followed by " cm": plan distances and wall lengths.
std::string textoCotaPlano(double longitud);
