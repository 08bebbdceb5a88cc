// The view paths of the main window: panel set-up, paint dispatch, the camera of each view,
// the render passes and the overlay, over the document, the window state and the host. The
// views own the OpenGL objects they draw with.
#pragma once

#include <QFont>
#include <functional>
#include <optional>
#include <vector>

#include "document/pagina.h"
#include "draw/contexto_dibujo.h"
#include "draw/estado_ventana.h"
#include "draw/view_host.h"
#include "draw/vistas_camaras.h"
#include "gl/recorte.h"
#include "gl/recursos_gl.h"
#include "gl/texturas.h"
#include "views/foto_pintado.h"
#include "views/raton.h"

class Vistas {
public:
  Vistas(Pagina& doc, EstadoVentana& estado, ViewHost& host);
  ~Vistas();
  Vistas(const Vistas&) = delete;
  Vistas& operator=(const Vistas&) = delete;

  // Set by the window. cargarRecursos loads the textures and colours of a panel while its
  // context is current; hacerActual makes a panel's context current (both may stay empty).
  std::function<void(TipoPanel)> cargarRecursos;
  std::function<void(TipoPanel)> hacerActual;

  // The font the view fonts are made from: "Arial" at size 7 after OGLP1Init.
  QFont fontTemplate;

  // Device pixels to a logical pixel of OGLP1 (2 on a screen scaled 2x). The label fonts are
  // made for it; a change (the window moved to another screen) remakes them, with OGLP1's
  // context current.
  double escalaPixeles() const { return escalaPixeles_; }
  void setEscalaPixeles(double escala);

  // Main view OGLP1 and small view OGLP2, sizes in pixels.
  void OGLP1Init(int w, int h);
  void OGLP1Resize(int w, int h);
  void OGLP1Paint(int w, int h);
  void OGLP2Init(int w, int h);
  void OGLP2Resize(int w, int h);
  void OGLP2Paint(int w, int h);

  // The view paths. TipoPanel::Impresion is the print panel: white background, no grid,
  // OGLP2 is not repainted. a and b are the left and top offsets of the plan on the print
  // panel: its top left corner shows the room's point (-a, -b).
  void vistaSuperior(TipoPanel panel, int a, int w, int h, int b = 0);
  void vistaFrontal(TipoPanel panel, int w, int h);
  void vistaPuertas(TipoPanel panel, int w, int h);
  // The 3-D view of OGLP1: camera, clear, scene and overlay.
  void vista3D(int w, int h);
  // The lit 3-D scene in the camera already set in the projection matrix.
  void escena3D(TipoPanel panel);
  // The overlay image over the whole view; drawn only once its texture is loaded.
  void dibujarFondo(int mode);

  // Render passes.
  void pasadaSolida(TipoPanel panel, int pass, int viewCode);
  void pasadaContorno();       // front view outlines
  void pasadaContornoGrueso(); // 3-D view outlines, 3 pixels wide
  void puertasFrontal(int pass);
  void puertas3D(int pass);

  // The front or doors camera for a panel of w x h (also what picking must repeat).
  CamaraFrontal camaraFrontal(VistaFrontal vista, int w, int h) const;

  // What drawing and picking work with: the document, the host, the views' OpenGL objects
  // and the window's accessory library.
  ContextoDibujo contexto() { return {doc_, host_, recursos_, estado_.accessoryModels, recorte_}; }
  RecursosGL& recursos() { return recursos_; }

  // Whether the document, the tags and the window state are as the last paint of OGLP1 left
  // them, so that a repaint now would draw the same picture.
  bool pinturaAlDia() const;

  // A repaint of the front view that changes the look of a few parts only draws inside
  // their rectangle, leaving the rest of the picture OGLP1 holds. Off, every paint draws the
  // whole view (tests and the benchmark compare the two).
  bool repintadoParcial = true;
  // The pixels (x, y, width, height) the last paint of the front view on OGLP1 drew into.
  std::array<int, 4> ultimoDibujado() const { return ultimoDibujado_; }

  // Mouse control of the 3-D camera; the caller repaints. moverRaton3D turns the small view's
  // scene; moverRaton3DPrincipal turns the main view's eye while it frames the design.
  void pulsarRaton3D(const EventoRaton& ev);
  void moverRaton3D(const EventoRaton& ev);
  void moverRaton3DPrincipal(const EventoRaton& ev);
  void soltarRaton3D(const EventoRaton& ev);
  // The main 3-D view frames the design afresh in a view of w x h pixels (on opening, and
  // "Ajustar a la ventana"); the wheel brings its eye closer by `pasos` notches up.
  void encuadrar3D(int w, int h);
  void rueda3D(double pasos);

private:
  void activar(TipoPanel panel);
  void crearFuentes();
  void aplicarCamaraFrontal(const CamaraFrontal& c);
  // What the front and doors views do once their camera is set: clear to their background
  // (white on paper), an identity model view, the drag in progress applied, smooth lines.
  void abrirDeFrente(bool impresion, float rojo, float verde, float azul);
  // Where the front view's picture must change, when a paint of it now need only draw part
  // of it (an empty rectangle: nowhere); nothing when it must draw it all. `cinta`: the
  // tape's measures are drawn over it.
  std::optional<RectanguloVista> regionQueCambia(bool cinta);
  // Limits the paint to `region`: the scissor (returned), and the parts the cut-out leaves
  // out.
  static std::array<int, 4> limitarA(const RectanguloVista& region, Recorte& recorte);
  // A rectangle of the view in the viewport's pixels (x, y, width, height), grown by
  // `margen` pixels and kept inside the viewport, and back.
  static std::array<int, 4> pixelesDe(const RectanguloVista& r, int margen);
  static RectanguloVista rectanguloDe(const std::array<int, 4>& pixeles);

  Pagina& doc_;
  EstadoVentana& estado_;
  ViewHost& host_;
  RecursosGL recursos_;
  double escalaPixeles_ = 1.0;
  std::unique_ptr<FotoPintado> foto_; // null until the first paint
  // The looks of the front view's parts in the picture OGLP1 holds, when a front-view paint
  // of the whole scene drew it (aspectosAlDia_), and whether the scene around those parts
  // is still the one the last paint drew.
  std::vector<AspectoParte> aspectos_;
  std::vector<AspectoParte> previstos_; // the looks regionQueCambia foresaw for this paint
  bool aspectosAlDia_ = false;
  bool escenaIgual_ = false;
  Recorte* recorte_ = nullptr; // the cut-out of the paint under way
  std::array<int, 4> ultimoDibujado_{};
};
