// Door box construction and the pick and selection bookkeeping of the doors view.
#include "doors/cubop.h"

#include "base/pases.h"
#include "document/pagina.h"

CuboP::CuboP()
    : corners{{Punto(-0.5, -0.5, -0.5), Punto(0.5, -0.5, -0.5), Punto(0.5, 0.5, -0.5),
               Punto(-0.5, 0.5, -0.5), Punto(-0.5, -0.5, 0.5), Punto(0.5, -0.5, 0.5),
               Punto(0.5, 0.5, 0.5), Punto(-0.5, 0.5, 0.5)}} {
  // The front face runs its finish right to left and top to bottom, twice each way.
  corners[4].u = 2, corners[4].v = 2;
  corners[5].u = 0, corners[5].v = 2;
  corners[6].u = 0, corners[6].v = 0;
  corners[7].u = 2, corners[7].v = 0;
}

PickPuerta registerDoorPick(Pagina& doc, BaldaPuerta& box, int mode) {
  PickPuerta pick;
  pick.k = ++doc.contadorPuertas;
  const int k = pick.k;

  if (doc.seleccionPuertas == k) {
    box.selected = true;
    doc.puertaSeleccionada = box.doorIndex;
    if (box.kind == CuboP::KindPanelBox) {
      // A click on a panel starts the split counters afresh.
      doc.numBaldaPuerta = 1;
      doc.numDivision = 1;
      doc.seleccionEsHueco = true;
    } else {
      doc.seleccionEsHueco = false;
    }
  } else if (mode != OutlinePass) {
    box.selected = false;
  }

  if (doc.movidoFrontal == k) {
    doc.seleccionEsHueco = true;
    box.selected = true;
  }

  if (mode == OutlinePass) {
    // The selected door stands out in red, all but its rails.
    const bool puertaElegida = doc.puertaSeleccionada == box.doorIndex;
    pick.color = box.kind != CuboP::KindRail && puertaElegida ? kColorResaltado : kColorNegro;
  } else if (doc.resaltadoPuertas == k) {
    pick.color = kColorResaltado;
    // Hovering a rail or a frame piece selects it and its door.
    if (box.kind <= CuboP::KindRightStile) {
      box.selected = true;
      doc.puertaSeleccionada = box.doorIndex;
    }
    if (box.kind == CuboP::KindRail) doc.seleccionPuertas = -1;
  } else {
    pick.color = box.kind == CuboP::KindPanelBox ? kColorPanel : kColorMarco;
  }
  return pick;
}
