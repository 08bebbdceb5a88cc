// The tape's measures in the front view: each compartment's inner width and height, and how
// high each hanging bar stands from the floor.
#pragma once

struct ContextoDibujo;

// Drawn over the wardrobe, in its frame, when there is one: a line across each compartment
// with its width and a line up it with its height (red when negative), labels inside the
// compartment so they never cross the carcass, and beside each hanging bar its height. The
// camera is the front view's, with escalaFrontalX and escalaFrontalY as its units per pixel.
void dibujarCotasFrontales(const ContextoDibujo& c);
