// The front and plan cameras in OpenGL's matrices.
#include <GL/gl.h>
#include <GL/glu.h>

#include "draw/vistas_camaras.h"

void proyectarCamaraFrontal(const CamaraFrontal& c) {
  glOrtho(c.left, c.right, c.bottom, c.top, 1, 1000);
  gluLookAt(-c.sx, -c.sy, 1000, -c.sx, -c.sy, 0, 0, 1, 0);
}

void proyectarCamaraPlano(double izquierda, double derecha, double abajo, double arriba) {
  glOrtho(izquierda, derecha, abajo, arriba, 1, 1000);
  // Looking up at the floor from below: screen x is world x, screen y (down) is world z.
  gluLookAt(0, -1, 0, 0, 0, 0, 0, 0, 1);
}
