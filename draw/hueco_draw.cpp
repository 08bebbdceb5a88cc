// OpenGL drawing of the compartment tree: front view with pick numbers, and 3-D view.
#include "draw/hueco_draw.h"

#include <GL/gl.h>

#include "base/pases.h"
#include "document/pagina.h"
#include "draw/contexto_dibujo.h"
#include "draw/cotas_draw.h"
#include "draw/cubo_draw.h"
#include "draw/instancia_draw.h"
#include "draw/view_host.h"
#include "gl/recorte.h"

namespace {

// A dark blue translucent quad over everything in the compartment, at nine tenths of its
// depth from the back, when the compartment is selected. With the context's cut-out set,
// every compartment writes down whether it has one and where.
void resaltar(ContextoDibujo& c, const Hueco& h, bool marcado) {
  if (!marcado && !(c.recorte && c.recorte->aspectos)) return;
  const AspectoParte aspecto{{}, {}, -1, 0, 0, marcado, false};
  // Foreseen outside the cut-out, it needs no place in the view.
  const bool fuera = c.recorte && c.recorte->previstoFuera(aspecto);
  bool visible = false;
  if (!fuera) {
    glPushMatrix();
    glTranslated(h.position.x, h.position.y, h.position.z);
    glRotated(h.rotation.y, 0, 1, 0);
    glScaled(h.size.x, h.size.y, h.size.z);
    glTranslatef(0.5f, 0.5f, 0.4f);
    visible = marcado;
    if (c.recorte) {
      Punto minimo, maximo;
      cajaDe(h.corners, minimo, maximo);
      visible = c.recorte->dibujar(minimo, maximo, aspecto) && marcado;
    }
  }
  // A compartment with no highlight has no pixels of its own, wherever it lies.
  if (!marcado && c.recorte && c.recorte->aspectos)
    c.recorte->aspectos->back().rect = {1, 1, -1, -1};
  if (marcado) {
    glColor4f(0, 0.1f, 0.6f, 0.75f);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_SRC_ALPHA);
    if (visible) {
      glBegin(GL_POLYGON);
      for (int i : {3, 2, 1, 0})
        glVertex3d(h.corners[i].x, h.corners[i].y, h.corners[i].z);
      glEnd();
    }
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
  }
  if (!fuera) glPopMatrix();
}

} // namespace

void drawInterior(ContextoDibujo& c, Hueco& h, int mode) {
  glPushMatrix();
  if (h.isLeaf()) {
    drawBoxPicked(c, *h.box, mode);
  } else {
    h.beginSplitPass(c.doc, c.host.tagOn(Accion::HerramientasMover));
    drawBoxPicked(c, *h.board, mode);
    drawInterior(c, *h.first, mode);
    drawInterior(c, *h.second, mode);
    h.endSplitPass(c.doc);
  }

  resaltar(c, h, h.updateSelection(c.doc));

  for (int i = 0; i < static_cast<int>(h.instances.size()); ++i) {
    if (h.instanceDragged(c.doc, i)) {
      c.host.setTag(Accion::HerramientasPrecision, 0);
      h.dragInstance(c.doc, i);
    }
    drawPicked(c, h.instances[static_cast<size_t>(i)], mode);
  }

  if (h.isLeaf() && mode != OutlinePass) {
    glPushMatrix();
    if (h.negativeSize())
      glColor3f(1, 0, 0);
    else
      glColor3f(0.1f, 0, 0.1f);
    // The height counts from the top of the accessories that cannot move, so it includes
    // the space of bars and racks.
    if (c.host.tagOn(Accion::HerramientasCinta) && mode == SolidPass)
      cotasHueco(c, h.position, h.size, h.usedHeight - h.fixedHeight);
    glPopMatrix();
  }
  glPopMatrix();
}

void drawInterior3D(const ContextoDibujo& c, const Hueco& h, int mode) {
  glPushMatrix();
  if (h.isLeaf()) {
    drawBoxSolid(*h.box, mode);
  } else {
    drawBoxSolid(*h.board, mode);
    drawInterior3D(c, *h.first, mode);
    drawInterior3D(c, *h.second, mode);
  }
  for (const Instancia& a : h.instances)
    drawSolid(c, a, mode);
  glPopMatrix();
}
