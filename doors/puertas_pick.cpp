// Doors pick: every door box carries its door pick number as its name.
#include "doors/puertas_pick.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "doors/puerta_draw.h"
#include "render/pases.h"
#include "render/seleccion.h"
#include "render/vistas_camaras.h"
#include "room/host.h"
#include "room/pagina.h"

int pickPuertas(int x, int y) {
  Pagina& doc = *pagina;
  host().makeCurrentOGLP1();
  doc.resaltadoPuertas = -1;

  GLint vista[4];
  glGetIntegerv(GL_VIEWPORT, vista);
  const int w = vista[2], h = vista[3];
  // The hit test sees exactly what the doors view draws: the same camera, so a click on a
  // rail near either end of the row picks that rail.
  const CamaraFrontal c =
      calcularCamaraFrontal(VistaFrontal::Puertas, w, h, doc.altura, doc.armario.get(),
                            host().planPanelWidth(), host().planPanelHeight());

  int primero = -1;
  const int hits = seleccionar(
      x, h - y, doc.espesorBalda, doc.espesorBalda, vista,
      [&] {
        glOrtho(c.left, c.right, c.bottom, c.top, 1, 1000);
        gluLookAt(-c.sx, -c.sy, 1000, -c.sx, -c.sy, 0, 0, 1, 0);
      },
      [&] { drawDoorsRow(doc, DoorPickPass); }, primero);

  glLoadIdentity();
  glViewport(0, 0, w, h);
  glOrtho(c.left, c.right, c.bottom, c.top, 1, 1000);
  glMatrixMode(GL_MODELVIEW);

  if (hits > 0) {
    doc.resaltadoPuertas = primero;
    if (tagOn(Accion::HerramientasMover)) doc.movidoFrontal = doc.resaltadoPuertas;
  } else {
    doc.resaltadoPuertas = -1;
    doc.movidoFrontal = -1;
    doc.puertaSeleccionada = -1;
  }
  host().repaintOGLP1();
  return hits;
}
