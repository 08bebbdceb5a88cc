// Plan pick: walls carry the names 1 .. n-1 and cajeado k the name n + k.
#include "draw/plano_pick.h"

#include <GL/gl.h>

#include "base/pases.h"
#include "document/pagina.h"
#include "draw/camara_plano.h"
#include "draw/contexto_dibujo.h"
#include "draw/pilar_draw.h"
#include "draw/plano_draw.h"
#include "draw/view_host.h"
#include "draw/vistas_camaras.h"
#include "gl/pase_seleccion.h"
#include "gl/texturas.h"

int pickPlano(ContextoDibujo& c, double x, double y) {
  Pagina& doc = c.doc;
  c.host.makeCurrentOGLP1();
  doc.resaltadoPlano = -1;

  GLint pixels[4];
  glGetIntegerv(GL_VIEWPORT, pixels);
  // The pick places the camera the view draws with, at every zoom and pan.
  const CamaraPlano camara =
      calcularCamaraPlano(doc, c.host.planPanelWidth(), c.host.planPanelHeight());
  double px = 0, py = 0;
  pixelDePlano(camara, x, y, px, py);
  // The window's pixels to the viewport's (they differ on a scaled screen).
  const double rx = camara.ancho > 0 ? double(pixels[2]) / camara.ancho : 1;
  const double ry = camara.alto > 0 ? double(pixels[3]) / camara.alto : 1;
  // A region of 5 pixels at every zoom, as 5 plan units are at the scale the plan opens with:
  // zoomed in, 5 units would reach walls far from the pointer before the one under it, and
  // zoomed out they would shrink below a pixel.
  constexpr double lado = 5;
  int primero = -1;
  // The drawing's own camera: one whose bottom lay lower than the picture's would miss the
  // walls along the bottom of the view by up to that much.
  const int hits = seleccionar(
      px * rx, pixels[3] - py * ry, lado * rx, lado * ry, pixels,
      [&] { proyectarCamaraPlano(camara); },
      [&] {
        dibujarParedes(c, SelectPass);
        dibujarCajeados(c, TipoPanel::Principal, SelectPass, FrontViewCode);
      },
      primero);

  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glViewport(0, 0, pixels[2], pixels[3]);
  proyectarCamaraPlano(camara);
  glMatrixMode(GL_MODELVIEW);

  if (hits > 0) {
    doc.resaltadoPlano = primero;
    if (c.host.tagOn(Accion::HerramientasMover)) doc.movidoPlano = doc.resaltadoPlano;
  }
  return hits;
}
