// Front pick: the front camera again and the wardrobe's pick pass.
#include "draw/frontal_pick.h"

#include "base/pases.h"
#include "document/pagina.h"
#include "draw/armario_draw.h"
#include "draw/contexto_dibujo.h"
#include "draw/pick_gl.h"
#include "draw/view_host.h"
#include "draw/vistas_camaras.h"
#include "gl/recorte.h"

int pickFrontal(ContextoDibujo& c, int x, int y, int w, int h) {
  Pagina& doc = c.doc;
  doc.resaltadoFrontal = -1;
  if (!doc.armario || w <= 0 || h <= 0) return 0;

  // The drawing's own camera: a pick that squeezed the view by a board's thickness would
  // miss the top shelves by about that much.
  const CamaraFrontal camara =
      calcularCamaraFrontal(VistaFrontal::Interior, w, h, doc.altura, doc.armario.get(), w, h);
  const double t = doc.espesorBalda;
  const PickRegion region{.x = double(x),
                          .y = double(doc.altoPlano - y),
                          .width = t,
                          .height = t,
                          .viewWidth = w,
                          .viewHeight = h};
  // The pick matrix makes the pick region the whole view: a part wholly outside it gives no
  // hit and is left out.
  Recorte alcance;
  ContextoDibujo cp{c.doc, c.host, c.gl, c.biblioteca, &alcance};
  const PickHits hits = pickMainView(
      c.host, region, [&] { proyectarCamaraFrontal(camara); },
      [&] { drawFront(cp, *doc.armario, SelectPass, FrontViewCode); });

  if (hits.count > 0) {
    doc.resaltadoFrontal = hits.first;
    if (c.host.tagOn(Accion::HerramientasMover)) doc.movidoFrontal = doc.resaltadoFrontal;
  }
  return hits.count;
}
