// OGLP1 mouse handling in the top view, branch by branch in the order the events run them.
#include "interaction/raton_plano.h"

#include "render/vistas.h"
#include "room/host.h"
#include "room/pagina.h"
#include "room/plano_pick.h"

RatonOGLP1::RatonOGLP1(Pagina& doc, EstadoVentana& estado, Vistas& vistas)
    : doc_(doc), estado_(estado), vistas_(vistas) {}

bool RatonOGLP1::vistaSuperior() const { return tagOn(Accion::VerSuperior); }

// The press is scaled by the current escala and truncated before snapping, so the grid snaps plan
// units rather than screen pixels. For example, a press at x = 100 with escala 1.5 reaches
// ajustarARejilla as 150, and is moved only when the Snap tool is on.
MPunto RatonOGLP1::puntoDePulsacion(const EventoRaton& ev) const {
  // The pixel of the press scaled to the plan, not the tracked mouse position.
  MPunto p(trunca(ev.x * doc_.escala), trunca(ev.y * doc_.escala));
  doc_.ajustarARejilla(p, tagOn(Accion::HerramientasSnap));
  return p;
}

// The button and the pressed state are recorded before the 3D branch, so the 3D view sees them
// too. The selection toggles then run for any button, and only after them do the left-button tools
// start, each in its own view.
void RatonOGLP1::OGLP1MouseDown(const EventoRaton& ev) {
  estado_.mouseButton = static_cast<int>(ev.boton);
  estado_.mouseReleased = false;
  if (tagOn(Accion::Ver_3D)) {
    vistas_.raton3DDown(ev);
    return;
  }
  const bool izquierdo = ev.boton == BotonRaton::Izquierdo;
  // This selects whatever the last mouse move highlighted (resaltadoPlano), not what is under the
  // press.
  if (tagOn(Accion::HerramientasSeleccionar) && vistaSuperior()) seleccionPlano();
  if (tagOn(Accion::VerFrontal)) seleccionFrontal();
  if (tagOn(Accion::VerPuertas)) seleccionPuertas();
  // A left press anywhere freezes the zoom.
  if (izquierdo && tagOn(Accion::HerramientasZoom)) host().setTag(Accion::HerramientasZoom, 0);
  if (izquierdo && tagOn(Accion::CrearCajeado) && vistaSuperior()) pulsarCajeado(ev);
  if (izquierdo && tagOn(Accion::CrearPared) && vistaSuperior()) pulsarPared(ev);
  // The pick uses the mouse position tracked by the last move, not the press event's pixel.
  if (izquierdo && tagOn(Accion::HerramientasMover) && vistaSuperior()) empezarMovimiento();
  if (izquierdo && tagOn(Accion::HerramientasMover) && tagOn(Accion::VerFrontal))
    empezarArrastreFrontal();
  if (izquierdo && tagOn(Accion::HerramientasMover) && tagOn(Accion::VerPuertas))
    empezarArrastrePuertas();
}

// Coordinates are updated first because every pick below reads estado_.mouseX and estado_.mouseY.
// The panel repaints on each move, whichever branch ran.
void RatonOGLP1::OGLP1MouseMove(const EventoRaton& ev) {
  if (tagOn(Accion::Ver_3D)) {
    vistas_.raton3DMove(ev);
    host().repaintOGLP1();
    return;
  }
  actualizarCoordenadas(ev);
  if (tagOn(Accion::HerramientasSeleccionar) && vistaSuperior())
    pickPlano(trunca(estado_.mouseX), trunca(estado_.mouseY));
  if (tagOn(Accion::HerramientasSeleccionar) && doc_.armario) {
    if (tagOn(Accion::VerFrontal)) pickVistaFrontal();
    if (tagOn(Accion::VerPuertas)) pickVistaPuertas();
  }
  host().repaintOGLP1();
}

void RatonOGLP1::OGLP1MouseUp(const EventoRaton& ev) {
  estado_.mouseButton = static_cast<int>(ev.boton);
  estado_.mouseReleased = true;
  if (tagOn(Accion::Ver_3D)) {
    vistas_.raton3DUp(ev);
    return;
  }
  // Both release steps run for any button; each does nothing unless its press left something
  // pending.
  soltarCajeado();
  soltarPared();
  if (ev.boton == BotonRaton::Izquierdo) terminarMovimiento(ev);
  if (ev.boton == BotonRaton::Izquierdo && tagOn(Accion::HerramientasMover) &&
      (tagOn(Accion::VerFrontal) || tagOn(Accion::VerPuertas)))
    terminarArrastreFrontal();
}

void RatonOGLP1::OGLP1DblClick(const EventoRaton&) {
  if (vistaSuperior()) {
    host().setTag(Accion::CrearPared, 0);
    doc_.verGuia = false;
  }
  // This runs in every view; dobleClicFrontal checks the front and doors tags itself.
  dobleClicFrontal();
}

