// Doors pick: every door box carries its door pick number as its name.
#include "draw/puertas_pick.h"

#include "base/pases.h"
#include "document/pagina.h"
#include "draw/camara_puertas.h"
#include "draw/contexto_dibujo.h"
#include "draw/pick_gl.h"
#include "draw/puerta_draw.h"
#include "draw/view_host.h"
#include "draw/vistas_camaras.h"
#include "gl/recursos_gl.h"

int pickPuertas(ContextoDibujo& c, int x, int y) {
  Pagina& doc = c.doc;
  doc.resaltadoPuertas = -1;

  const int w = c.host.planPanelWidth(), h = c.host.planPanelHeight();
  // The hit test sees exactly what the doors view draws: the same camera, so a click on a
  // rail near either end of the row picks that rail.
  const CamaraFrontal camara =
      camaraPuertas(doc, c.gl.fuente.get(), c.host.tagOn(Accion::HerramientasCinta), w, h, w, h);
  const PickRegion region{.x = double(x),
                          .y = double(h - y),
                          .width = doc.espesorBalda,
                          .height = doc.espesorBalda,
                          .viewWidth = w,
                          .viewHeight = h};
  const PickHits hits = pickMainView(
      c.host, region, [&] { proyectarCamaraFrontal(camara); },
      [&] { drawDoorsRow(c, DoorPickPass); });

  if (hits.count > 0) {
    doc.resaltadoPuertas = hits.first;
    if (c.host.tagOn(Accion::HerramientasMover)) doc.movidoFrontal = doc.resaltadoPuertas;
  } else {
    doc.resaltadoPuertas = -1;
    doc.movidoFrontal = -1;
    doc.puertaSeleccionada = -1;
  }
  return hits.count;
}
