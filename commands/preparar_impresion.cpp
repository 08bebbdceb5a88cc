// A design with its selection cleared, for printing.
#include "commands/preparar_impresion.h"

#include "document/pagina.h"

void prepararImpresion(Pagina& doc) {
  for (Pilar& c : doc.cajeados)
    c.seleccionado = false;
  // A selected wall draws yellow on the plan, a highlighted one red.
  for (MPunto& p : doc.puntos)
    p.seleccionado = false;
  doc.puertaSeleccionada = -1;
  doc.resaltadoPlano = -1;
  doc.resaltadoFrontal = -1;
  doc.resaltadoPuertas = -1;
  doc.movidoFrontal = -1;
  doc.movidoPlano = -1;
  doc.seleccionFrontal = -1;
  doc.seleccionPuertas = -1;
  doc.cajeadoSeleccionado = -1;
  // With both counters at 1 the drawing lets go of a compartment or a panel that was split
  // last: otherwise it would print under its blue highlight.
  doc.numDivision = 1;
  doc.numBalda = 1;
  doc.numBaldaPuerta = 1;
  doc.verGuia = false;
  doc.dibujando = false;
}
