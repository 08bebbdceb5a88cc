// The mouse handlers of the main view OGLP1: their common frame, and everything they do in
// each view: zoom, picking, selection and moves of the top view with its wall and cajeado
// tools; hover, selection and drags of the front and doors views; turning the 3-D view.
#pragma once

#include <functional>
#include <optional>

#include "base/geometria.h"
#include "draw/estado_ventana.h"
#include "views/raton.h"

class Pagina;
class ViewHost;
class Vistas;

class RatonOGLP1 {
public:
  RatonOGLP1(Pagina& doc, EstadoVentana& estado, Vistas& vistas, ViewHost& host);

  // Window events, x and y in pixels from the top-left corner.
  void OGLP1MouseDown(const EventoRaton& ev);
  void OGLP1MouseMove(const EventoRaton& ev);
  void OGLP1MouseUp(const EventoRaton& ev);
  void OGLP1DblClick(const EventoRaton& ev);
  // The wheel in the top view zooms about the pointer, `pasos` notches (up zooms in).
  void OGLP1Wheel(const EventoRaton& ev, double pasos);
  // A drag with the middle button, or the left one with Shift held, pans the top view.
  bool desplazando() const { return desplazando_; }

  // The point the wall tool is placing between press and release.
  const std::optional<MPunto>& newPoint() const { return newPoint_; }
  // Escape between press and release: the wall point is not placed.
  void cancelar() { newPoint_.reset(); }

private:
  bool vistaSuperior() const;
  void actualizarCoordenadas(const EventoRaton& ev);
  void seleccionPlano();
  void pulsarCajeado(const EventoRaton& ev);
  void soltarCajeado();
  void pulsarPared(const EventoRaton& ev);
  void soltarPared();
  void empezarMovimiento();
  void terminarMovimiento(const EventoRaton& ev);
  MPunto puntoDePulsacion(const EventoRaton& ev) const;
  // Panning the top view with the middle button, or the left one while Shift is held. A
  // middle press that is released before the pointer moves is a click: it selects.
  bool empezarDesplazamiento(const EventoRaton& ev);
  void seguirDesplazamiento(const EventoRaton& ev);
  bool terminarDesplazamiento(const EventoRaton& ev);
  // Front and doors views (raton_frontal.cpp).
  void seleccionFrontal();
  void seleccionPuertas();
  void empezarArrastreFrontal();
  void empezarArrastrePuertas();
  // The picks set the numbers under the mouse; the repaint after them sets the flags.
  void pickVistaFrontal();
  void pickVistaPuertas();
  void pickVistaPlano();
  void elegirYRepintar(void (RatonOGLP1::*pick)());
  void dobleClicFrontal();

  Pagina& doc_;
  EstadoVentana& estado_;
  Vistas& vistas_;
  ViewHost& host_;
  std::optional<MPunto> newPoint_;
  bool desplazando_ = false;
  // A middle press not yet moved past kUmbralArrastre: still a click.
  bool clicMedio_ = false;
  BotonRaton botonDesplazamiento_ = BotonRaton::Medio;
  int ultimoX_ = 0, ultimoY_ = 0;
};
