// Front pick: the front camera again and the wardrobe's pick pass.
#include "draw/frontal_pick.h"

#include <GL/gl.h>

#include "base/pases.h"
#include "document/pagina.h"
#include "draw/armario_draw.h"
#include "draw/contexto_dibujo.h"
#include "draw/view_host.h"
#include "draw/vistas_camaras.h"
#include "gl/pase_seleccion.h"
#include "gl/recorte.h"

int pickFrontal(ContextoDibujo& c, int x, int y, int w, int h) {
  Pagina& doc = c.doc;
  c.host.makeCurrentOGLP1();
  doc.resaltadoFrontal = -1;
  if (!doc.armario || w <= 0 || h <= 0) return 0;

  GLint pixels[4];
  glGetIntegerv(GL_VIEWPORT, pixels);
  // The pick region is measured in the mouse's logical pixels, as the panel's size is; the
  // viewport counts device pixels, which differ on a scaled screen.
  const GLint vista[4] = {0, 0, w, h};
  const CamaraFrontal camara =
      calcularCamaraFrontal(VistaFrontal::Interior, w, h, doc.altura, doc.armario.get(), w, h);
  const double t = doc.espesorBalda;
  int primero = -1;
  // The pick matrix makes the pick region the whole view: a part wholly outside it gives no
  // hit and is left out.
  Recorte alcance;
  ContextoDibujo cp{c.doc, c.host, c.gl, c.biblioteca, &alcance};
  // The drawing's own camera: a pick that squeezed the view by a board's thickness would
  // miss the top shelves by about that much.
  const int hits = seleccionar(
      x, doc.altoPlano - y, t, t, vista, [&] { proyectarCamaraFrontal(camara); },
      [&] { drawFront(cp, *doc.armario, SelectPass, FrontViewCode); }, primero);

  glLoadIdentity();
  glViewport(0, 0, pixels[2], pixels[3]);
  glOrtho(0, w, 0, h, 1, 1000);
  glMatrixMode(GL_MODELVIEW);

  if (hits > 0) {
    doc.resaltadoFrontal = primero;
    if (c.host.tagOn(Accion::HerramientasMover)) doc.movidoFrontal = doc.resaltadoFrontal;
  }
  return hits;
}
