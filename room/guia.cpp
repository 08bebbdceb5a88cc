// The crosshair guide; its drawing comes with the guide work.
#include "room/guia.h"

void Guia::dibujar(double, double, double, double) {}
