// The order-form commands: the tallies, the order scope and the delivery date.
#include "commands/comandos.h"
#include "document/alcance_pedido.h"
#include "document/pagina.h"
#include "wardrobe/armario.h"
#include "wardrobe/hueco.h"

void contarPiezas(Pagina& doc) {
  doc.recuentoA = 0;
  doc.recuentoB = 0;
  doc.recuentos.fill(0);
  if (doc.armario) doc.armario->rootCompartment->countParts(doc);
}

int elegirAlcancePedido(Pagina& doc) {
  if (!doc.armario) return 0;
  doc.tipoPedido = alcanceDelDiseno(doc);
  return doc.tipoPedido;
}

void fijarFechaEntrega(Pagina& doc, int dia, int mes, int anio) {
  doc.fechaEntrega = fechaCorta(dia, mes, anio);
}
