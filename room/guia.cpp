// The crosshair guide: one line across the plan and one down it, crossing at the mouse.
#include "room/guia.h"

#include <GL/gl.h>

void Guia::dibujar(double ancho, double alto, double x, double z) {
  horizontal.inicio = Punto(0, 0, z);
  horizontal.fin = Punto(ancho, 0, z);
  vertical.inicio = Punto(x, 0, 0);
  vertical.fin = Punto(x, 0, alto);
  glColor3f(0.9f, 0.9f, 0.4f);
  for (const Linea* l : {&horizontal, &vertical}) {
    glBegin(GL_LINE_STRIP);
    glVertex3d(l->inicio.x, l->inicio.y, l->inicio.z);
    glVertex3d(l->fin.x, l->fin.y, l->fin.z);
    glEnd();
  }
}
