// OpenGL drawing of door boxes: the doors-view drawing with its pick bookkeeping and the
// 3-D drawing.
#pragma once

#include "doors/cubop.h"

struct ContextoDibujo;

// The unit cube with the box's corners; in the doors view the front face takes its texture
// coordinates from the corners (the finish twice each way), in 3-D the finish shows once.
void drawUnitBoxDoorsView(const CuboP& box);
void drawUnitBox3D(const CuboP& box);

// Doors view and picking (SolidPass, OutlinePass or DoorPickPass): takes the next door pick
// number, keeps the document's selection bookkeeping, draws the box in its colour, the red
// cross when selected, and the panel's dimensions while the "Cinta" tool is on.
void drawBoxPicked(ContextoDibujo& c, BaldaPuerta& box, int mode);
// 3-D view (SolidPass or OutlinePass): no pick number, no selection change.
void drawBoxSolid(const CuboP& box, int mode);
