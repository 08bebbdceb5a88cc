// OGLP1 mouse handling in the top view, branch by branch in the order the events run them.
#include "app/raton_plano.h"

#include <cmath>
#include <cstdlib>

#include "commands/comandos.h"
#include "commands/navegacion_plano.h"
#include "document/pagina.h"
#include "draw/plano_pick.h"
#include "draw/view_host.h"
#include "views/vistas.h"

RatonOGLP1::RatonOGLP1(Pagina& doc, EstadoVentana& estado, Vistas& vistas, ViewHost& host)
    : doc_(doc), estado_(estado), vistas_(vistas), host_(host) {}

bool RatonOGLP1::vistaSuperior() const { return host_.tagOn(Accion::VerSuperior); }

MPunto RatonOGLP1::puntoDePulsacion(const EventoRaton& ev) const {
  // The pixel of the press scaled to the plan, not the tracked mouse position.
  const PlanoD plano = planoEnPixel(doc_, ev.x, ev.y);
  MPunto p(trunca(plano.x), trunca(plano.y));
  doc_.ajustarARejilla(p, host_.tagOn(Accion::HerramientasSnap));
  return p;
}

void RatonOGLP1::OGLP1MouseDown(const EventoRaton& ev) {
  estado_.mouseButton = static_cast<int>(ev.boton);
  estado_.mouseReleased = false;
  if (host_.tagOn(Accion::Ver_3D)) {
    vistas_.pulsarRaton3D(ev);
    return;
  }
  if (empezarDesplazamiento(ev)) return;
  const bool izquierdo = ev.boton == BotonRaton::Izquierdo;
  if (host_.tagOn(Accion::HerramientasSeleccionar) && vistaSuperior()) seleccionPlano();
  if (host_.tagOn(Accion::VerFrontal)) seleccionFrontal();
  if (host_.tagOn(Accion::VerPuertas)) seleccionPuertas();
  // A left press anywhere freezes the zoom.
  if (izquierdo && host_.tagOn(Accion::HerramientasZoom)) host_.setTag(Accion::HerramientasZoom, 0);
  if (izquierdo && host_.tagOn(Accion::CrearCajeado) && vistaSuperior()) pulsarCajeado(ev);
  if (izquierdo && host_.tagOn(Accion::CrearPared) && vistaSuperior()) pulsarPared(ev);
  if (izquierdo && host_.tagOn(Accion::HerramientasMover) && vistaSuperior()) empezarMovimiento();
  if (izquierdo && host_.tagOn(Accion::HerramientasMover) && host_.tagOn(Accion::VerFrontal))
    empezarArrastreFrontal();
  if (izquierdo && host_.tagOn(Accion::HerramientasMover) && host_.tagOn(Accion::VerPuertas))
    empezarArrastrePuertas();
}

namespace {

// What a mouse move can change that the front and doors views draw, besides the flags.
struct BajoElRaton {
  int resaltadoPlano, movidoPlano, resaltadoFrontal, resaltadoPuertas, movidoFrontal,
      puertaSeleccionada, anchoPlano, altoPlano;
  double escala;
  bool operator==(const BajoElRaton&) const = default;
};

BajoElRaton bajoElRaton(const Pagina& d) {
  return {d.resaltadoPlano,   d.movidoPlano,   d.resaltadoFrontal,
          d.resaltadoPuertas, d.movidoFrontal, d.puertaSeleccionada,
          d.anchoPlano,       d.altoPlano,     d.escala};
}

} // namespace

