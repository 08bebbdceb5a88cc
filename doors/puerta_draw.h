// Drawing of the doors in the doors view and in the 3-D view.
#pragma once

#include "doors/puerta.h"

// Doors view and picking (SolidPass, OutlinePass, DoorPickPass or SkipPass).
void drawDoor(Puerta& puerta, int mode);
// 3-D view (SolidPass or OutlinePass).
void drawDoor3D(Puerta& puerta, int mode);
