// OpenGL drawing of the wardrobe: backdrop, carcass and interior, front and 3-D.
#include <GL/gl.h>

#include "render/pases.h"
#include "room/host.h"
#include "room/pagina.h"
#include "wardrobe/armario.h"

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
  if (viewCode == TopViewCode) glRotated(a.rotation.y, 0, 1, 0);
}

} // namespace

void Armario::drawFront(int pass, int viewCode) {
  glPushMatrix();
  // The first box drawn in every pass gets pick number 0.
  pagina->contadorFrontal = -1;
  colocar(*this, viewCode);

  if (pass != SelectPass) {
    if (host().printPage() == 1) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
      glDisable(GL_BLEND);
    }
    glColor4f(0.9f, 0.8f, 1, 1);
    fondo(*this);
  }

  leftSide.drawBoxPicked(pass);
  rightSide.drawBoxPicked(pass);
  plinth.drawBoxPicked(pass);
  topPanel.drawBoxPicked(pass);
  if (!tagOn(Accion::VerSuperior) && rootCompartment) rootCompartment->drawInterior(pass);

  glDisable(GL_BLEND);
  glPopMatrix();
}

void Armario::draw3D(int pass, int viewCode) {
  glPushMatrix();
  colocar(*this, viewCode);

  if (pass != SelectPass) {
    glColor4f(0.69f, 0.41f, 0.22f, 1);
    glDisable(GL_CULL_FACE);
    fondo(*this);
    glEnable(GL_CULL_FACE);
  }

  leftSide.drawBoxSolid(pass);
  rightSide.drawBoxSolid(pass);
  plinth.drawBoxSolid(pass);
  topPanel.drawBoxSolid(pass);
  if (rootCompartment) rootCompartment->drawInterior3D(pass);
  glPopMatrix();
}
