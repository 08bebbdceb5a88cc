// The selection pass: select buffer, name stack, pick matrix, draw, back to render mode.
#include "gl/pase_seleccion.h"

#include <GL/gl.h>
#include <GL/glu.h>

int seleccionar(double x, double y, double ancho, double alto, const int vista[4],
                const std::function<void()>& camara, const std::function<void()>& dibujar,
                int& primerNombre) {
  GLuint buffer[512];
  glSelectBuffer(512, buffer);
  glRenderMode(GL_SELECT);
  glInitNames();
  glPushName(static_cast<GLuint>(-1));

  GLint v[4] = {vista[0], vista[1], vista[2], vista[3]};
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // The pick matrix is loaded first so that camara multiplies its projection onto it, narrowing
  // the view volume to the pick region.
  gluPickMatrix(x, y, ancho, alto, v);
  camara();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  dibujar();
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  const int hits = glRenderMode(GL_RENDER);
  // A hit record is its name count, minimum depth, maximum depth, then its names, so buffer[3] is
  // the first record's first name; a nameless record, no hit or an overflow gives -1.
  primerNombre = hits > 0 && buffer[0] > 0 ? static_cast<int>(buffer[3]) : -1;
  return hits;
}
