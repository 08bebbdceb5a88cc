// The main window's own state that the view paths and mouse handlers share:
// mouse position, 3-D rotation, the accessory library and the program's folder.
#pragma once

#include <string>
#include <vector>

#include "draw/camara_3d.h"
#include "wardrobe/biblioteca.h"

struct EstadoVentana {
  double mouseX = 0, mouseY = 0; // last mouse position in the current view's units
  double fineLastY = 0;          // previous y of a fine vertical move; 0 is none yet
  double yaw3D = 0, pitch3D = 0; // 3-D rotation, degrees
  Camara3D camara3D;             // the main 3-D view's eye while it frames the design
  BibliotecaAccesorios accessoryModels;
  std::string appDir; // folder of the executable, no trailing separator
  int printPage = 0;  // print page number; 0 outside printing

  // Shared by the mouse handlers of both OpenGL panels.
  int mouseButton = 0; // 0 left, 1 right, 2 middle
  bool mouseReleased = true;
};
