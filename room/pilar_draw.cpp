// Cajeado drawing; filled in with the cajeado work.
#include "room/pilar_draw.h"

void dibujarCajeados(TipoPanel, int, int) {}
void dibujarRectanguloCajeado() {}
