// Where sliding doors pass each other, and the widest opening they leave: what the checks of
// accessories behind the doors measure against.
#pragma once

#include <vector>

class Armario;
class Pagina;

// A stretch along the wardrobe's width, in its own frame (x from the outside of its left side).
struct Tramo {
  double desde = 0;
  double hasta = 0;
  double largo() const { return hasta - desde; }
  // The length this stretch shares with another; 0 when they only touch or lie apart.
  double solape(const Tramo& otro) const;
};

// How much two neighbouring doors overlap where they pass: the doors of a row are widened by
// overlapAllowance(n) in all, shared out over its n - 1 meeting edges. 0 for fewer than two.
double solapePorCruce(int numPuertas);

// Where door `izquierda` and the next one pass: never uncovered, whichever door is open. The
// doors meet edge to edge in the design; the stretch is the overlap they were widened by,
// centred on where they meet, plus the stiles that stand there. (The outer stiles of the
// first and last door move away with their door and block nothing.)
struct CrucePuertas {
  int izquierda = 0; // index of the left door; the right one is izquierda + 1
  Tramo tramo;
};
std::vector<CrucePuertas> crucesDePuertas(const Pagina& doc);

// The interior's width between the side boards.
double anchoInterior(const Armario& a);
// The widest opening the doors leave: with one door open, the wardrobe's interior less the
// other doors stacked (their widths less the overlaps among them); the door whose opening is
// widest counts. The whole interior with fewer than two doors.
double aberturaMayor(const Pagina& doc);
