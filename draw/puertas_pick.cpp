// Doors pick: every door box carries its door pick number as its name.
#include "draw/puertas_pick.h"

#include <GL/gl.h>

#include "base/pases.h"
#include "document/pagina.h"
#include "draw/camara_puertas.h"
#include "draw/contexto_dibujo.h"
#include "draw/puerta_draw.h"
#include "draw/view_host.h"
#include "draw/vistas_camaras.h"
#include "gl/pase_seleccion.h"
#include "gl/recursos_gl.h"

int pickPuertas(ContextoDibujo& c, int x, int y) {
  Pagina& doc = c.doc;
  c.host.makeCurrentOGLP1();
  doc.resaltadoPuertas = -1;

  GLint pixels[4];
  glGetIntegerv(GL_VIEWPORT, pixels);
  // The mouse comes in the panel's logical pixels; the viewport counts device pixels, which
  // differ on a scaled screen: the pick region is measured like the mouse.
  const int w = c.host.planPanelWidth(), h = c.host.planPanelHeight();
  const GLint vista[4] = {0, 0, w, h};
  // The hit test sees exactly what the doors view draws: the same camera, so a click on a
  // rail near either end of the row picks that rail.
  const CamaraFrontal camara =
      camaraPuertas(doc, c.gl.fuente.get(), c.host.tagOn(Accion::HerramientasCinta), w, h,
                    c.host.planPanelWidth(), c.host.planPanelHeight());

  int primero = -1;
  const int hits = seleccionar(
      x, h - y, doc.espesorBalda, doc.espesorBalda, vista, [&] { proyectarCamaraFrontal(camara); },
      [&] { drawDoorsRow(c, DoorPickPass); }, primero);

  glLoadIdentity();
  glViewport(0, 0, pixels[2], pixels[3]);
  glOrtho(camara.left, camara.right, camara.bottom, camara.top, 1, 1000);
  glMatrixMode(GL_MODELVIEW);

  if (hits > 0) {
    doc.resaltadoPuertas = primero;
    if (c.host.tagOn(Accion::HerramientasMover)) doc.movidoFrontal = doc.resaltadoPuertas;
  } else {
    doc.resaltadoPuertas = -1;
    doc.movidoFrontal = -1;
    doc.puertaSeleccionada = -1;
  }
  return hits;
}
