// Box construction and the pick and selection bookkeeping of the front view.
#include "wardrobe/cubo.h"

#include "base/pases.h"
#include "document/pagina.h"

Cubo::Cubo()
    : corners{{Punto(-0.5, -0.5, -0.5), Punto(0.5, -0.5, -0.5), Punto(0.5, 0.5, -0.5),
               Punto(-0.5, 0.5, -0.5), Punto(-0.5, -0.5, 0.5), Punto(0.5, -0.5, 0.5),
               Punto(0.5, 0.5, 0.5), Punto(-0.5, 0.5, 0.5)}} {}

Cubo::Pick Cubo::anotarPick(Pagina& doc, int mode, int printPage) {
  Pick pick;
  pick.k = ++doc.contadorFrontal;
  const int k = pick.k;

  if (doc.seleccionFrontal == k) {
    selected = true;
    if (kind == KindCompartmentBox) {
      // A click on a compartment starts its split counters afresh.
      doc.numBalda = 1;
      doc.numDivision = 1;
      doc.seleccionEsHueco = true;
    } else {
      doc.seleccionEsHueco = false;
    }
  } else {
    selected = false;
  }

  if (doc.movidoFrontal == k) {
    doc.seleccionEsHueco = true;
    selected = true;
  }

  if (doc.resaltadoFrontal == k) {
    pick.color = {1, 0, 0, 1};
    // A board under the mouse takes the selection unless a compartment holds it.
    if ((kind == KindShelf || kind == KindDivision) && !doc.seleccionEsHueco) {
      selected = true;
      doc.seleccionFrontal = -1;
    }
  } else if (kind == KindCompartmentBox) {
    pick.color = {0.85f, 0.85f, 0.85f, 1};
  } else if (printPage == 1) {
    pick.color = {0.9f, 0.8f, 0.22f, 1};
  } else {
    pick.color = {0.69f, 0.41f, 0.22f, 1};
  }
  if (mode == OutlinePass) pick.color = {0, 0, 0, 1};
  return pick;
}
