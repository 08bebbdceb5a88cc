// The top, front, doors and 3-D view paths: camera, clear colour, popup menu, drawing order.
#include <GL/gl.h>
#include <GL/glu.h>

#include <optional>

#include "base/pases.h"
#include "draw/armario_draw.h"
#include "draw/camara_3d.h"
#include "draw/camara_plano.h"
#include "draw/camara_puertas.h"
#include "draw/cotas_frontal.h"
#include "draw/guia_draw.h"
#include "draw/pilar_draw.h"
#include "draw/plano_draw.h"
#include "draw/plano_vista.h"
#include "draw/puerta_draw.h"
#include "gl/recorte.h"
#include "views/vistas.h"
#include "views/vistas_arrastre.h"

namespace {

// Every view clears with alpha 1: the panel's alpha channel reaches the window and the
// grabbed image, where 0 would make the view transparent.

// The tape's dimension lines belong to the walls of the top view only: while the wardrobe
// draws, the tape tag is off.
class SinCinta {
public:
  explicit SinCinta(Host& host) : host_(host), antes_(host.tag(Accion::HerramientasCinta)) {
    host_.setTag(Accion::HerramientasCinta, 0);
  }
  ~SinCinta() { host_.setTag(Accion::HerramientasCinta, antes_); }
  SinCinta(const SinCinta&) = delete;
  SinCinta& operator=(const SinCinta&) = delete;

private:
  Host& host_;
  int antes_;
};

void camaraPlano(double izquierda, double derecha, double abajo, double arriba = 0) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  proyectarCamaraPlano(izquierda, derecha, abajo, arriba);
}

} // namespace

