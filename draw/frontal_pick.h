// Picking in the front view: which board, compartment or accessory lies under the mouse.
#pragma once

struct ContextoDibujo;

// Redraws the wardrobe in OpenGL select mode around pixel (x, y) of a w x h main view and
// sets resaltadoFrontal (and movidoFrontal while the move tool is on). The caller repaints
// the main view, which turns the numbers into flags. Returns the number of hits.
int pickFrontal(ContextoDibujo& c, int x, int y, int w, int h);
