// The main window's own state that the view paths and mouse handlers share:
// mouse position, 3-D rotation, fonts, texture tables and the accessory library.
#pragma once

#include <string>
#include <vector>

#include "render/texturas.h"
#include "wardrobe/instancia_obj.h"

class Fuente2D;

struct EstadoVentana {
  double mouseX = 0, mouseY = 0; // last mouse position in the current view's units
  double fineLastY = 0;          // previous y of a fine vertical move; 0 is none yet
  double yaw3D = 0, pitch3D = 0; // 3-D rotation, degrees
  Fuente2D* smallFont[2] = {nullptr, nullptr};
  TablasTexturas texturas;
  std::vector<InstanciaOBJ> accessoryModels;
  std::string appDir; // folder of the executable, no trailing separator
  int printPage = 0;  // print page number; 0 outside printing

  // Shared by the mouse handlers of both OpenGL panels.
  int mouseButton = 0; // 0 left, 1 right, 2 middle
  bool mouseReleased = true;
};
