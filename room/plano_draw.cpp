// Plan-view drawing: the grid display lists and the axis cross.
#include "room/plano_draw.h"

#include <GL/gl.h>

#include <algorithm>

#include "room/pagina.h"

// Recompiles the same list each call: listaRejilla for modo 1, starting at 0, or listaSuelo from
// -a. For ancho 300, alto 200, modo 1 and pasoRejilla 100, f runs 0, 100, 200, 300, giving four
// lines along z and four along x, each spanning -a to a.
void construirRejilla(float ancho, float alto, int modo) {
  Pagina& doc = *pagina;
  const float a = std::max(ancho, alto);
  unsigned& lista = modo == 1 ? doc.listaRejilla : doc.listaSuelo;
  if (lista == 0) lista = glGenLists(1);
  if (lista == 0) return; // no context: nothing to compile into
  glNewList(lista, GL_COMPILE);
  float f = modo == 1 ? 0.0f : static_cast<float>(trunca(-a));
  glBegin(GL_LINES);
  while (f <= a) {
    glVertex3f(f, 0, -a);
    glVertex3f(f, 0, a);
    glVertex3f(-a, 0, f);
    glVertex3f(a, 0, f);
    f = f + static_cast<float>(doc.pasoRejilla);
  }
  glEnd();
  glEndList();
}

// Leaves the current colour blue.
void dibujarEjes(int largo) {
  const Punto& o = pagina->origenEjes;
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