void RatonOGLP1::OGLP1MouseMove(const EventoRaton& ev) {
  if (host_.tagOn(Accion::Ver_3D)) {
    vistas_.moverRaton3DPrincipal(ev);
    // With no button held the scene has not turned: the picture on screen is still right.
    if (!vistas_.pinturaAlDia()) host_.repaintOGLP1();
    return;
  }
  // The top view draws the mouse (guide, rubber band, zoom) and a drag follows it; otherwise
  // the front and doors views change with the mouse only through what lies under it.
  const bool alDia =
      !vistaSuperior() && !host_.tagOn(Accion::HerramientasMover) && vistas_.pinturaAlDia();
  const BajoElRaton antes = bajoElRaton(doc_);
  if (desplazando_) seguirDesplazamiento(ev);
  actualizarCoordenadas(ev);
  if (host_.tagOn(Accion::HerramientasSeleccionar) && vistaSuperior()) pickVistaPlano();
  if (host_.tagOn(Accion::HerramientasSeleccionar) && doc_.armario) {
    if (host_.tagOn(Accion::VerFrontal)) pickVistaFrontal();
    if (host_.tagOn(Accion::VerPuertas)) pickVistaPuertas();
  }
  // Still over what the last paint showed under the mouse, and the pick's select pass left
  // every flag as that paint set it: the picture stands.
  if (alDia && bajoElRaton(doc_) == antes && vistas_.pinturaAlDia()) return;
  host_.repaintOGLP1();
}

void RatonOGLP1::OGLP1MouseUp(const EventoRaton& ev) {
  estado_.mouseButton = static_cast<int>(ev.boton);
  estado_.mouseReleased = true;
  if (host_.tagOn(Accion::Ver_3D)) {
    vistas_.soltarRaton3D(ev);
    return;
  }
  if (terminarDesplazamiento(ev)) return;
  soltarCajeado();
  soltarPared();
  if (ev.boton == BotonRaton::Izquierdo) terminarMovimiento(ev);
  if (ev.boton == BotonRaton::Izquierdo && host_.tagOn(Accion::HerramientasMover) &&
      (host_.tagOn(Accion::VerFrontal) || host_.tagOn(Accion::VerPuertas)))
    terminarArrastreFrontal(doc_);
}

// Comes after the first click's press and release and before the second press, which the
// panel passes on next: that press finds the wall tool already off.
void RatonOGLP1::OGLP1DblClick(const EventoRaton&) {
  if (vistaSuperior()) {
    host_.setTag(Accion::CrearPared, 0);
    doc_.verGuia = false;
    host_.repaintOGLP1(); // the last wall shows, the rubber band and the guide go
  }
  dobleClicFrontal();
}

