// The crosshair guide: one line across the plan and one down it, crossing at the mouse.
#include "room/guia.h"

void Guia::colocar(double ancho, double alto, double x, double z) {
  horizontal.inicio = Punto(0, 0, z);
  horizontal.fin = Punto(ancho, 0, z);
  vertical.inicio = Punto(x, 0, 0);
  vertical.fin = Punto(x, 0, alto);
}
