// Front pick: the front camera again and the wardrobe's pick pass.
#include "wardrobe/frontal_pick.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "render/pases.h"
#include "render/seleccion.h"
#include "render/vistas_camaras.h"
#include "room/host.h"
#include "room/pagina.h"

int pickFrontal(int x, int y, int w, int h) {
  Pagina& doc = *pagina;
  host().makeCurrentOGLP1();
  doc.resaltadoFrontal = -1;
  if (!doc.armario || w <= 0 || h <= 0) return 0;

  GLint vista[4];
  glGetIntegerv(GL_VIEWPORT, vista);
  const CamaraFrontal c =
      calcularCamaraFrontal(VistaFrontal::Interior, w, h, doc.altura, doc.armario.get(), w, h);
  const double t = doc.espesorBalda;
  int primero = -1;
  // The drawing's own camera: a pick that squeezed the view by a board's thickness would
  // miss the top shelves by about that much.
  const int hits = seleccionar(
      x, doc.altoPlano - y, t, t, vista,
      [&] {
        glOrtho(c.left, c.right, c.bottom, c.top, 1, 1000);
        gluLookAt(-c.sx, -c.sy, 1000, -c.sx, -c.sy, 0, 0, 1, 0);
      },
      [&] { doc.armario->drawFront(SelectPass, FrontViewCode); }, primero);

  glLoadIdentity();
  glViewport(0, 0, vista[2], vista[3]);
  glOrtho(0, w, 0, h, 1, 1000);
  glMatrixMode(GL_MODELVIEW);

  if (hits > 0) {
    doc.resaltadoFrontal = primero;
    if (tagOn(Accion::HerramientasMover)) doc.movidoFrontal = doc.resaltadoFrontal;
  }
  host().repaintOGLP1();
  return hits;
}
