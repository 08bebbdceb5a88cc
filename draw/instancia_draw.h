// OpenGL drawing of an accessory: its library model scaled into the accessory's box.
#pragma once

#include "wardrobe/instancia.h"

struct ContextoDibujo;

// Front-view drawing: takes the next front pick number, recomputes `selected`, and draws
// the library model in red while selected.
void drawPicked(ContextoDibujo& c, Instancia& a, int mode);
// 3-D drawing: no pick number, no selection change.
void drawSolid(const ContextoDibujo& c, const Instancia& a, int mode);
