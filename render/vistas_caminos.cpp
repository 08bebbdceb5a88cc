// The top, front, doors and 3-D view paths: camera, clear colour, popup menu, drawing order.
#include <GL/gl.h>
#include <GL/glu.h>

#include "doors/puerta_draw.h"
#include "render/pases.h"
#include "render/vistas.h"
#include "render/vistas_arrastre.h"
#include "room/host.h"
#include "room/pilar_draw.h"
#include "room/plano_draw.h"

namespace {

// Every view clears with alpha 1: the panel's alpha channel reaches the window and the
// grabbed image, where 0 would make the view transparent.

// The tape's dimension lines belong to the walls of the top view only: while the wardrobe
// draws, the tape tag is off.
class SinCinta {
public:
  // Saves the tag's value and turns the tag off for the object's lifetime; the destructor puts
  // back the saved value, not simply "on".
  SinCinta() : antes_(host().tag(Accion::HerramientasCinta)) {
    host().setTag(Accion::HerramientasCinta, 0);
  }
  ~SinCinta() { host().setTag(Accion::HerramientasCinta, antes_); }
  // Copies are deleted so that the saved value is restored exactly once.
  SinCinta(const SinCinta&) = delete;
  SinCinta& operator=(const SinCinta&) = delete;

private:
  int antes_;
};

// Loads a new orthographic projection with its top edge at 0 and its bottom at `abajo`, so y grows
// downward as in window coordinates.
void proyeccionPlano(double izquierda, double derecha, double abajo) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(izquierda, derecha, abajo, 0, 1, 1000);
}

// Looking up at the floor from below: screen x is world x, screen y (down) is world z.
void camaraPlano() {
  // Multiplies onto the projection matrix instead of loading it, so it must follow
  // proyeccionPlano; later identity loads of the modelview leave it in place.
  glMatrixMode(GL_PROJECTION);
  gluLookAt(0, -1, 0, 0, 0, 0, 0, 0, 1);
}

} // namespace

