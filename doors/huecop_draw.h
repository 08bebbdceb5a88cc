// OpenGL drawing of door panel trees, with the selection bookkeeping and rail drags of the
// doors view, and the texture tables the panels take their finishes from.
#pragma once

#include "doors/huecop.h"

struct TablasTexturas;

// The window's texture tables, set once when they exist (null: panels draw without finish).
// The doors view and printing use the schematic tables, the 3-D view the realistic ones.
void setTextureTables(const TablasTexturas* tablas);
const TablasTexturas* textureTables();

// Doors view and picking: rails and leaf boxes with pick numbers, the blue highlight of the
// selected panel, and the move of a rail being dragged.
void drawPanels(HuecoP& node, int mode);
// 3-D view.
void drawPanels3D(HuecoP& node, int mode);