void Vistas::vistaSuperior(TipoPanel panel, int a, int w, int h, int b) {
  const bool impresion = panel == TipoPanel::Impresion;
  host_.setPopup(Popup::OGLP1_S);
  ContextoDibujo c = contexto();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();

  const bool principal = panel == TipoPanel::Principal;
  if (principal) {
    // The main view shows the plan where zoom and pan have taken it; its pick repeats this.
    const CamaraPlano camara = calcularCamaraPlano(doc_, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    proyectarCamaraPlano(camara);
  } else {
    camaraPlano(-a, w - a, h - b, -b);
  }
  if (impresion)
    glClearColor(1, 1, 1, 1);
  else
    glClearColor(0.7f, 0.73f, 0.88f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glPushMatrix();
  glColor3f(0.45f, 0.45f, 0.45f);
  if (host_.tagOn(Accion::HerramientasRejilla) && !impresion) {
    if (principal)
      dibujarRejillaPlano(recursos_, doc_);
    else
      glCallList(recursos_.listaRejilla);
  }
  glPopMatrix();

  if (doc_.verGuia) {
    if (!doc_.guia) doc_.guia = std::make_unique<Guia>();
    colocarGuiaEnPlano(*doc_.guia, doc_, estado_.mouseX, estado_.mouseY);
    dibujarGuia(*doc_.guia);
  }

  arrastrePlano(doc_, estado_, host_);

  glColor3f(0, 0, 0);
  dibujarParedes(c, SolidPass);

  if (doc_.armario) {
    SinCinta sinCinta(host_);
    drawFront(c, *doc_.armario, SolidPass, TopViewCode);
  }

  if (doc_.dibujando) {
    if (host_.tagOn(Accion::CrearCajeado) && doc_.esquina1) dibujarRectanguloCajeado(c, estado_);
    if (host_.tagOn(Accion::CrearPared)) dibujarGoma(c, estado_);
  }

  dibujarCajeados(c, panel, OutlinePass, FrontViewCode);
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  dibujarFondo(2);
}

CamaraFrontal Vistas::camaraFrontal(VistaFrontal vista, int w, int h) const {
  if (vista == VistaFrontal::Puertas)
    return camaraPuertas(doc_, recursos_.fuente.get(), host_.tagOn(Accion::HerramientasCinta), w, h,
                         host_.planPanelWidth(), host_.planPanelHeight());
  return calcularCamaraFrontal(vista, w, h, doc_.altura, doc_.armario.get(), host_.planPanelWidth(),
                               host_.planPanelHeight());
}

void Vistas::aplicarCamaraFrontal(const CamaraFrontal& c) {
  if (c.conArmario) {
    doc_.izquierdaFrontal = c.izquierdaFrontal;
    doc_.escalaFrontalX = c.escalaFrontalX;
    doc_.escalaFrontalY = c.escalaFrontalY;
  }
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  proyectarCamaraFrontal(c);
}

void Vistas::abrirDeFrente(bool impresion, float rojo, float verde, float azul) {
  if (impresion)
    glClearColor(1, 1, 1, 1);
  else
    glClearColor(rojo, verde, azul, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  arrastreFrontal(doc_, estado_, host_);
  glEnable(GL_LINE_SMOOTH);
  glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
}

namespace {

Popup popupFrente(const Host& host, Popup seleccion) {
  Popup p = seleccion;
  if (host.tagOn(Accion::HerramientasMover)) p = Popup::OGLP1_F_M;
  if (host.tagOn(Accion::HerramientasSeleccionar)) p = seleccion;
  return p;
}

} // namespace

void Vistas::vistaFrontal(TipoPanel panel, int w, int h) {
  const bool impresion = panel == TipoPanel::Impresion;
  // On screen the tape measures the compartments over the drawing, and the wardrobe draws
  // without it; on paper the compartments carry their own sizes when the tape is on.
  const bool cinta = host_.tagOn(Accion::HerramientasCinta);
  std::optional<SinCinta> sinCinta;
  if (!impresion) sinCinta.emplace(host_);
  host_.setPopup(popupFrente(host_, Popup::OGLP1_F_S));
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();

  aplicarCamaraFrontal(camaraFrontal(VistaFrontal::Interior, w, h));

  // On screen the paint writes down the look of every part; when only some changed since
  // the picture OGLP1 holds was drawn, it draws only where they are.
  const bool principal = panel == TipoPanel::Principal;
  std::optional<RectanguloVista> parcial;
  if (principal) parcial = regionQueCambia(cinta);
  std::vector<AspectoParte> aspectos;
  Recorte recorte;
  recorte.aspectos = &aspectos;
  if (parcial) {
    ultimoDibujado_ = limitarA(*parcial, recorte);
    recorte.previstos = &previstos_;
  } else if (principal)
    ultimoDibujado_ = pixelesDe({-1, -1, 1, 1}, 0);
  if (principal) recorte_ = &recorte;

  abrirDeFrente(impresion, 1, 1, 0.8f);
  pasadaSolida(panel, SolidPass, FrontViewCode);
  pasadaContorno();
  glDisable(GL_LINE_SMOOTH);
  if (cinta && !impresion) dibujarCotasFrontales(contexto());
  recorte_ = nullptr;
  if (principal) {
    aspectos_ = std::move(aspectos);
    aspectosAlDia_ = true;
  }

  if (!impresion) {
    dibujarEjes(doc_, 200);
    host_.repaintOGLP2();
    activar(panel); // painting the small view made its context current
  }
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  dibujarFondo(2);
  if (parcial) glDisable(GL_SCISSOR_TEST);
}

void Vistas::vistaPuertas(TipoPanel panel, int w, int h) {
  const bool impresion = panel == TipoPanel::Impresion;
  // The tape shows the sizes of the doors; the doors themselves draw without it.
  const bool cinta = host_.tagOn(Accion::HerramientasCinta);
  const CamaraFrontal camara = camaraFrontal(VistaFrontal::Puertas, w, h);
  SinCinta sinCinta(host_);
  host_.setPopup(popupFrente(host_, Popup::OGLP1_F_S_P));

  aplicarCamaraFrontal(camara);
  abrirDeFrente(impresion, 0.88f, 0.9f, 0.8f);
  puertasFrontal(SolidPass);
  if (cinta) {
    ContextoDibujo c = contexto();
    drawDoorDimensions(c);
  }
  glDisable(GL_LINE_SMOOTH);

  if (!impresion) {
    host_.repaintOGLP2();
    activar(panel);
  }
  dibujarFondo(2);
}

void Vistas::vista3D(int w, int h) {
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  host_.setPopup(Popup::None);
  host_.syncVisibilityButtons();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  const Camara3D& camara = estado_.camara3D;
  gluPerspective(camara.activa ? camara.fovy : doc_.fovy, static_cast<double>(w) / h, doc_.zNear,
                 doc_.zFar);
  if (camara.activa) {
    const Punto ojo = ojoCamara3D(camara);
    gluLookAt(ojo.x, ojo.y, ojo.z, camara.centro.x, camara.centro.y, camara.centro.z, 0, 1, 0);
  } else {
    gluLookAt(w * 0.5, 150, 1000, w * 0.5, 0, 0, 0, 1, 0);
  }
  glClearColor(1, 0.85f, 0.7f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  escena3D(TipoPanel::Principal);
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  dibujarFondo(2);
}
