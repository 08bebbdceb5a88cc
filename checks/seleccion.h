// Showing a problem: the view it shows in, and its object selected in the document through
// the same fields a click sets, so that the next paint flags it.
#pragma once

#include "checks/problema.h"

class Pagina;

enum class VistaProblema { Ninguna, Superior, Frontal, Puertas, Pedido };

// Where a problem shows: the top view for the room, the front view for the interior, the
// doors view for doors and panels, the order form for the order.
VistaProblema vistaDeProblema(const ObjetoDiseno& o);

// The pick number the front view gives the compartment, board or accessory `o` names (the
// carcass first, then the tree depth first, each node's accessories after its parts), or -1.
int pickFrontal(const Pagina& doc, const ObjetoDiseno& o);
// The pick number the doors view gives the door (its first frame piece) or the panel `o`
// names, or -1.
int pickPuertas(const Pagina& doc, const ObjetoDiseno& o);

// Selects `o` as a click in its view would: the pick number of the front or doors view (a
// fresh selection, so the split counters start again), or the marks of the top view on a
// wall or a cajeado. Returns false, selecting nothing, when the design no longer holds it.
bool seleccionarObjeto(Pagina& doc, const ObjetoDiseno& o);
