// The box of a cajeado: a unit cube placed on its base centre and turned about it.
#include <GL/gl.h>

#include "room/pilar.h"

void Pilar::dibujar(double giro, double dx, double dz) const {
  static const int caras[6][4] = {{0, 1, 2, 3}, {1, 5, 6, 2}, {4, 0, 3, 7},
                                  {4, 5, 1, 0}, {3, 2, 6, 7}, {5, 4, 7, 6}};
  static const float normales[6][3] = {{0, 0, -1}, {1, 0, 0},  {-1, 0, 0},
                                       {0, -1, 0}, {0, 1, 0}, {0, 0, 1}};
  glPushMatrix();
  glTranslatef(dx, 0, dz);
  glTranslatef(posicion.x, posicion.y, posicion.z);
  glRotatef(rotacion.y, 0, 1, 0);
  glRotatef(giro, 0, 1, 0);
  glScalef(tamano.x, tamano.y, tamano.z);
  glTranslatef(0, 0.5f, 0);
  for (int f = 0; f < 6; ++f) {
    glBegin(GL_QUADS);
    glNormal3fv(normales[f]);
    for (int c : caras[f]) glVertex3d(esquinas[c].x, esquinas[c].y, esquinas[c].z);
    glEnd();
  }
  glPopMatrix();
}
