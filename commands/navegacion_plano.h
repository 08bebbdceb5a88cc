// Zoom and pan of the top view: the scale (cm per pixel) and the plan point at the view's
// top-left corner, changed about the pointer, by a drag, or to fit the room.
#pragma once

#include "base/geometria.h"

class Pagina;

// How far the view zooms: from 20 pixels a centimetre out to 20 cm a pixel.
inline constexpr double kEscalaMinimaPlano = 0.05;
inline constexpr double kEscalaMaximaPlano = 20;

// The plan point under pixel (px, py) of the top view.
PlanoD planoEnPixel(const Pagina& doc, double px, double py);
// The plan extent (anchoPlano, altoPlano) of a top view of w x h pixels at the present scale.
void medirPlano(Pagina& doc, int w, int h);
// The scale multiplied by `factor` (kept within the limits above), keeping the plan point
// under pixel (px, py) where it is on the screen.
void zoomPlano(Pagina& doc, int w, int h, double px, double py, double factor);
// The view dragged by (dx, dy) pixels: the plan moves with the pointer.
void desplazarPlano(Pagina& doc, double dx, double dy);
// "Ajustar a la ventana": the room (walls, cajeados and wardrobe) fills the view with a
// margin, centred. With nothing drawn the view goes back to its start: scale 1 from (0, 0).
void ajustarPlanoAVentana(Pagina& doc, int w, int h);
