// Drawing of the doors in the doors view and in the 3-D view.
#pragma once

#include <vector>

#include "doors/puerta.h"
#include "draw/huecop_draw.h"
#include "draw/vistas_camaras.h"

class Fuente2D;
struct ContextoDibujo;

// Doors view and picking (SolidPass, OutlinePass, DoorPickPass or SkipPass): the frame
// pieces, then the panel tree, each box with its door pick number.
void drawDoor(ContextoDibujo& c, Puerta& puerta, int mode);
// 3-D view (SolidPass or OutlinePass).
void drawDoor3D(const ContextoDibujo& c, const Puerta& puerta, int mode);

// The doors as the doors view lays them out: centred on the wardrobe's x and z, door i
// 5 units right of its place so that overlapping doors can be told apart. Sets the door pick
// counter to -1 first. The caller sets up the pass.
void drawDoorsRow(ContextoDibujo& c, int mode);
// The outline pass over the same row, the selected door three pixels wide; the pick counter
// runs on from the pass before.
void drawDoorsRowOutline(ContextoDibujo& c);
// Width of every door under it and the height of the doors left of the first one, in the
// doors-view layout.
void drawDoorDimensions(ContextoDibujo& c);
// What the doors view must show whole: the corners of every door as the row lays them out,
// and, with `conCotas` (the tape on), the labels of drawDoorDimensions written in `fuente`.
std::vector<MarcaVista> marcasFilaPuertas(const Pagina& doc, const Fuente2D* fuente, bool conCotas);