void RatonOGLP1::actualizarCoordenadas(const EventoRaton& ev) {
  const int ancho = host_.planPanelWidth();
  const int alto = host_.planPanelHeight();
  if (host_.tagOn(Accion::HerramientasZoom) && alto > 0) doc_.escala = 2.0 - double(ev.y) / alto;
  if (vistaSuperior()) {
    doc_.altoPlano = trunca(alto * doc_.escala);
    doc_.anchoPlano = trunca(ancho * doc_.escala);
    const PlanoD plano = planoEnPixel(doc_, ev.x, ev.y);
    estado_.mouseX = plano.x;
    estado_.mouseY = plano.y;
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
  if (r == -1 || (r >= 1 && r < n)) {
    for (int i = 1; i < n; ++i)
      doc_.puntos[i].seleccionado = i == r;
    for (Pilar& c : doc_.cajeados)
      c.seleccionado = false;
    host_.mostrarPanelCajeados(false);
  } else if (r >= n && r - n < doc_.numCajeados()) {
    const int k = r - n;
    host_.mostrarPanelCajeados(true);
    doc_.cajeadoSeleccionado = k;
    for (int j = 0; j < doc_.numCajeados(); ++j)
      doc_.cajeados[j].seleccionado = j == k;
    host_.cajeadoSelec(k);
    for (int i = 1; i < n; ++i)
      doc_.puntos[i].seleccionado = false;
  }
}

void RatonOGLP1::pulsarCajeado(const EventoRaton& ev) {
  doc_.dibujando = true;
  const MPunto p = puntoDePulsacion(ev);
  if (doc_.esquina1)
    doc_.esquina2 = p;
  else
    doc_.esquina1 = p;
}

void RatonOGLP1::soltarCajeado() {
  if (crearCajeado(doc_)) host_.setTag(Accion::CrearCajeado, 0);
}

void RatonOGLP1::pulsarPared(const EventoRaton& ev) {
  doc_.dibujando = true;
  newPoint_ = puntoDePulsacion(ev);
  doc_.puntoActual = *newPoint_;
  doc_.cursorEsActual = false;
}

void RatonOGLP1::soltarPared() {
  if (!newPoint_ || doc_.cursorEsActual) return;
  anadirPuntoPared(doc_, *newPoint_);
  newPoint_.reset();
}

void RatonOGLP1::pickVistaPlano() {
  ContextoDibujo c = vistas_.contexto();
  pickPlano(c, estado_.mouseX, estado_.mouseY);
}

void RatonOGLP1::empezarMovimiento() {
  doc_.moviendoPlano = true;
  elegirYRepintar(&RatonOGLP1::pickVistaPlano);
  if (doc_.movidoPlano == -1) doc_.moviendoPlano = false;
}

void RatonOGLP1::terminarMovimiento(const EventoRaton&) {
  terminarMovimientoPlano(doc_, trunca(estado_.mouseX), trunca(estado_.mouseY));
}

namespace {

// How far, in pixels along either axis, a middle press may wander and still be a click.
constexpr int kUmbralArrastre = 3;

} // namespace

bool RatonOGLP1::empezarDesplazamiento(const EventoRaton& ev) {
  const bool conShift = ev.boton == BotonRaton::Izquierdo && ev.shift;
  if (!vistaSuperior() || (ev.boton != BotonRaton::Medio && !conShift)) return false;
  desplazando_ = true;
  clicMedio_ = ev.boton == BotonRaton::Medio;
  botonDesplazamiento_ = ev.boton;
  ultimoX_ = ev.x;
  ultimoY_ = ev.y;
  return true;
}

void RatonOGLP1::seguirDesplazamiento(const EventoRaton& ev) {
  if (clicMedio_ && std::abs(ev.x - ultimoX_) <= kUmbralArrastre &&
      std::abs(ev.y - ultimoY_) <= kUmbralArrastre)
    return;
  // Past the threshold the plan catches up with the pointer from where it was pressed.
  clicMedio_ = false;
  desplazarPlano(doc_, ev.x - ultimoX_, ev.y - ultimoY_);
  ultimoX_ = ev.x;
  ultimoY_ = ev.y;
}

bool RatonOGLP1::terminarDesplazamiento(const EventoRaton& ev) {
  if (!desplazando_) return false;
  if (ev.boton != botonDesplazamiento_) return true;
  desplazando_ = false;
  if (clicMedio_) {
    // A middle click selects what is under the pointer, as a press of any button does.
    clicMedio_ = false;
    if (host_.tagOn(Accion::HerramientasSeleccionar) && vistaSuperior()) {
      seleccionPlano();
      host_.repaintOGLP1();
    }
  }
  return true;
}

void RatonOGLP1::OGLP1Wheel(const EventoRaton& ev, double pasos) {
  if (pasos == 0) return;
  if (host_.tagOn(Accion::Ver_3D)) {
    vistas_.rueda3D(pasos);
    host_.repaintOGLP1();
    return;
  }
  if (!vistaSuperior()) return;
  // Each notch up shows the plan a fifth larger; down, as much smaller.
  zoomPlano(doc_, host_.planPanelWidth(), host_.planPanelHeight(), ev.x, ev.y,
            std::pow(1.2, -pasos));
  actualizarCoordenadas(ev);
  if (host_.tagOn(Accion::HerramientasSeleccionar)) {
    ContextoDibujo c = vistas_.contexto();
    pickPlano(c, estado_.mouseX, estado_.mouseY);
  }
  host_.repaintOGLP1();
}
