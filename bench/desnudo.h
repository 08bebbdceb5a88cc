// The bare baseline: the same boxes as a design, drawn and picked in immediate mode with
// nothing else around them, as any OpenGL program would.
#pragma once

#include <vector>

#include "bench/disenos.h"

// Clears and draws every box (six faces, one colour) under an orthographic camera that
// frames them all in a view of w x h pixels.
void dibujarDesnudo(const std::vector<CajaDesnuda>& cajas, int w, int h);

// Picks the pixel (x, y), y from the top, in the drawing above: select mode, one name per
// box, a pick region of 2 x 2 pixels. Returns the first name hit, or -1.
int pickDesnudo(const std::vector<CajaDesnuda>& cajas, int x, int y, int w, int h);
