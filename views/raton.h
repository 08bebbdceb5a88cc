// A mouse event as the view handlers see it: button, modifier keys and window pixels.
#pragma once

enum class BotonRaton { Izquierdo = 0, Derecho = 1, Medio = 2 };

struct EventoRaton {
  BotonRaton boton = BotonRaton::Izquierdo;
  bool ctrl = false;
  bool shift = false;
  int x = 0; // pixels from the left edge
  int y = 0; // pixels from the top edge
};
