// The designs the benchmark measures, built in code with the program's own commands, and the
// boxes of a design as the bare baseline draws them.
#pragma once

#include <vector>

class Pagina;

// A wardrobe of `escala` times 100 compartments (99 boards between them), 40 accessories and
// six doors of four panels with finishes, on one wall of a room with a cajeado: 309 boxes at
// escala 1. The columns repeat sideways, so the design grows with `escala` and nothing else
// changes. Nothing is left selected.
void construirDiseno(Pagina& doc, int escala);

// One box in the frame of the front view (x right, y up, z towards the viewer), in cm.
struct CajaDesnuda {
  float x0, y0, z0, x1, y1, z1;
  float r, g, b;
};

// Every box the wardrobe and its doors are made of (carcass, compartment backs, boards,
// accessories, door frames, rails and panels), where the front view shows them.
std::vector<CajaDesnuda> cajasDelDiseno(const Pagina& doc);
