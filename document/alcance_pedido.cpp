// The order scope the design asks for.
#include "document/alcance_pedido.h"

#include "document/pagina.h"
#include "wardrobe/hueco.h"

// The interior counts as occupied when the root compartment is split or holds instances. A missing
// root counts as empty, so doors alone give the front scope.
int alcanceDelDiseno(const Pagina& doc) {
  if (!doc.armario) return 0;
  if (doc.puertas.empty()) return kAlcanceInterior;
  const Hueco* raiz = doc.armario->rootCompartment.get();
  const bool interiorOcupado = raiz && (!raiz->isLeaf() || raiz->instanceCount != 0);
  return interiorOcupado ? kAlcanceCompleto : kAlcanceFrente;
}

int alcancePedido(const Pagina& doc) {
  const int diseno = alcanceDelDiseno(doc);
  return diseno != 0 ? diseno : doc.tipoPedido;
}

bool alcanceDesfasado(const Pagina& doc) {
  const int diseno = alcanceDelDiseno(doc);
  // A stored value outside 1 to 3, such as the 0 before the first choice, is never out of date.
  return diseno != 0 && doc.tipoPedido >= kAlcanceCompleto && doc.tipoPedido <= kAlcanceFrente &&
         doc.tipoPedido != diseno;
}
