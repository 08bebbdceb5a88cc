// OpenGL drawing of the crosshair guide.
#include "draw/guia_draw.h"

#include <GL/gl.h>

// Each line is one two-vertex strip at its own coordinates in the current matrix; the yellow stays
// current afterwards.
void dibujarGuia(const Guia& guia) {
  glColor3f(0.9f, 0.9f, 0.4f);
  for (const Linea* l : {&guia.horizontal, &guia.vertical}) {
    glBegin(GL_LINE_STRIP);
    glVertex3d(l->inicio.x, l->inicio.y, l->inicio.z);
    glVertex3d(l->fin.x, l->fin.y, l->fin.z);
    glEnd();
  }
}
