// An accessory's drag and its pick and selection bookkeeping in the front view.
#include "wardrobe/instancia.h"

#include <array>

#include "base/pases.h"
#include "document/pagina.h"

Instancia::Pick Instancia::takePick(Pagina& doc, int mode) {
  Pick pick;
  pick.k = ++doc.contadorFrontal;
  // An accessory is selected while clicked, under the mouse or dragged.
  selected = doc.seleccionFrontal == pick.k || doc.resaltadoFrontal == pick.k ||
             doc.movidoFrontal == pick.k;
  pick.drawMode = selected && mode != OutlinePass ? SelectPass : mode;
  return pick;
}

void Instancia::dragGap(Pagina& doc, double nodeY, double nodeFree, double nodeUsed) {
  std::array<double, 5>& v = doc.valoresAux;
  if (doc.moviendoFrontal) {
    v[0] = gap;
    v[1] = nodeY;
    v[3] = nodeFree + gap;
    v[4] = nodeUsed;
    doc.moviendoFrontal = false;
  }
  // Moving the mouse up raises the accessory.
  gap = v[0] + doc.desplazamiento.z;
  if (gap < 0) gap = 0;
  if (gap > v[3]) gap = v[3];
}
