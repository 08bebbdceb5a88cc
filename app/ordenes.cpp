// The tasks the program runs from the command line without its window.
#include "app/linea_ordenes.h"
#include "app/orden_pdf.h"

const std::vector<OrdenSinVentana>& ordenesSinVentana() {
  static const std::vector<OrdenSinVentana> ordenes = {
      {"pdf", "SALIDA.pdf", "PROYECTO.qvp", "Escribe el juego impreso del proyecto en un PDF.",
       true, ordenPdf},
  };
  return ordenes;
}
