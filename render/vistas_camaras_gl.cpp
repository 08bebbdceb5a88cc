// The front camera in OpenGL's matrices.
#include <GL/gl.h>
#include <GL/glu.h>

#include "render/vistas_camaras.h"

void proyectarCamaraFrontal(const CamaraFrontal& c) {
  glOrtho(c.left, c.right, c.bottom, c.top, 1, 1000);
  gluLookAt(-c.sx, -c.sy, 1000, -c.sx, -c.sy, 0, 0, 1, 0);
}
