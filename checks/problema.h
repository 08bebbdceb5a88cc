// A problem the design checks find: how grave it is, what is wrong and why, how to mend it,
// and the object it is about, so that the window can show and select it.
#pragma once

#include <string>
#include <vector>

enum class Gravedad {
  Error, // the wardrobe cannot be built or used as designed
  Aviso, // it can be built, but something will not work well or is missing from the order
};

// What a problem names. A path into a tree is the list of turns from its root: 0 into the
// first part (left or lower), 1 into the second (right or upper).
struct ObjetoProblema {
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

  bool operator==(const ObjetoProblema&) const = default;
};

struct Problema {
  Gravedad gravedad = Gravedad::Aviso;
  std::string codigo;  // stable name of the fault, for scripts: "extraible-tras-cruce"
  std::string texto;   // one sentence: what is wrong and why it matters
  std::string arreglo; // one sentence: how to mend it
  ObjetoProblema objeto;

  bool operator==(const Problema&) const = default;
};

// "error" or "aviso", as the command line writes them.
const char* codigoGravedad(Gravedad g);
// "Error" or "Aviso", as the panel and the printed order sheet show them.
const char* textoGravedad(Gravedad g);
