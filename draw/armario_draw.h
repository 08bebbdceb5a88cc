// OpenGL drawing of the wardrobe: backdrop, carcass and interior, front and 3-D.
#pragma once

#include "wardrobe/armario.h"

struct ContextoDibujo;

// Front and top views (SolidPass, OutlinePass, SelectPass with FrontViewCode or
// TopViewCode): the carcass gets pick numbers 0 to 3, then the interior tree.
void drawFront(ContextoDibujo& c, Armario& armario, int pass, int viewCode);
// 3-D view: shaded boxes, no pick numbers.
void draw3D(ContextoDibujo& c, Armario& armario, int pass, int viewCode);
