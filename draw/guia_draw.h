// OpenGL drawing of the crosshair guide.
#pragma once

#include "room/guia.h"

// Both lines of the guide, in its pale yellow.
void dibujarGuia(const Guia& guia);
