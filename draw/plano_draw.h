// Plan-view drawing of the room: walls, the rubber band, the grids and the axis cross.
#pragma once

#include "base/geometria.h"

class Pagina;
struct ContextoDibujo;
struct EstadoVentana;
struct RecursosGL;

// Walls in the top view with their tape dimensions, in a render pass.
void dibujarParedes(const ContextoDibujo& c, int pasada);
// Walls in the 3-D views.
void dibujarParedes3D(const ContextoDibujo& c);
// The rubber band from the last wall point to the mouse, with its angle and length.
void dibujarGoma(const ContextoDibujo& c, const EstadoVentana& estado);
// The length of the wall from a to b beside it, on the side of its normal.
void cotaPared(const ContextoDibujo& c, const MPunto& a, const MPunto& b);
// Distances from each side of cajeado k, centred at plan (cx, cz), to the walls it faces.
void cotasCajeado(const ContextoDibujo& c, int k, int cx, int cz);

// Compiles the plan grid (modo 1, lines from 0) or the floor grid (modo 2, lines from -a)
// into the views' display list, a = max(ancho, alto), one line every `paso`.
void construirRejilla(RecursosGL& gl, int paso, float ancho, float alto, int modo);
// The axis cross of the front view at the document's origenEjes.
void dibujarEjes(const Pagina& doc, int largo);
