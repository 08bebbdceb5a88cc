// The door commands: laying the doors, one fewer, and the finishes of their panels.
#include "base/host.h"
#include "commands/comandos.h"
#include "document/pagina.h"
#include "doors/puerta.h"

namespace {

// The ten door counts of the order form.
void borrarCuentasPuertas(Pagina& d) {
  d.lNormal = d.lViselada = d.lMadera = d.persiana = d.lColor = d.lOxidoCol = d.lMelamina =
      d.cTraslucido = d.cTRasDise = d.cTMadera = 0;
}

} // namespace

void anadirPuerta(Pagina& doc) {
  if (!doc.armario) return;
  doc.numPuertas += 1;
  // The doors already there narrow to make room, keeping their splits and finishes.
  relayDoors(doc, doc.numPuertas);
}

void quitarPuerta(Pagina& d) {
  if (!d.puertas.empty()) {
    // The last door goes; the others widen and keep their splits and finishes.
    d.numPuertas -= 1;
    if (d.numPuertas >= 1)
      relayDoors(d, d.numPuertas);
    else
      d.puertas.clear();
    borrarCuentasPuertas(d);
  }
  if (d.puertas.empty()) {
    d.conColor = false;
    d.letraC = -1;
    d.numeroC = -1;
    d.muestra = false;
    d.perfilEsMadera = false;
    d.perfilMadera = 0;
    d.perfilEsAluminio = false;
    d.perfilAluminio = 0;
    borrarCuentasPuertas(d);
  }
}

void asignarTextura(Pagina& doc, const Host& host, int slot) {
  if (!host.tagOn(Accion::VerPuertas)) return;
  if (Puerta* p = selectedDoor(doc)) p->rootPanel->assignTexture(slot);
}

void asignarColor(Pagina& doc, const Host& host, int slot) {
  if (!host.tagOn(Accion::VerPuertas)) return;
  if (Puerta* p = selectedDoor(doc)) p->rootPanel->assignColour(slot);
}
