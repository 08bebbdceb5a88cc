// Plan pick: walls carry the names 1 .. n-1 and cajeado k the name n + k.
#include "render/plano_pick.h"

#include <GL/gl.h>

#include "render/contexto_dibujo.h"
#include "render/pases.h"
#include "render/seleccion.h"
#include "render/texturas.h"
#include "render/view_host.h"
#include "render/vistas_camaras.h"
#include "room/pagina.h"
#include "room/pilar_draw.h"
#include "room/plano_draw.h"

int pickPlano(ContextoDibujo& c, int x, int y) {
  Pagina& doc = c.doc;
  c.host.makeCurrentOGLP1();
  doc.resaltadoPlano = -1;

  GLint pixels[4];
  glGetIntegerv(GL_VIEWPORT, pixels);
  // The pick works in world units: the viewport scaled like the plan.
  GLint vista[4] = {pixels[0], pixels[1], trunca(pixels[2] * doc.escala),
                    trunca(pixels[3] * doc.escala)};
  int primero = -1;
  // The drawing's own camera: one whose bottom lay lower than the picture's would miss the
  // walls along the bottom of the view by up to that much.
  const int hits = seleccionar(
      x, doc.altoPlano - y, 5, 5, vista,
      [&] { proyectarCamaraPlano(0, doc.anchoPlano, doc.altoPlano); },
      [&] {
        dibujarParedes(c, SelectPass);
        dibujarCajeados(c, TipoPanel::Principal, SelectPass, FrontViewCode);
      },
      primero);

  glLoadIdentity();
  glViewport(0, 0, pixels[2], pixels[3]);
  proyectarCamaraPlano(0, doc.anchoPlano, doc.altoPlano);
  glMatrixMode(GL_MODELVIEW);

  if (hits > 0) {
    doc.resaltadoPlano = primero;
    if (c.host.tagOn(Accion::HerramientasMover)) doc.movidoPlano = doc.resaltadoPlano;
  }
  return hits;
}
