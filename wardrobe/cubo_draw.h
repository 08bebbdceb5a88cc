// OpenGL drawing of boxes: the unit cube, the plan drawing, the front-view and 3-D drawings.
#pragma once

#include "wardrobe/cubo.h"

struct ContextoDibujo;

// The unit cube in the current matrix and colour, with the pull-out arrowheads and the
// selection cross when they apply.
void drawUnitBox(const Cubo& box);
// Plain drawing used for walls; sets no colour.
void drawPlan(const Cubo& box);
// Front-view drawing: takes the next front pick number and keeps the document's
// selection bookkeeping (SolidPass, OutlinePass or SelectPass).
void drawBoxPicked(ContextoDibujo& c, Cubo& box, int mode);
// 3-D drawing (SolidPass or OutlinePass); no pick number, no selection change.
void drawBoxSolid(const Cubo& box, int mode);
