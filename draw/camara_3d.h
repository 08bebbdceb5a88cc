// The 3-D view's camera while it frames the design: an eye turning about the wardrobe.
#pragma once

#include "base/geometria.h"

class Pagina;

// Without `activa` the view keeps its fixed eye and turns the scene by yaw3D and pitch3D.
// With it the eye stands `distancia` cm from `centro`, in the direction given by `giro`
// (degrees about the vertical, 0 towards +z) and `inclinacion` (degrees above the
// horizontal), looks at `centro` and sees `fovy` degrees from the bottom to the top of the
// view (the document's angle, wider where a small room keeps the eye close).
struct Camara3D {
  bool activa = false;
  Punto centro;
  double distancia = 0;
  double giro = 0, inclinacion = 0;
  double fovy = 45;
  bool operator==(const Camara3D&) const = default;
};

// Degrees the eye turns for each pixel the mouse moves.
inline constexpr double kGradosPorPixel3D = 0.4;

// The camera that shows the wardrobe whole from in front of it, looking slightly down; with
// `conParedes` (the room shown) the eye stays inside the room, short of the wall facing the
// wardrobe, and sees a wider angle where the room is too shallow for the wardrobe to fit.
// Without a wardrobe it frames the walls from above; with neither it is not active.
// `aspecto` is the view's width over its height.
Camara3D encuadreCamara3D(const Pagina& doc, bool conParedes, double aspecto);

// Where the eye is.
Punto ojoCamara3D(const Camara3D& c);

// The closest the eye may come to the centre in its present direction: in front of whatever
// of the wardrobe (doors included) lies that way, with the near plane clear of it.
double distanciaMinimaCamara3D(const Pagina& doc, const Camara3D& c);

// A drag of the left button by (dx, dy) pixels turns the eye about the centre: right takes
// it to the left round the wardrobe, down raises it. It never passes into the wardrobe.
void girarCamara3D(Camara3D& c, const Pagina& doc, double dx, double dy);
// Brings the eye closer by `factor` (below 1) or takes it further away (above 1), stopping
// before the wardrobe.
void acercarCamara3D(Camara3D& c, const Pagina& doc, double factor);
