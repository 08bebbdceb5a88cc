// OpenGL drawing of boxes: the unit cube, the plan drawing, the front-view and 3-D drawings.
#include "draw/cubo_draw.h"

#include <GL/gl.h>

#include "base/pases.h"
#include "document/pagina.h"
#include "draw/caras_cubo.h"
#include "draw/contexto_dibujo.h"
#include "draw/view_host.h"
#include "gl/recorte.h"

namespace {

void vertice(const Punto& p) { glVertex3d(p.x, p.y, p.z); }
void vertice(const Punto& p, double dx, double dy, double dz) {
  glVertex3d(p.x + dx, p.y + dy, p.z + dz);
}

void emitirCara(const std::array<Punto, 8>& c, const CaraCubo& cara) {
  glNormal3f(cara.nx, cara.ny, cara.nz);
  glBegin(GL_QUADS);
  for (int i : cara.v)
    vertice(c[i]);
  glEnd();
}

// The two arrowheads of a pull-out shelf, a little in front of the front face.
void puntasExtraible(const std::array<Punto, 8>& c, GLenum primitiva) {
  const double z = 0.02;
  glBegin(primitiva);
  vertice(c[5], -0.9, 0.5, z);
  vertice(c[4], 0, -2, z);
  vertice(c[7], 0, 2, z);
  if (primitiva != GL_TRIANGLES) {
    glEnd();
    glBegin(primitiva);
  }
  vertice(c[5], 0, -2, z);
  vertice(c[4], 0.9, 0.5, z);
  vertice(c[6], 0, 2, z);
  glEnd();
}

// The box drawUnitBox draws in: the corners, and the arrowheads of a pull-out shelf and the
// cross of a selected box in front of them.
void extension(const Cubo& b, Punto& minimo, Punto& maximo) {
  cajaDe(b.corners, minimo, maximo);
  if (b.shelfType == Cubo::ShelfPullOut) {
    minimo = {minimo.x - 0.9, minimo.y - 2, minimo.z};
    maximo = {maximo.x + 0.9, maximo.y + 2, maximo.z};
  }
  maximo.z += 0.05;
}

void colocar(const Cubo& b) {
  glTranslated(b.position.x, b.position.y, b.position.z);
  glRotated(b.rotation.y, 0, 1, 0);
  glScaled(b.size.x, b.size.y, b.size.z);
}

} // namespace

void drawUnitBox(const Cubo& box, bool visible) {
  const std::array<Punto, 8>& corners = box.corners;
  const bool conFrente = box.shelfType == Cubo::ShelfPlain || box.shelfType == Cubo::ShelfPullOut;
  if (visible) {
    for (int f = 0; f < kCaraFrontal; ++f)
      emitirCara(corners, kCarasCubo[f]);
    if (conFrente) emitirCara(corners, kCarasCubo[kCaraFrontal]);
  } else {
    // A box left out still leaves the normal and the colour it would have left.
    const CaraCubo& ultima = kCarasCubo[conFrente ? kCaraFrontal : kCaraFrontal - 1];
    glNormal3f(ultima.nx, ultima.ny, ultima.nz);
  }
  if (box.shelfType == Cubo::ShelfPullOut) {
    if (visible) puntasExtraible(corners, GL_TRIANGLES);
    glColor3f(0, 0, 0);
    if (visible) puntasExtraible(corners, GL_LINE_LOOP);
  }

  if (box.selected) {
    glColor3f(1, 0, 0);
    if (!visible) return;
    glPushMatrix();
    glTranslatef(0, 0, 0.05f);
    glBegin(GL_LINES);
    vertice(corners[5]);
    vertice(corners[7]);
    vertice(corners[4]);
    vertice(corners[6]);
    glEnd();
    glBegin(GL_LINE_LOOP);
    vertice(corners[5]);
    vertice(corners[4]);
    vertice(corners[7]);
    vertice(corners[6]);
    glEnd();
    glPopMatrix();
  }
}

void drawPlan(const Cubo& box) {
  glPushMatrix();
  colocar(box);
  glTranslatef(-0.5f, 0.5f, -0.5f);
  drawUnitBox(box);
  glPopMatrix();
}

void drawBoxPicked(ContextoDibujo& c, Cubo& box, int mode) {
  const Cubo::Pick pick = box.anotarPick(c.doc, mode, c.host.printPage());
  glColor4f(pick.color.r, pick.color.g, pick.color.b, pick.color.a);
  if (mode == SelectPass) glLoadName(static_cast<GLuint>(pick.k));

  // A board being dragged shows three times thicker and a little longer, about its centre.
  const bool agrandado = c.doc.movidoFrontal == pick.k &&
                         (box.kind == Cubo::KindShelf || box.kind == Cubo::KindDivision);
  AspectoParte aspecto;
  if (c.recorte) {
    aspecto = {{},
               {pick.color.r, pick.color.g, pick.color.b, pick.color.a},
               pick.k,
               mode,
               box.shelfType,
               box.selected,
               agrandado};
    if (c.recorte->previstoFuera(aspecto)) {
      drawUnitBox(box, false);
      return;
    }
  }
  glPushMatrix();
  colocar(box);
  glTranslatef(0.5f, 0.5f, 0.5f);
  if (agrandado) {
    if (box.kind == Cubo::KindShelf)
      glScalef(1.05f, 3, 1);
    else
      glScalef(3, 1.05f, 1);
  }
  bool visible = true;
  if (c.recorte) {
    Punto minimo, maximo;
    extension(box, minimo, maximo);
    visible = c.recorte->dibujar(minimo, maximo, aspecto);
  }
  drawUnitBox(box, visible);
  glPopMatrix();
}

void drawBoxSolid(const Cubo& box, int mode) {
  glPushMatrix();
  if (mode == OutlinePass)
    glColor4f(0, 0, 0, 1);
  else if (box.kind == Cubo::KindCompartmentBox)
    glColor4f(0.85f, 0.85f, 0.85f, 1);
  else
    glColor4f(0.69f, 0.41f, 0.22f, 1);
  colocar(box);
  glTranslatef(0.5f, 0.5f, 0.5f);
  drawUnitBox(box);
  glPopMatrix();
}
