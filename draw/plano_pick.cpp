// Plan pick: walls carry the names 1 .. n-1 and cajeado k the name n + k.
#include "draw/plano_pick.h"

#include "base/pases.h"
#include "document/pagina.h"
#include "draw/camara_plano.h"
#include "draw/contexto_dibujo.h"
#include "draw/pick_gl.h"
#include "draw/pilar_draw.h"
#include "draw/plano_draw.h"
#include "draw/view_host.h"

int pickPlano(ContextoDibujo& c, double x, double y) {
  Pagina& doc = c.doc;
  doc.resaltadoPlano = -1;

  // The pick places the camera the view draws with, at every zoom and pan: one whose bottom
  // lay lower than the picture's would miss the walls along the bottom of the view by up to
  // that much.
  const CamaraPlano camara =
      calcularCamaraPlano(doc, c.host.planPanelWidth(), c.host.planPanelHeight());
  double px = 0, py = 0;
  pixelDePlano(camara, x, y, px, py);
  // A region of 5 pixels at every zoom, as 5 plan units are at the scale the plan opens with:
  // zoomed in, 5 units would reach walls far from the pointer before the one under it, and
  // zoomed out they would shrink below a pixel.
  constexpr double lado = 5;
  const PickRegion region{.x = px,
                          .y = camara.alto - py,
                          .width = lado,
                          .height = lado,
                          .viewWidth = camara.ancho,
                          .viewHeight = camara.alto};
  const PickHits hits = pickMainView(
      c.host, region, [&] { proyectarCamaraPlano(camara); },
      [&] {
        dibujarParedes(c, SelectPass);
        dibujarCajeados(c, TipoPanel::Principal, SelectPass, FrontViewCode);
      });

  if (hits.count > 0) {
    doc.resaltadoPlano = hits.first;
    if (c.host.tagOn(Accion::HerramientasMover)) doc.movidoPlano = doc.resaltadoPlano;
  }
  return hits.count;
}
