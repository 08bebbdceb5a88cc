// The tasks the program runs from the command line without its window.
#include "app/linea_ordenes.h"
#include "app/orden_exportar.h"
#include "app/orden_pdf.h"

// The tasks the command line offers, built on the first call and kept for the rest of the program.
// Each entry holds the option, its two argument names, a help line, a flag that is true only for
// pdf, and the function it runs.
const std::vector<OrdenSinVentana>& ordenesSinVentana() {
  static const std::vector<OrdenSinVentana> ordenes = {
      {"exportar", "PEDIDO.q2t", "PROYECTO.qvp",
       "Escribe el pedido del proyecto para el programa de pedidos y termina.", false,
       &ordenExportar},
      {"exportar-piezas", "PIEZAS.csv", "PROYECTO.qvp",
       "Escribe la lista de piezas del proyecto (CSV) y termina.", false, &ordenExportarPiezas},
      {"pdf", "SALIDA.pdf", "PROYECTO.qvp",
       "Escribe el juego impreso del proyecto (PDF) y termina.", true, &ordenPdf},
  };
  return ordenes;
}
