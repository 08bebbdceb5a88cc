// Drag feedback the view paths compute on each repaint while the move tool drags something.
#pragma once

#include "document/pagina.h"
#include "draw/estado_ventana.h"
#include "draw/view_host.h"

// Top view: what movidoPlano names. A wall is a number from 1 to the number of points - 1,
// a cajeado the number of points plus its index.
enum class ArrastrePlano { Nada, Pared, Cajeado };

// Top view, step before the walls are drawn: records the start of a wall or cajeado move on
// the first repaint after the press, then keeps desplazamiento (start minus mouse), marks the
// moved item selected and moves it. Shows the cajeado panel for a cajeado; hides it when
// nothing moves and the select tool is off; the panel follows the moved cajeado. Returns
// what was moved.
ArrastrePlano arrastrePlano(Pagina& doc, const EstadoVentana& estado, ViewHost& host);

// Front and doors views: while the move tool is on and movidoFrontal names a box, turns the
// mouse movement since the press into desplazamiento in model units (z up), or in steps of
// 0.01 per event with the document's precision on.
void arrastreFrontal(Pagina& doc, EstadoVentana& estado, const Host& host);
