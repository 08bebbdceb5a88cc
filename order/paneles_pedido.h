// The door-panel counts of the order as the design has them: each door counted once, under
// the kind of panel its finishes make it.
#pragma once

#include <array>

class Puerta;
class Pagina;

// The place in cuentasPaneles() of the kind door `p` is: the finish that covers most of it
// (mirror "Luna Normal", bevelled mirror "Luna Viselada", wood, louvred wood, any colour
// "Luna en Color", tinted mirror "Luna Oxido Color", the translucent glasses, clear glass
// "Cristal Transpa./Madera", which is also the kind of a door of clear glass and wood). -1
// when no panel of it has a finish.
int tipoPanelDePuerta(const Puerta& p);

// How many doors of `doc` are of each kind, in the order of cuentasPaneles(). Doors without
// a finish are in none, so the counts add up to fewer than the doors.
std::array<int, 10> panelesDelDiseno(const Pagina& doc);
