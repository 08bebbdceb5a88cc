// Pick and selection bookkeeping of an accessory in the front view.
#include "wardrobe/instancia.h"

#include "render/pases.h"
#include "room/pagina.h"

Instancia::Pick Instancia::takePick(int mode) {
  Pagina &doc = *pagina;
  Pick pick;
  pick.k = ++doc.contadorFrontal;
  // An accessory is selected while clicked, under the mouse or dragged.
  selected = doc.seleccionFrontal == pick.k || doc.resaltadoFrontal == pick.k ||
             doc.movidoFrontal == pick.k;
  pick.drawMode = selected && mode != OutlinePass ? SelectPass : mode;
  return pick;
}
