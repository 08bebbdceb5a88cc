// The tasks the program runs from the command line without its window.
#include "app/linea_ordenes.h"

const std::vector<OrdenSinVentana>& ordenesSinVentana() {
  static const std::vector<OrdenSinVentana> ordenes = {};
  return ordenes;
}
