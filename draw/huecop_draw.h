// OpenGL drawing of door panel trees, with the selection bookkeeping and rail drags of the
// doors view. Panels take their finishes from the views' texture tables: the doors view
// and printing the schematic ones, the 3-D view the realistic ones.
#pragma once

#include "doors/huecop.h"

struct ContextoDibujo;

// Doors view and picking: rails and leaf boxes with pick numbers, the blue highlight of the
// selected panel, and the move of a rail being dragged.
void drawPanels(ContextoDibujo& c, HuecoP& node, int mode);
// 3-D view.
void drawPanels3D(const ContextoDibujo& c, const HuecoP& node, int mode);
