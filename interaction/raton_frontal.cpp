// OGLP1 mouse handling in the front and doors views: hover by picking, the selection
// toggles, drag start and end, double clicks.
#include "doors/puertas_pick.h"
#include "interaction/raton_plano.h"
#include "room/host.h"
#include "room/pagina.h"
#include "wardrobe/frontal_pick.h"

namespace {

// Clicking the selected item again deselects it; anything else selects what is under
// the mouse, or nothing.
void alternar(int resaltado, int& seleccion) {
  if (tagOn(Accion::HerramientasSeleccionar) && resaltado != -1)
    seleccion = seleccion == resaltado ? -1 : resaltado;
  else
    seleccion = -1;
}

} // namespace

void RatonOGLP1::seleccionFrontal() { alternar(doc_.resaltadoFrontal, doc_.seleccionFrontal); }

void RatonOGLP1::seleccionPuertas() { alternar(doc_.resaltadoPuertas, doc_.seleccionPuertas); }

void RatonOGLP1::pickVistaFrontal() {
  pickFrontal(trunca(estado_.mouseX), trunca(estado_.mouseY), host().planPanelWidth(),
              host().planPanelHeight());
}

void RatonOGLP1::pickVistaPuertas() { pickPuertas(trunca(estado_.mouseX), trunca(estado_.mouseY)); }

void RatonOGLP1::empezarArrastreFrontal() {
  doc_.moviendoFrontal = true;
  if (doc_.armario) pickVistaFrontal();
  if (doc_.movidoFrontal == -1) doc_.moviendoFrontal = false;
}

void RatonOGLP1::empezarArrastrePuertas() {
  if (!doc_.armario) return;
  doc_.moviendoFrontal = true;
  pickVistaPuertas();
  if (doc_.movidoFrontal == -1) doc_.moviendoFrontal = false;
}

void RatonOGLP1::terminarArrastreFrontal() {
  doc_.moviendoFrontal = false;
  doc_.movidoFrontal = -1;
}

void RatonOGLP1::dobleClicFrontal() {
  if (tagOn(Accion::VerFrontal) && doc_.armario) {
    doc_.armario->rootCompartment->flipSide();
    host().repaintOGLP1(); // show the accessory on its new side at once
  }
  if (tagOn(Accion::VerPuertas) && !doc_.puertas.empty()) pickVistaPuertas();
}
