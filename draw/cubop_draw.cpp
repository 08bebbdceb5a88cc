// OpenGL drawing of door boxes in the doors view and in the 3-D view.
#include "draw/cubop_draw.h"

#include <GL/gl.h>

#include "base/pases.h"
#include "document/pagina.h"
#include "draw/caras_cubo.h"
#include "draw/contexto_dibujo.h"
#include "draw/cotas_draw.h"
#include "draw/view_host.h"

namespace {

void vertice(const Punto& p) { glVertex3d(p.x, p.y, p.z); }
void vertice(const Punto& p, double fx, double fy, double fz) {
  glVertex3d(p.x * fx, p.y * fy, p.z * fz);
}

void colocar(const CuboP& b) {
  glTranslated(b.position.x, b.position.y, b.position.z);
  glRotated(b.rotation.y, 0, 1, 0);
  glScaled(b.size.x, b.size.y, b.size.z);
  glTranslated(0.5, 0.5, 0.5);
}

void color(const ColorPuerta& c) { glColor4f(c.r, c.g, c.b, c.a); }

// The red cross and outline over the front of a selected box, in the unit frame.
void cruzSeleccion(const CuboP& b) {
  const auto& c = b.corners;
  glPushMatrix();
  glTranslated(0, 0, 0.25);
  glColor3f(1, 0, 0);
  glBegin(GL_LINES);
  vertice(c[5], 0.99, 0.99, 0.99);
  vertice(c[7], 0.99, 0.99, 0.99);
  vertice(c[4], 0.99, 0.9, 0.99);
  vertice(c[6], 0.99, 0.9, 0.99);
  glEnd();
  glBegin(GL_LINE_LOOP);
  for (int i : {5, 4, 7, 6})
    vertice(c[i], 0.99, 0.99, 0.99);
  glEnd();
  glPopMatrix();
}

} // namespace

void drawUnitBoxDoorsView(const CuboP& box) {
  for (const CaraCubo& cara : kCarasCubo) {
    glNormal3f(cara.nx, cara.ny, cara.nz);
    glBegin(GL_POLYGON);
    for (int i : cara.v) {
      glTexCoord2d(box.corners[i].u, box.corners[i].v);
      vertice(box.corners[i]);
    }
    glEnd();
  }
}

void drawUnitBox3D(const CuboP& box) {
  // The finish once across the front, in the same directions as in the doors view.
  static constexpr double kTex[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  glBegin(GL_QUADS);
  for (int f = 0; f < 6; ++f) {
    const CaraCubo& cara = kCarasCubo[f];
    glNormal3f(cara.nx, cara.ny, cara.nz);
    for (int j = 0; j < 4; ++j) {
      if (f == kCaraFrontal)
        glTexCoord2d(kTex[j][0], kTex[j][1]);
      else
        glTexCoord2d(0, 0);
      vertice(box.corners[cara.v[j]]);
    }
  }
  glEnd();
}

void drawBoxPicked(ContextoDibujo& c, BaldaPuerta& box, int mode) {
  glPushMatrix();
  const PickPuerta pick = registerDoorPick(c.doc, box, mode);
  color(pick.color);
  if (mode == DoorPickPass) glLoadName(static_cast<GLuint>(pick.k));

  colocar(box);
  drawUnitBoxDoorsView(box);
  // The finish belongs to the front face only: the cross and the dimensions keep their colour.
  glDisable(GL_TEXTURE_2D);
  if (box.selected) cruzSeleccion(box);
  glPopMatrix();

  if (box.kind == CuboP::KindPanelBox && c.host.tagOn(Accion::HerramientasCinta) &&
      mode == SolidPass) {
    glPushMatrix();
    if (box.size.x < 0 || box.size.y < 0)
      glColor3f(1, 0, 0);
    else
      glColor3f(0.1f, 0.1f, 0.1f);
    cotasCaja(c, box.position, box.size);
    glPopMatrix();
  }
}

void drawBoxSolid(const CuboP& box, int mode) {
  glPushMatrix();
  if (mode == OutlinePass)
    color(kColorNegro);
  else if (box.kind == CuboP::KindPanelBox)
    color(kColorPanel3D);
  else
    color(kColorMarco);
  colocar(box);
  drawUnitBox3D(box);
  glPopMatrix();
}
