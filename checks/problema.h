// A problem the design checks find: how grave it is, what is wrong and why, how to mend it,
// and the object it is about, so that the window can show and select it.
#pragma once

#include <string>
#include <vector>

#include "document/objeto_diseno.h"

enum class Gravedad {
  Error, // the wardrobe cannot be built or used as designed
  Aviso, // it can be built, but something will not work well or is missing from the order
};

struct Problema {
  Gravedad gravedad = Gravedad::Aviso;
  std::string codigo;  // stable name of the fault, for scripts: "extraible-tras-cruce"
  std::string texto;   // one sentence: what is wrong and why it matters
  std::string arreglo; // one sentence: how to mend it
  ObjetoDiseno objeto;

  bool operator==(const Problema&) const = default;
};

// "error" or "aviso", as the command line writes them.
const char* codigoGravedad(Gravedad g);
// "Error" or "Aviso", as the panel and the printed order sheet show them.
const char* textoGravedad(Gravedad g);
