// An object of the design, as a problem names it or a piece of the cut list points at it.
#pragma once

#include <vector>

// A path into a tree is the list of turns from its root: 0 into the first part (left or
// lower), 1 into the second (right or upper).
struct ObjetoDiseno {
  enum class Tipo {
    Ninguno,
    Hueco,       // ruta: a compartment
    Tablero,     // ruta: the split compartment whose board (shelf or division) it is
    Accesorio,   // ruta: its compartment; indice: its place in the compartment's stack
    Puerta,      // indice: the door
    PanelPuerta, // indice: the door; ruta: the panel in the door's panel tree (0 lower, 1 upper)
    Cajeado,     // indice: the cajeado
    Pared,       // indice: the wall (1 for the wall from point 0 to point 1)
    Armario,     // indice: the wall it stands against, or -1
    Carcasa,     // indice: the carcass board, numbered as the front view draws them (0 left
                 // side, 1 right side, 2 plinth, 3 top)
    Pedido,      // the order form
  };
  Tipo tipo = Tipo::Ninguno;
  std::vector<int> ruta;
  int indice = -1;

  bool operator==(const ObjetoDiseno&) const = default;
};
