// Panel set-up and paint dispatch of the two OpenGL views, the overlay and the 3-D mouse.
#include "views/vistas.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "draw/camara_3d.h"
#include "draw/camara_puertas.h"
#include "draw/plano_draw.h"
#include "gl/fuente2d.h"
#include "views/vistas_raton3d.h"

Vistas::Vistas(Pagina& doc, EstadoVentana& estado, ViewHost& host)
    : doc_(doc), estado_(estado), host_(host) {}

Vistas::~Vistas() = default;

void Vistas::activar(TipoPanel panel) {
  if (hacerActual) hacerActual(panel);
}

void Vistas::OGLP1Init(int w, int h) {
  activar(TipoPanel::Principal);
  aspectosAlDia_ = false; // a new framebuffer holds no picture
  glViewport(0, 0, w, h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();

  fontTemplate.setPointSize(7);
  fontTemplate.setFamily(QStringLiteral("Arial"));
  crearFuentes();

  construirRejilla(recursos_, doc_.pasoRejilla, doc_.anchoPlano, doc_.altoPlano, 1);
  construirRejilla(recursos_, doc_.pasoRejilla, 2500, 2500, 2);
  if (cargarRecursos) cargarRecursos(TipoPanel::Principal);
}

void Vistas::crearFuentes() {
  // Fonts still here belong to this same context (a context that goes takes its fonts with
  // it, see RecursosGL::liberar): their lists are deleted before new ones are made.
  for (std::unique_ptr<Fuente2D>* f : {&recursos_.smallFont[0], &recursos_.smallFont[1],
                                       &recursos_.fuente, &recursos_.fuenteGrande})
    liberarFuente2D(f->release());
  const double e = escalaPixeles_;
  recursos_.smallFont[0].reset(crearFuenteEtiquetas(fontTemplate, 7, e));
  recursos_.smallFont[1].reset(crearFuenteEtiquetas(fontTemplate, 7, e));
  recursos_.fuente.reset(crearFuenteEtiquetas(fontTemplate, 8, e));
  recursos_.fuenteGrande.reset(crearFuenteEtiquetas(fontTemplate, 20, e));
}

void Vistas::setEscalaPixeles(double escala) {
  if (escala <= 0 || escala == escalaPixeles_) return;
  escalaPixeles_ = escala;
  aspectosAlDia_ = false;        // the labels change size
  if (!recursos_.fuente) return; // not initialised yet: OGLP1Init makes them
  activar(TipoPanel::Principal);
  crearFuentes();
}

void Vistas::OGLP2Init(int w, int h) {
  activar(TipoPanel::Pequeno);
  glViewport(0, 0, w, h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  construirRejilla(recursos_, doc_.pasoRejilla, 1500, 1500, 2);
  if (cargarRecursos) cargarRecursos(TipoPanel::Pequeno);
}

void Vistas::OGLP1Resize(int w, int h) {
  activar(TipoPanel::Principal);
  aspectosAlDia_ = false;
  glViewport(0, 0, w, h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  if (host_.tagOn(Accion::VerSuperior)) {
    doc_.altoPlano = trunca(h * doc_.escala);
    doc_.anchoPlano = trunca(w * doc_.escala);
  } else {
    doc_.altoPlano = h;
    doc_.anchoPlano = w;
  }
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  construirRejilla(recursos_, doc_.pasoRejilla, doc_.anchoPlano, doc_.altoPlano, 1);
  construirRejilla(recursos_, doc_.pasoRejilla, 2500, 2500, 2);
}

void Vistas::OGLP2Resize(int w, int h) {
  activar(TipoPanel::Pequeno);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glViewport(0, 0, w, h);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  construirRejilla(recursos_, doc_.pasoRejilla, 1500, 1500, 2);
}

void Vistas::OGLP1Paint(int w, int h) {
  activar(TipoPanel::Principal);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  glEnable(GL_COLOR_MATERIAL);
  glEnable(GL_NORMALIZE);

  host_.syncControls();
  if (!host_.tagOn(Accion::HerramientasSeleccionar)) {
    doc_.resaltadoPlano = -1;
    doc_.resaltadoFrontal = -1;
    doc_.resaltadoPuertas = -1;
  }
  if (host_.tagOn(Accion::HerramientasMover)) {
    doc_.seleccionFrontal = -1;
    doc_.resaltadoFrontal = -1;
    doc_.seleccionPuertas = -1;
    doc_.resaltadoPuertas = -1;
  }

  // Normally one view is on; after "Nuevo" in the 3-D view two are, and both draw.
  const bool soloFrontal = host_.tagOn(Accion::VerFrontal) && !host_.tagOn(Accion::VerSuperior) &&
                           !host_.tagOn(Accion::VerPuertas) && !host_.tagOn(Accion::Ver_3D);
  escenaIgual_ = soloFrontal && foto_ && foto_->mismaEscena(doc_, host_, estado_, w, h);
  if (!soloFrontal) aspectosAlDia_ = false;
  if (host_.tagOn(Accion::VerSuperior)) vistaSuperior(TipoPanel::Principal, 0, w, h);
  if (host_.tagOn(Accion::VerFrontal)) vistaFrontal(TipoPanel::Principal, w, h);
  if (host_.tagOn(Accion::VerPuertas)) vistaPuertas(TipoPanel::Principal, w, h);
  if (host_.tagOn(Accion::Ver_3D)) vista3D(w, h);

  glDisable(GL_NORMALIZE);
  foto_ = std::make_unique<FotoPintado>(FotoPintado::tomar(doc_, host_, estado_, w, h));
}

bool Vistas::pinturaAlDia() const {
  return foto_ &&
         foto_->igual(doc_, host_, estado_, host_.planPanelWidth(), host_.planPanelHeight());
}

void Vistas::OGLP2Paint(int w, int h) {
  activar(TipoPanel::Pequeno);
  host_.syncVisibilityButtons();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(doc_.fovy, static_cast<double>(w) / h, doc_.zNear, doc_.zFar);
  gluLookAt(190, 150, 1000, 190, 75, 0, 0, 1, 0);
  glClearColor(1, 0.85f, 0.7f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  escena3D(TipoPanel::Pequeno);
}

void Vistas::dibujarFondo(int) {
  // Until the overlay image is loaded its name is 0, which would draw an opaque white
  // quad over the whole view: nothing is drawn then.
  const GLuint textura = recursos_.texturas.overlayTexture;
  if (textura == 0 || !glIsTexture(textura)) return;

  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1, 1, 1, 1);
  // The blend must not lower the framebuffer's alpha, which would show through the window.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
  glBindTexture(GL_TEXTURE_2D, textura);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glBegin(GL_POLYGON);
  glTexCoord2f(0, 0);
  glVertex3f(-1, -1, 0);
  glTexCoord2f(1, 0);
  glVertex3f(-1, 1, 0);
  glTexCoord2f(1, 1);
  glVertex3f(1, 1, 0);
  glTexCoord2f(0, 1);
  glVertex3f(1, -1, 0);
  glEnd();
  glPopMatrix();
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glPopMatrix();
}

void Vistas::pulsarRaton3D(const EventoRaton& ev) { raton3DPulsar(estado_, ev); }
void Vistas::soltarRaton3D(const EventoRaton& ev) { raton3DSoltar(estado_, ev); }
void Vistas::moverRaton3D(const EventoRaton& ev) {
  raton3DMover(estado_, doc_.distanciaCamara, ev);
}

void Vistas::moverRaton3DPrincipal(const EventoRaton& ev) {
  Camara3D& c = estado_.camara3D;
  if (!c.activa) {
    moverRaton3D(ev);
    return;
  }
  if (estado_.mouseReleased) return;
  const double dx = ev.x - estado_.mouseX, dy = ev.y - estado_.mouseY;
  switch (static_cast<BotonRaton>(estado_.mouseButton)) {
  case BotonRaton::Izquierdo:
    girarCamara3D(c, doc_, dx, dy);
    break;
  case BotonRaton::Derecho:
    // Right or down brings the eye closer, by a share of the distance: as gentle near the
    // wardrobe as far from it.
    acercarCamara3D(c, doc_, std::exp(-0.005 * (dx + dy)));
    break;
  default:
    return;
  }
  estado_.mouseX = ev.x;
  estado_.mouseY = ev.y;
}

void Vistas::encuadrar3D(int w, int h) {
  estado_.camara3D = encuadreCamara3D(doc_, host_.tagOn(Accion::VerParedes),
                                      h > 0 ? static_cast<double>(w) / h : 1);
}

void Vistas::rueda3D(double pasos) {
  if (estado_.camara3D.activa) acercarCamara3D(estado_.camara3D, doc_, std::pow(0.85, pasos));
}
