// Getting a copy of the design ready to be printed: nothing selected, highlighted or half
// drawn, so the paper shows the design and not the state of the mouse.
#pragma once

class Pagina;

// Clears on `doc` every selection and highlight the views would draw (walls, cajeados, the
// front and doors selections, the dragged item, the split counters that keep a just-split
// compartment or door panel selected) and the wall tool's guide and rubber band. The design
// itself is left as it is.
void prepararImpresion(Pagina& doc);
