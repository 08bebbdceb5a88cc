// Plan-view drawing: the grid display lists and the axis cross.
#include "draw/plano_draw.h"

#include <GL/gl.h>

#include <algorithm>

#include "document/pagina.h"
#include "gl/recursos_gl.h"

// The list name is generated once and recompiled on each call. Each step adds a line along z at x
// = f and one along x at z = f, both spanning -a .. a: a = 300 with paso 100 on the plan grid
// gives f = 0, 100, 200, 300.
void construirRejilla(RecursosGL& gl, int paso, float ancho, float alto, int modo) {
  const float a = std::max(ancho, alto);
  unsigned& lista = modo == 1 ? gl.listaRejilla : gl.listaSuelo;
  if (lista == 0) lista = glGenLists(1);
  if (lista == 0) return; // no context: nothing to compile into
  if (modo == 1) gl.extensionRejilla = a;
  glNewList(lista, GL_COMPILE);
  float f = modo == 1 ? 0.0f : static_cast<float>(trunca(-a));
  glBegin(GL_LINES);
  while (f <= a) {
    glVertex3f(f, 0, -a);
    glVertex3f(f, 0, a);
    glVertex3f(-a, 0, f);
    glVertex3f(a, 0, f);
    f = f + static_cast<float>(paso);
  }
  glEnd();
  glEndList();
}

// Draws a green line along x, a red one along y and a blue one along z, each largo long.
void dibujarEjes(const Pagina& doc, int largo) {
  const Punto& o = doc.origenEjes;
  glBegin(GL_LINES);
  glColor4f(0, 1, 0, 1);
  glVertex3d(o.x, o.y, o.z);
  glVertex3d(o.x + largo, o.y, o.z);
  glColor4f(1, 0, 0, 1);
  glVertex3d(o.x, o.y, o.z);
  glVertex3d(o.x, o.y + largo, o.z);
  glColor4f(0, 0, 1, 1);
  glVertex3d(o.x, o.y, o.z);
  glVertex3d(o.x, o.y, o.z + largo);
  glEnd();
}
