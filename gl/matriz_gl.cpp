/*
 * Reads the current modelview from OpenGL and multiplies it on the CPU by either the current
 * projection or one the caller kept.
 */
#include "gl/matriz_gl.h"

#include <GL/gl.h>

void matrizModeloAClip(double t[16]) {
  GLdouble p[16];
  glGetDoublev(GL_PROJECTION_MATRIX, p);
  matrizModeloAClip(p, t);
}

void matrizModeloAClip(const double p[16], double t[16]) {
  GLdouble v[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, v);
  for (int c = 0; c < 4; ++c)
    for (int f = 0; f < 4; ++f) {
      double s = 0;
      for (int k = 0; k < 4; ++k)
        s += p[k * 4 + f] * v[c * 4 + k];
      t[c * 4 + f] = s;
    }
}
