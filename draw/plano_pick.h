// Picking in the top view: which wall or cajeado lies under a plan position.
#pragma once

struct ContextoDibujo;

// Redraws walls and cajeados in OpenGL select mode in the 5 x 5 pixels around plan (x, y)
// (world units) and sets resaltadoPlano (and movidoPlano while the move tool is on). The
// caller repaints the main view. Returns the number of hits.
int pickPlano(ContextoDibujo& c, double x, double y);
