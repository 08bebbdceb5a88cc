// The top view's camera in OpenGL's matrices.
#include <GL/gl.h>
#include <GL/glu.h>

#include "draw/camara_plano.h"

void proyectarCamaraPlano(const CamaraPlano& c) {
  glOrtho(c.izquierda, c.derecha, c.abajo, c.arriba, 1, 1000);
  gluLookAt(0, -1, 0, 0, 0, 0, 0, 0, 1);
}
