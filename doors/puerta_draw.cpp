// Door drawing; filled in with the door work.
#include "doors/puerta_draw.h"

void drawDoor(Puerta&, int) {}
void drawDoor3D(Puerta&, int) {}
