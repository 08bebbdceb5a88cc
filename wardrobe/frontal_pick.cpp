// Front pick: the front camera again, with the pick margins, and the wardrobe's pick pass.
#include "wardrobe/frontal_pick.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "render/pases.h"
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
  GLuint buffer[512];
  glSelectBuffer(512, buffer);
  glRenderMode(GL_SELECT);
  glInitNames();
  glPushName(static_cast<GLuint>(-1));

  const CamaraFrontal c =
      calcularCamaraFrontal(VistaFrontal::Interior, w, h, doc.altura, doc.armario.get(), w, h);
  const double t = doc.espesorBalda;
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  gluPickMatrix(x, doc.altoPlano - y, t, t, vista);
  // The drawing's own camera: a pick that squeezed the view by a board's thickness would
  // miss the top shelves by about that much.
  glOrtho(c.left, c.right, c.bottom, c.top, 1, 1000);
  gluLookAt(-c.sx, -c.sy, 1000, -c.sx, -c.sy, 0, 0, 1, 0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  doc.armario->drawFront(SelectPass, FrontViewCode);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  const int hits = glRenderMode(GL_RENDER);

  glLoadIdentity();
  glViewport(0, 0, vista[2], vista[3]);
  glOrtho(0, w, 0, h, 1, 1000);
  glMatrixMode(GL_MODELVIEW);

  if (hits > 0) {
    doc.resaltadoFrontal = static_cast<int>(buffer[3]);
    if (tagOn(Accion::HerramientasMover)) doc.movidoFrontal = doc.resaltadoFrontal;
  }
  host().repaintOGLP1();
  return hits;
}
