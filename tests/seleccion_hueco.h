// Selecting a compartment as a click in the front view leaves it, for tests and the benchmark
// that build designs with the design commands.
#pragma once

#include "document/pagina.h"
#include "wardrobe/armario.h"
#include "wardrobe/hueco.h"

// Every compartment and accessory of the tree lets go of the selection.
inline void soltarSeleccion(Hueco& h) {
  h.selected = false;
  h.box->selected = false;
  for (Instancia& a : h.instances)
    a.selected = false;
  if (h.isLeaf()) return;
  h.board->selected = false;
  soltarSeleccion(*h.first);
  soltarSeleccion(*h.second);
}

// A click on compartment h in the front view, as the pick leaves it: h alone selected, a
// compartment holding the selection and the split counters started afresh.
inline void clicEnHueco(Pagina& doc, Hueco& h) {
  soltarSeleccion(*doc.armario->rootCompartment);
  h.selected = true;
  h.box->selected = true;
  doc.seleccionFrontal = 1; // a pick number: the commands only ask whether there is one
  doc.seleccionEsHueco = true;
  doc.numDivision = doc.numBalda = 1;
}
