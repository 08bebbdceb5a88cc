// The bare baseline's drawing and picking: one glBegin per box, no matrix around it.
#include "bench/desnudo.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>

namespace {

void camara(const std::vector<CajaDesnuda>& cajas, int w, int h) {
  // An empty list frames the unit square. Otherwise the extremes start far out so the first box
  // replaces them.
  float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
  if (!cajas.empty()) {
    x0 = y0 = 1e9f;
    x1 = y1 = -1e9f;
  }
  for (const CajaDesnuda& c : cajas) {
    x0 = std::min(x0, c.x0);
    y0 = std::min(y0, c.y0);
    x1 = std::max(x1, c.x1);
    y1 = std::max(y1, c.y1);
  }
  // The boxes fill the view with a margin, in the proportions of the window.
  const double aspecto = static_cast<double>(w) / h;
  // A 10-unit margin on every side, then widening to the window's proportions. For example, boxes
  // spanning 0..400 × 0..200 in a 1000×500 view give 420×220. Since 420/220 < 2, the width becomes
  // 440.
  double ancho = (x1 - x0) + 20, alto = (y1 - y0) + 20;
  if (ancho / alto < aspecto)
    ancho = alto * aspecto;
  else
    alto = ancho / aspecto;
  const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  // Multiplies onto the current matrix, so the caller must have the projection matrix current and
  // loaded.
  glOrtho(cx - ancho / 2, cx + ancho / 2, cy - alto / 2, cy + alto / 2, -1000, 1000);
}

void cajas(const std::vector<CajaDesnuda>& lista, bool nombres) {
  GLuint nombre = 0;
  for (const CajaDesnuda& c : lista) {
    // Names run from 0 in list order, so a picked name is an index into the list.
    if (nombres) glLoadName(nombre++);
    glColor3f(c.r, c.g, c.b);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glVertex3f(c.x0, c.y0, c.z1);
    glVertex3f(c.x0, c.y1, c.z1);
    glVertex3f(c.x1, c.y1, c.z1);
    glVertex3f(c.x1, c.y0, c.z1);
    glNormal3f(0, 0, -1);
    glVertex3f(c.x0, c.y0, c.z0);
    glVertex3f(c.x1, c.y0, c.z0);
    glVertex3f(c.x1, c.y1, c.z0);
    glVertex3f(c.x0, c.y1, c.z0);
    glNormal3f(-1, 0, 0);
    glVertex3f(c.x0, c.y0, c.z0);
    glVertex3f(c.x0, c.y1, c.z0);
    glVertex3f(c.x0, c.y1, c.z1);
    glVertex3f(c.x0, c.y0, c.z1);
    glNormal3f(1, 0, 0);
    glVertex3f(c.x1, c.y0, c.z0);
    glVertex3f(c.x1, c.y0, c.z1);
    glVertex3f(c.x1, c.y1, c.z1);
    glVertex3f(c.x1, c.y1, c.z0);
    glNormal3f(0, 1, 0);
    glVertex3f(c.x0, c.y1, c.z0);
    glVertex3f(c.x1, c.y1, c.z0);
    glVertex3f(c.x1, c.y1, c.z1);
    glVertex3f(c.x0, c.y1, c.z1);
    glNormal3f(0, -1, 0);
    glVertex3f(c.x0, c.y0, c.z0);
    glVertex3f(c.x0, c.y0, c.z1);
    glVertex3f(c.x1, c.y0, c.z1);
    glVertex3f(c.x1, c.y0, c.z0);
    glEnd();
  }
}

} // namespace

void dibujarDesnudo(const std::vector<CajaDesnuda>& lista, int w, int h) {
  glViewport(0, 0, w, h);
  glClearColor(1, 1, 0.8f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  camara(lista, w, h);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  cajas(lista, false);
  glDisable(GL_DEPTH_TEST);
}

int pickDesnudo(const std::vector<CajaDesnuda>& lista, int x, int y, int w, int h) {
  GLuint buffer[512];
  glSelectBuffer(512, buffer);
  glRenderMode(GL_SELECT);
  glInitNames();
  glPushName(0);
  GLint vista[4] = {0, 0, w, h};
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // gluPickMatrix counts y from the bottom, so it is flipped from the top-down pixel given.
  gluPickMatrix(x, h - y, 2, 2, vista);
  camara(lista, w, h);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  cajas(lista, true);
  // Leaving select mode returns the hit count, which is negative if the buffer overflowed. The
  // first record holds the name count, two depths, then the names, so buffer[3] is the first name.
  const int hits = glRenderMode(GL_RENDER);
  return hits > 0 && buffer[0] > 0 ? static_cast<int>(buffer[3]) : -1;
}
