// Walls by their numbers: a point placed at a typed length and angle, and the length or angle
// of a drawn wall changed with the walls after it following unchanged.
#pragma once

#include "base/geometria.h"

class Pagina;

// The direction in the program's degrees (0 along +x, 90 up the screen) from `desde` towards
// plan point (x, y); with `cada15`, the nearest multiple of 15 degrees.
double direccionHacia(const MPunto& desde, double x, double y, bool cada15);
// The plan point at `longitud` cm from `desde` in direction `angulo`, to the nearest
// whole centimetre (points of the chain are whole centimetres).
MPunto puntoAMedida(const MPunto& desde, double longitud, double angulo);

// The wall tool with a typed measure: the next point at `longitud` cm from the last point of
// the chain in direction `angulo`. With an empty chain nothing happens. Returns whether a
// point was placed.
bool anadirPuntoAMedida(Pagina& doc, double longitud, double angulo);

// Wall k (1 to the number of walls) gets the new length or angle: its end point moves, and
// every point after it moves with it, so the following walls keep their lengths and angles.
// A wardrobe standing on wall k or a later one stays on its wall, at the same distance from
// the wall's start. Returns whether anything changed (false for a wall number out of range
// or a length not above zero).
bool fijarLongitudPared(Pagina& doc, int k, double longitud);
bool fijarAnguloPared(Pagina& doc, int k, double angulo);

// The wall the wardrobe stands against and its distance from that wall's start: the first
// wall whose line the wardrobe's origin lies on (within a centimetre), running the same way.
struct ParedDelArmario {
  int pared = -1;       // wall number; -1 when the wardrobe stands on no wall
  double distancia = 0; // cm from the wall's start point to the wardrobe's origin
};
ParedDelArmario paredDelArmario(const Pagina& doc);
