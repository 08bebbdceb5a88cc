// OGLP1 mouse handling in the front and doors views: hover by picking, the selection
// toggles, drag start and end, double clicks.
#include "app/raton_plano.h"
#include "commands/comandos.h"
#include "document/pagina.h"
#include "draw/frontal_pick.h"
#include "draw/puertas_pick.h"
#include "draw/view_host.h"
#include "views/vistas.h"

void RatonOGLP1::seleccionFrontal() { pulsarEnFrontal(doc_, host_); }

void RatonOGLP1::seleccionPuertas() { pulsarEnPuertas(doc_, host_); }

void RatonOGLP1::pickVistaFrontal() {
  ContextoDibujo c = vistas_.contexto();
  pickFrontal(c, trunca(estado_.mouseX), trunca(estado_.mouseY), host_.planPanelWidth(),
              host_.planPanelHeight());
}

void RatonOGLP1::pickVistaPuertas() {
  ContextoDibujo c = vistas_.contexto();
  pickPuertas(c, trunca(estado_.mouseX), trunca(estado_.mouseY));
}

void RatonOGLP1::elegirYRepintar(void (RatonOGLP1::*pick)()) {
  (this->*pick)();
  host_.repaintOGLP1();
}

void RatonOGLP1::empezarArrastreFrontal() {
  doc_.moviendoFrontal = true;
  if (doc_.armario) elegirYRepintar(&RatonOGLP1::pickVistaFrontal);
  if (doc_.movidoFrontal == -1) doc_.moviendoFrontal = false;
}

void RatonOGLP1::empezarArrastrePuertas() {
  if (!doc_.armario) return;
  doc_.moviendoFrontal = true;
  elegirYRepintar(&RatonOGLP1::pickVistaPuertas);
  if (doc_.movidoFrontal == -1) doc_.moviendoFrontal = false;
}

void RatonOGLP1::dobleClicFrontal() {
  if (host_.tagOn(Accion::VerFrontal) && doc_.armario) {
    voltearAccesorios(doc_);
    host_.repaintOGLP1(); // show the accessory on its new side at once
  }
  if (host_.tagOn(Accion::VerPuertas) && !doc_.puertas.empty())
    elegirYRepintar(&RatonOGLP1::pickVistaPuertas);
}
