// OpenGL drawing of the wardrobe: backdrop, carcass and interior, front and 3-D.
#include "draw/armario_draw.h"

#include <GL/gl.h>

#include "base/pases.h"
#include "document/pagina.h"
#include "draw/contexto_dibujo.h"
#include "draw/cubo_draw.h"
#include "draw/hueco_draw.h"
#include "draw/view_host.h"
#include "gl/recorte.h"

namespace {

// The back of the wardrobe, just in front of z 0, behind every box.
void fondo(const Armario& a) {
  const double W = a.size.x, H = a.size.y;
  glBegin(GL_POLYGON);
  glVertex3d(0, 0, 0.1);
  glVertex3d(0, H, 0.1);
  glVertex3d(W, H, 0.1);
  glVertex3d(W, 0, 0.1);
  glEnd();
}

void colocar(const Armario& a, int viewCode) {
  glTranslated(a.position.x, a.position.y, a.position.z);
  // Only the top view turns the wardrobe by its rotation; the front view always shows it face on.
  if (viewCode == TopViewCode) glRotated(a.rotation.y, 0, 1, 0);
}

} // namespace

void drawFront(ContextoDibujo& c, Armario& a, int pass, int viewCode) {
  glPushMatrix();
  // The first box drawn in every pass gets pick number 0.
  c.doc.contadorFrontal = -1;
  colocar(a, viewCode);

  if (pass != SelectPass) {
    if (c.host.printPage() == 1) {
      // Blending is on only when printPage is 1; it is turned off again at the end, so later
      // drawing is not blended.
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
      glDisable(GL_BLEND);
    }
    glColor4f(0.9f, 0.8f, 1, 1);
    // The backdrop is skipped when a clipping region is set and its nada flag is on.
    if (!c.recorte || !c.recorte->nada) fondo(a);
  }

  // Because the counter was reset, this order fixes the pick numbers: left side 0, right side 1,
  // plinth 2, top panel 3, then the interior.
  drawBoxPicked(c, a.leftSide, pass);
  drawBoxPicked(c, a.rightSide, pass);
  drawBoxPicked(c, a.plinth, pass);
  drawBoxPicked(c, a.topPanel, pass);
  // With VerSuperior on, the interior is left out.
  if (!c.host.tagOn(Accion::VerSuperior) && a.rootCompartment)
    drawInterior(c, *a.rootCompartment, pass);

  glDisable(GL_BLEND);
  glPopMatrix();
}

void draw3D(ContextoDibujo& c, Armario& a, int pass, int viewCode) {
  glPushMatrix();
  colocar(a, viewCode);

  if (pass != SelectPass) {
    glColor4f(0.69f, 0.41f, 0.22f, 1);
    // With culling off, the backdrop shows whatever its winding; culling is turned back on for the
    // boxes.
    glDisable(GL_CULL_FACE);
    fondo(a);
    glEnable(GL_CULL_FACE);
  }

  drawBoxSolid(a.leftSide, pass);
  drawBoxSolid(a.rightSide, pass);
  drawBoxSolid(a.plinth, pass);
  drawBoxSolid(a.topPanel, pass);
  if (a.rootCompartment) drawInterior3D(c, *a.rootCompartment, pass);
  glPopMatrix();
}
