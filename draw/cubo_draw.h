// OpenGL drawing of boxes: the unit cube, the plan drawing, the front-view and 3-D drawings.
#pragma once

#include "wardrobe/cubo.h"

struct ContextoDibujo;

// The unit cube in the current matrix and colour, with the pull-out arrowheads and the
// selection cross when they apply. Not visible: nothing is drawn, but the normal and colour
// it leaves are set.
void drawUnitBox(const Cubo& box, bool visible = true);
// Plain drawing used for walls; sets no colour.
void drawPlan(const Cubo& box);
// Front-view drawing: takes the next front pick number and keeps the document's
// selection bookkeeping (SolidPass, OutlinePass or SelectPass). With the context's cut-out
// set, the box's look is written down and a box outside it is not drawn.
void drawBoxPicked(ContextoDibujo& c, Cubo& box, int mode);
// 3-D drawing (SolidPass or OutlinePass); no pick number, no selection change.
void drawBoxSolid(const Cubo& box, int mode);
