// The document's operations on its cajeados: the move of a drag and the delete.
#include "document/pagina.h"

void Pagina::moverCajeado(int k) {
  if (k < 0 || k >= numCajeados()) return;
  Punto& pos = cajeados[k].posicion;
  pos = Punto(origenMovido.x - trunca(desplazamiento.x), trunca(pos.y),
              origenMovido.y - trunca(desplazamiento.z));
}

void Pagina::borrarCajeadoSeleccionado() {
  for (auto it = cajeados.begin(); it != cajeados.end(); ++it) {
    if (it->seleccionado) {
      cajeados.erase(it);
      return;
    }
  }
}
