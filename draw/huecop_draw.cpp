// OpenGL drawing of door panel trees in the doors view and in the 3-D view.
#include "draw/huecop_draw.h"

#include <GL/gl.h>

#include "base/pases.h"
#include "document/pagina.h"
#include "draw/contexto_dibujo.h"
#include "draw/cubop_draw.h"
#include "draw/view_host.h"
#include "gl/recursos_gl.h"

namespace {

// A slot read from a file may lie outside the table; it then binds no texture.
unsigned nombreEn(const unsigned (&tabla)[12], int slot) {
  return slot >= 0 && slot < 12 ? tabla[slot] : 0;
}

// Binds the leaf's finish; the colour binds last, so it shows when both are set.
void aplicarAcabado(const TablasTexturas& t, const HuecoP& hoja, bool esquematico) {
  auto atar = [&](unsigned nombre) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, nombre);
    // The doors view shows a finish twice each way across a panel, which needs the
    // texture to repeat rather than stretch its edge.
    if (esquematico && nombre != 0) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
  };
  if (hoja.texture != -1)
    atar(nombreEn(esquematico ? t.symbolTextures : t.materialTextures, hoja.texture));
  if (hoja.colour != -1)
    atar(nombreEn(esquematico ? t.plainColourTextures : t.colourTextures, hoja.colour));
}

// Blue veil 10 units in front of a selected panel, over whatever it covers.
void resaltar(const HuecoP& n) {
  glPushMatrix();
  glColor4f(0, 0, 1, 0.65f);
  glTranslated(n.position.x, n.position.y, n.position.z + 10);
  glRotated(n.rotation.y, 0, 1, 0);
  glScaled(n.size.x, n.size.y, n.size.z);
  glTranslated(0.5, 0.5, 0.4);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_SRC_ALPHA);
  // The view's alpha stays 1, or the window would show through.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
  glBegin(GL_POLYGON);
  for (int i : {3, 2, 1, 0})
    glVertex3d(n.corners[i].x, n.corners[i].y, n.corners[i].z);
  glEnd();
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_BLEND);
  glPopMatrix();
}

} // namespace

void drawPanels(ContextoDibujo& c, HuecoP& node, int mode) {
  Pagina& doc = c.doc;
  glPushMatrix();
  if (node.isSplit()) {
    if (c.host.tagOn(Accion::HerramientasMover) && doc.movidoFrontal == -1 && node.box)
      node.box->selected = false;
    if (node.rail->selected && doc.movidoFrontal != -1 && node.rail->kind == CuboP::KindRail)
      node.dragRailAndRefit(doc);
    drawBoxPicked(c, *node.rail, mode);
    drawPanels(c, *node.lower, mode);
    drawPanels(c, *node.upper, mode);
    // Once a panel is picked the split counters restart, and a split panel kept selected
    // for the next "Balda" lets go.
    if (doc.numDivision == 1 && doc.numBaldaPuerta == 1 && node.box) node.box->selected = false;
  } else if (node.box) {
    // Outlines keep their own colour: no finish on them.
    if (mode != OutlinePass) aplicarAcabado(c.gl.texturas, node, true);
    drawBoxPicked(c, *node.box, mode);
    glDisable(GL_TEXTURE_2D);
  }

  // A split node's box is never drawn, so it stays selected after its split until a pick
  // elsewhere clears it: successive "Balda" presses re-split the same panel.
  node.selected = node.box && node.box->selected && doc.seleccionEsHueco;
  if (node.selected) doc.puertaSeleccionada = node.doorIndex;
  if (node.selected && mode != OutlinePass) resaltar(node);
  glPopMatrix();
}

void drawPanels3D(const ContextoDibujo& c, const HuecoP& node, int mode) {
  glPushMatrix();
  if (node.isSplit()) {
    drawBoxSolid(*node.rail, mode);
    drawPanels3D(c, *node.lower, mode);
    drawPanels3D(c, *node.upper, mode);
  } else if (node.box) {
    if (mode != OutlinePass) aplicarAcabado(c.gl.texturas, node, false);
    drawBoxSolid(*node.box, mode);
    glDisable(GL_TEXTURE_2D);
  }
  glPopMatrix();
}
