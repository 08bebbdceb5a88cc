// The views' OpenGL objects: the quadric lives as long as they do.
#include "render/recursos_gl.h"

#include <GL/glu.h>

RecursosGL::RecursosGL() : cuadrica(gluNewQuadric()) {}

RecursosGL::~RecursosGL() {
  if (cuadrica) gluDeleteQuadric(cuadrica);
}