void Vistas::vistaSuperior(TipoPanel panel, int a, int w, int h) {
  const bool impresion = panel == TipoPanel::Impresion;
  host().setPopup(Popup::OGLP1_S);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();

  // The main panel shows the whole plan; other panels show a strip w wide shifted by a, so a = 50
  // and w = 400 show x from -50 to 350.
  if (panel == TipoPanel::Principal)
    proyeccionPlano(0, doc_.anchoPlano, doc_.altoPlano);
  else
    proyeccionPlano(-a, w - a, h);
  if (impresion)
    glClearColor(1, 1, 1, 1);
  else
    glClearColor(0.7f, 0.73f, 0.88f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  camaraPlano();

  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glPushMatrix();
  glColor3f(0.45f, 0.45f, 0.45f);
  // With the zoom tag on, the projection becomes the plan's full extent for the rest of this
  // drawing, whatever the panel, and construirRejilla gets that size.
  if (tagOn(Accion::HerramientasZoom)) {
    proyeccionPlano(0, doc_.anchoPlano, doc_.altoPlano);
    camaraPlano();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    construirRejilla(doc_.anchoPlano, doc_.altoPlano, 1);
  }
  if (tagOn(Accion::HerramientasRejilla) && !impresion) glCallList(doc_.listaRejilla);
  glPopMatrix();

  if (doc_.verGuia) {
    // The guide is made on first use and kept in the document for later frames.
    if (!doc_.guia) doc_.guia = std::make_unique<Guia>();
    doc_.guia->dibujar(doc_.anchoPlano, doc_.altoPlano, estado_.mouseX, estado_.mouseY);
  }

  arrastrePlano(doc_, estado_);

  glColor3f(0, 0, 0);
  dibujarParedes(SolidPass);

  if (doc_.armario) {
    // The tape is off only while the wardrobe draws; leaving the block restores it before the
    // cajeados draw.
    SinCinta sinCinta;
    doc_.armario->drawFront(SolidPass, TopViewCode);
  }

  if (doc_.dibujando) {
    // The rubber-band rectangle needs the first corner; until that corner is set, nothing is drawn
    // for a new cajeado.
    if (tagOn(Accion::CrearCajeado) && doc_.esquina1) dibujarRectanguloCajeado(estado_);
    if (tagOn(Accion::CrearPared)) dibujarGoma(estado_);
  }

  dibujarCajeados(panel, OutlinePass, FrontViewCode);
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  dibujarFondo(2);
}

CamaraFrontal Vistas::camaraFrontal(VistaFrontal vista, int w, int h) const {
  // The plan panel's size in pixels is the divisor of the front view's units-per-pixel scales.
  return calcularCamaraFrontal(vista, w, h, doc_.altura, doc_.armario.get(),
                               host().planPanelWidth(), host().planPanelHeight());
}

void Vistas::aplicarCamaraFrontal(const CamaraFrontal& c) {
  // The document's front-view origin and scales change only when a wardrobe exists; without one,
  // they keep the values of the last frame that had one.
  if (c.conArmario) {
    doc_.izquierdaFrontal = c.izquierdaFrontal;
    doc_.escalaFrontalX = c.escalaFrontalX;
    doc_.escalaFrontalY = c.escalaFrontalY;
  }
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(c.left, c.right, c.bottom, c.top, 1, 1000);
}

namespace {

void camaraFrente(const CamaraFrontal& c) {
  // Multiplied onto the projection, the eye at (-sx, -sy, 1000) shifts the drawing right by sx and
  // up by sy, so sx = 40 draws world x 0 at 40; only depths 0 to 999 fall between the near and far
  // planes.
  glMatrixMode(GL_PROJECTION);
  gluLookAt(-c.sx, -c.sy, 1000, -c.sx, -c.sy, 0, 0, 1, 0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

Popup popupFrente(Popup seleccion) {
  // Selecting wins over moving because it is tested last; with neither tag on, the given menu
  // stays.
  Popup p = seleccion;
  if (tagOn(Accion::HerramientasMover)) p = Popup::OGLP1_F_M;
  if (tagOn(Accion::HerramientasSeleccionar)) p = seleccion;
  return p;
}

} // namespace

void Vistas::vistaFrontal(TipoPanel panel, int w, int h) {
  const bool impresion = panel == TipoPanel::Impresion;
  SinCinta sinCinta;
  host().setPopup(popupFrente(Popup::OGLP1_F_S));
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();

  const CamaraFrontal c = camaraFrontal(VistaFrontal::Interior, w, h);
  aplicarCamaraFrontal(c);
  if (impresion)
    glClearColor(1, 1, 1, 1);
  else
    glClearColor(1, 1, 0.8f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  camaraFrente(c);

  arrastreFrontal(doc_, estado_);

  glEnable(GL_LINE_SMOOTH);
  glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
  pasadaSolida(panel, SolidPass, FrontViewCode);
  pasadaContorno();
  glDisable(GL_LINE_SMOOTH);

  // Only on screen are the axes drawn and the small view repainted, and only there is this panel's
  // context made current again.
  if (!impresion) {
    dibujarEjes(200);
    host().repaintOGLP2();
    activar(panel); // painting the small view made its context current
  }
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  dibujarFondo(2);
}

void Vistas::vistaPuertas(TipoPanel panel, int w, int h) {
  const bool impresion = panel == TipoPanel::Impresion;
  // The tape shows the sizes of the doors; the doors themselves draw without it.
  const bool cinta = tagOn(Accion::HerramientasCinta);
  SinCinta sinCinta;
  host().setPopup(popupFrente(Popup::OGLP1_F_S_P));

  const CamaraFrontal c = camaraFrontal(VistaFrontal::Puertas, w, h);
  aplicarCamaraFrontal(c);
  if (impresion)
    glClearColor(1, 1, 1, 1);
  else
    glClearColor(0.88f, 0.9f, 0.8f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  camaraFrente(c);

  arrastreFrontal(doc_, estado_);

  glEnable(GL_LINE_SMOOTH);
  glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
  puertasFrontal(SolidPass);
  if (cinta) drawDoorDimensions(doc_);
  glDisable(GL_LINE_SMOOTH);

  if (!impresion) {
    host().repaintOGLP2();
    activar(panel);
  }
  dibujarFondo(2);
}

void Vistas::vista3D(int w, int h) {
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  host().setPopup(Popup::None);
  host().syncVisibilityButtons();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(doc_.fovy, static_cast<double>(w) / h, doc_.zNear, doc_.zFar);
  // The eye follows the panel width: w = 800 looks from (400, 150, 1000) at (400, 0, 0).
  gluLookAt(w * 0.5, 150, 1000, w * 0.5, 0, 0, 0, 1, 0);
  glClearColor(1, 0.85f, 0.7f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  escena3D(TipoPanel::Principal);
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  dibujarFondo(2);
}
