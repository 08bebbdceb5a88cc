// OpenGL drawing of the compartment tree: front view with pick numbers, and 3-D view.
#include <GL/gl.h>

#include "render/pases.h"
#include "room/cotas.h"
#include "room/host.h"
#include "room/pagina.h"
#include "wardrobe/hueco.h"

namespace {

// A dark blue translucent quad over everything in the compartment, at nine tenths of its
// depth from the back.
void resaltar(const Hueco& h) {
  glPushMatrix();
  glColor4f(0, 0.1f, 0.6f, 0.75f);
  glTranslated(h.position.x, h.position.y, h.position.z);
  glRotated(h.rotation.y, 0, 1, 0);
  glScaled(h.size.x, h.size.y, h.size.z);
  glTranslatef(0.5f, 0.5f, 0.4f);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_SRC_ALPHA);
  glBegin(GL_POLYGON);
  for (int i : {3, 2, 1, 0})
    glVertex3d(h.corners[i].x, h.corners[i].y, h.corners[i].z);
  glEnd();
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glPopMatrix();
}

} // namespace

void Hueco::drawInterior(int mode) {
  glPushMatrix();
  if (isLeaf()) {
    box->drawBoxPicked(mode);
  } else {
    beginSplitPass();
    board->drawBoxPicked(mode);
    first->drawInterior(mode);
    second->drawInterior(mode);
    endSplitPass();
  }

  if (updateSelection()) resaltar(*this);

  for (int i = 0; i < static_cast<int>(instances.size()); ++i) {
    if (instanceDragged(i)) dragInstance(i);
    instances[static_cast<size_t>(i)].drawPicked(mode);
  }

  if (isLeaf() && mode != OutlinePass) {
    glPushMatrix();
    if (negativeSize())
      glColor3f(1, 0, 0);
    else
      glColor3f(0.1f, 0, 0.1f);
    // The height counts from the top of the accessories that cannot move, so it includes
    // the space of bars and racks.
    if (tagOn(Accion::HerramientasCinta) && mode == SolidPass)
      cotasHueco(position, size, usedHeight - fixedHeight);
    glPopMatrix();
  }
  glPopMatrix();
}

void Hueco::drawInterior3D(int mode) {
  glPushMatrix();
  if (isLeaf()) {
    box->drawBoxSolid(mode);
  } else {
    board->drawBoxSolid(mode);
    first->drawInterior3D(mode);
    second->drawInterior3D(mode);
  }
  for (const Instancia& a : instances)
    a.drawSolid(mode);
  glPopMatrix();
}
