// OpenGL drawing of the compartment tree: front view with pick numbers, and 3-D view.
#pragma once

#include "wardrobe/hueco.h"

struct ContextoDibujo;

// Front view: boards, boxes and accessories with their pick numbers, the selection
// bookkeeping and the drags of boards and accessories, the highlight of the selected
// compartment and, with the "Cinta" tool, the sizes of the leaves.
void drawInterior(ContextoDibujo& c, Hueco& h, int mode);
// 3-D view.
void drawInterior3D(const ContextoDibujo& c, const Hueco& h, int mode);