void RatonOGLP1::actualizarCoordenadas(const EventoRaton& ev) {
  const int ancho = host().planPanelWidth();
  const int alto = host().planPanelHeight();
  // With Zoom on, the scale follows the pointer's height: 2 at the top edge, 1 at the bottom, and
  // 1.75 at y = 100 in a 400-pixel panel. The alto > 0 test keeps an unsized panel from dividing
  // by zero.
  if (tagOn(Accion::HerramientasZoom) && alto > 0) doc_.escala = 2.0 - double(ev.y) / alto;
  if (vistaSuperior()) {
    doc_.altoPlano = trunca(alto * doc_.escala);
    doc_.anchoPlano = trunca(ancho * doc_.escala);
    estado_.mouseX = ev.x * doc_.escala;
    estado_.mouseY = ev.y * doc_.escala;
  } else {
    doc_.altoPlano = alto;
    doc_.anchoPlano = ancho;
    estado_.mouseX = ev.x;
    estado_.mouseY = ev.y;
  }
}

void RatonOGLP1::seleccionPlano() {
  const int n = doc_.numPuntos();
  const int r = doc_.resaltadoPlano;
  // resaltadoPlano counts wall points from 1 to n-1, then cajeados from n on: with n = 5, r = 6 is
  // cajeado 1. -1 clears both kinds; point 0 and out-of-range values change nothing.
  if (r == -1 || (r >= 1 && r < n)) {
    for (int i = 1; i < n; ++i)
      doc_.puntos[i].seleccionado = i == r;
    for (Pilar& c : doc_.cajeados)
      c.seleccionado = false;
    host().showCajeadosPanel(false);
  } else if (r >= n && r - n < doc_.numCajeados()) {
    const int k = r - n;
    host().showCajeadosPanel(true);
    doc_.cajeadoSeleccionado = k;
    for (int j = 0; j < doc_.numCajeados(); ++j)
      doc_.cajeados[j].seleccionado = j == k;
    host().cajeadoSelec(k);
    for (int i = 1; i < n; ++i)
      doc_.puntos[i].seleccionado = false;
  }
}

void RatonOGLP1::pulsarCajeado(const EventoRaton& ev) {
  doc_.dibujando = true;
  const MPunto p = puntoDePulsacion(ev);
  // The first press fixes one corner and every later press replaces the second, until a release
  // with both corners builds the cajeado.
  if (doc_.esquina1)
    doc_.esquina2 = p;
  else
    doc_.esquina1 = p;
}

void RatonOGLP1::soltarCajeado() {
  if (!doc_.esquina1 || !doc_.esquina2) return;
  doc_.cajeados.push_back(Pilar::desdeEsquinas(*doc_.esquina1, *doc_.esquina2, doc_.altura));
  doc_.esquina1.reset();
  doc_.esquina2.reset();
  // One cajeado per use: the tool switches itself off after building it.
  host().setTag(Accion::CrearCajeado, 0);
  if (doc_.puntos.empty()) {
    doc_.puntoCursor = doc_.puntoActual;
    doc_.cursorEsActual = true;
  }
}

void RatonOGLP1::pulsarPared(const EventoRaton& ev) {
  doc_.dibujando = true;
  newPoint_ = puntoDePulsacion(ev);
  doc_.puntoActual = *newPoint_;
  // Clearing cursorEsActual is what lets soltarPared add this point on release.
  doc_.cursorEsActual = false;
}

void RatonOGLP1::soltarPared() {
  if (!newPoint_ || doc_.cursorEsActual) return;
  doc_.anadirPunto(*newPoint_);
  doc_.puntoActual = *newPoint_;
  // Resetting the pending point means a second release adds nothing.
  newPoint_.reset();
}

void RatonOGLP1::empezarMovimiento() {
  // The flag is raised before the pick and dropped again if the pick leaves movidoPlano at -1,
  // meaning nothing was under the mouse.
  doc_.moviendoPlano = true;
  pickPlano(trunca(estado_.mouseX), trunca(estado_.mouseY));
  if (doc_.movidoPlano == -1) doc_.moviendoPlano = false;
}

void RatonOGLP1::terminarMovimiento(const EventoRaton&) {
  const int m = doc_.movidoPlano;
  if (m == -1) return;
  doc_.moviendoPlano = false;
  doc_.finMovido = MPunto(trunca(estado_.mouseX), trunca(estado_.mouseY));
  const int n = doc_.numPuntos();
  // The moved item is found by the same index scheme as seleccionPlano.
  if (m >= 1 && m < n)
    doc_.puntos[m].seleccionado = false;
  else if (m >= n && m - n < doc_.numCajeados())
    doc_.cajeados[m - n].seleccionado = false;
  doc_.movidoPlano = -1;
}
