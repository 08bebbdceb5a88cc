// Walls in the top and 3-D views, their tape dimensions, the rubber band of the wall tool,
// and the distances from a selected cajeado to the walls.
#include <GL/gl.h>

#include "base/pases.h"
#include "document/pagina.h"
#include "draw/contexto_dibujo.h"
#include "draw/cotas_draw.h"
#include "draw/cubo_draw.h"
#include "draw/estado_ventana.h"
#include "draw/plano_draw.h"
#include "draw/view_host.h"
#include "gl/fuente2d.h"
#include "gl/recursos_gl.h"

namespace {

// Highlight colours shared by both wall drawings; `normal` is the colour of a plain wall.
void colorPared(const Pagina& doc, int i, float r, float g, float b) {
  // Wall i is picked under name i, so resaltadoPlano == i marks the last pick's hit: red, or green
  // when its end point puntos[i] is selected. Walls not hit are yellow when selected and take (r,
  // g, b) otherwise.
  const bool resaltada = i == doc.resaltadoPlano;
  if (doc.puntos[i].seleccionado) {
    resaltada ? glColor3f(0, 1, 0) : glColor3f(1, 1, 0);
  } else {
    resaltada ? glColor3f(1, 0, 0) : glColor3f(r, g, b);
  }
}

} // namespace

// Wall i runs from puntos[i-1] to puntos[i], so n points give walls 1 .. n-1 and fewer than two
// points give none; the select pass names each wall by its own i.
void dibujarParedes(const ContextoDibujo& c, int pasada) {
  const Pagina& doc = c.doc;
  for (int i = 1; i < doc.numPuntos(); ++i) {
    if (pasada == SelectPass) glLoadName(i);
    colorPared(doc, i, 0, 0, 0);
    if (c.host.tagOn(Accion::HerramientasCinta)) cotaPared(c, doc.puntos[i - 1], doc.puntos[i]);
    drawPlan(doc.paredDe(i));
  }
}

void dibujarParedes3D(const ContextoDibujo& c) {
  const Pagina& doc = c.doc;
  for (int i = 1; i < doc.numPuntos(); ++i) {
    colorPared(doc, i, 0.98f, 0.9f, 0.63f);
    drawPlan(doc.paredDe(i));
  }
}

// The dimension line stands d = posicionEscala units out along b's normal, and the label stands d
// + d/4 + 2 out from the wall's midpoint, so d = 40 puts the label 52 units out. Without a normal
// both lie on the wall; plan y becomes GL z.
void cotaPared(const ContextoDibujo& c, const MPunto& a, const MPunto& b) {
  const Punto m = b.normal.value_or(Punto());
  const int d = c.host.posicionEscala();
  const int e = d / 4 + 2;
  const int mx = trunca(a.x + d * m.x + (b.x - a.x) * 0.5 + e * m.x);
  const int mz = trunca(a.y + d * m.z + (b.y - a.y) * 0.5 + e * m.z);

  glPushMatrix();
  const double alfa = b.angulo;
  // The wall's angle shifts the raster point: up to 91 it moves 20 along the normal in x, below
  // 180 also 10 in z, and from 180 on only in z.
  if (alfa <= 91)
    glRasterPos3d(mx + 20 * m.x, 0, mz);
  else if (alfa < 180)
    glRasterPos3d(mx + 20 * m.x, 0, mz + 10 * m.z);
  else
    glRasterPos3d(mx, 0, mz + 10 * m.z);
  dibujarTexto2D(c.gl.fuente.get(), textoCotaPlano(b.longitud));
  glPopMatrix();

  // Two extension lines run from the wall's ends out to the offset, then one line joins their
  // tips.
  const double ax = a.x + d * m.x, az = a.y + d * m.z;
  const double bx = b.x + d * m.x, bz = b.y + d * m.z;
  glPushMatrix();
  glBegin(GL_LINE_STRIP);
  glVertex3d(a.x, 0, a.y);
  glVertex3d(ax, 0, az);
  glEnd();
  glBegin(GL_LINE_STRIP);
  glVertex3d(b.x, 0, b.y);
  glVertex3d(bx, 0, bz);
  glEnd();
  glBegin(GL_LINE_STRIP);
  glVertex3d(ax, 0, az);
  glVertex3d(bx, 0, bz);
  glEnd();
  glPopMatrix();
}

// The truncated mouse goes into puntoCursor and, while cursorEsActual holds, into puntoActual too,
// which gives a band of length 0. The stored angle, length and normal are the band's.
void dibujarGoma(const ContextoDibujo& c, const EstadoVentana& estado) {
  Pagina& doc = c.doc;
  doc.puntoCursor.x = trunca(estado.mouseX);
  doc.puntoCursor.y = trunca(estado.mouseY);
  if (doc.cursorEsActual) {
    doc.puntoActual.x = doc.puntoCursor.x;
    doc.puntoActual.y = doc.puntoCursor.y;
  }
  doc.anguloActual = static_cast<float>(angulo(doc.puntoActual, doc.puntoCursor));
  doc.longitudActual = static_cast<float>(distancia(doc.puntoActual, doc.puntoCursor));
  doc.normalActual = normalDe(doc.puntoActual, doc.puntoCursor);

  glPushMatrix();
  glColor3f(0, 0, 0.6f);
  glRasterPos3d(estado.mouseX + 20, 0, estado.mouseY + 50 * doc.escala);
  dibujarTexto2D(c.gl.smallFont[0].get(), "ang: " + numeroCota(doc.anguloActual, 2));
  glColor3f(0, 0, 0);
  glRasterPos3d(estado.mouseX + 20, 0, estado.mouseY + 35 * doc.escala);
  dibujarTexto2D(c.gl.smallFont[1].get(), numeroCota(doc.longitudActual, 2) + " cm");
  glPopMatrix();

  // This is the outline of a wall grosor thick on the normal's side. From a = (0, 0) to q = (100,
  // 0), with normal z 1 and grosor 10, the corners are (0, 0), (0, 10), (100, 10) and (100, 0).
  const Punto& n = doc.normalActual;
  const double g = doc.grosor;
  const MPunto& a = doc.puntoActual;
  const MPunto& q = doc.puntoCursor;
  glColor3f(1, 0, 0);
  glBegin(GL_LINE_LOOP);
  glVertex3d(a.x, 0, a.y);
  glVertex3d(a.x + g * n.x, 0, a.y + g * n.z);
  glVertex3d(q.x + g * n.x, 0, q.y + g * n.z);
  glVertex3d(q.x, 0, q.y);
  glEnd();
}

// Each probe runs from the middle of one side to the walls whose normal sign faces that side. A
// wall counts only when aLaIzquierda holds and the crossing passes seCortan, and each wall that
// counts gets its own distance under VerSuperior.
void cotasCajeado(const ContextoDibujo& c, int k, int cx, int cz) {
  const Pagina& doc = c.doc;
  if (k < 0 || k >= doc.numCajeados()) return;
  const Pilar& p = doc.cajeados[k];
  const double w = p.tamano.x, pr = p.tamano.z;
  const MPunto centro(cx, cz);
  struct Sonda {
    MPunto punto;
    double angulo;
    bool (*paraPared)(const Punto& m);
    bool real;
  };
  // With cx = 100 and w = 60, the left probe is at x 70 and the right probe at 130. The right and
  // far probes intersect in doubles.
  const Sonda sondas[4] = {
      {MPunto(trunca(cx - w / 2), cz), 90, [](const Punto& m) { return m.x < 0; }, false},
      {MPunto(cx, trunca(cz - pr / 2)), 0, [](const Punto& m) { return m.z < 0; }, false},
      {MPunto(trunca(cx + w / 2), cz), 270, [](const Punto& m) { return m.x >= 0; }, true},
      {MPunto(cx, trunca(cz + pr / 2)), 180, [](const Punto& m) { return m.z >= 0; }, true},
  };
  for (const Sonda& s : sondas) {
    for (int i = 1; i < doc.numPuntos(); ++i) {
      const MPunto& a = doc.puntos[i - 1];
      const MPunto& b = doc.puntos[i];
      const Punto m = b.normal.value_or(Punto());
      if (!s.paraPared(m)) continue;
      if (!aLaIzquierda(s.punto, a, b)) continue;
      const MPunto q =
          s.real ? interseccionReal({double(centro.x), double(centro.y)},
                                    {double(s.punto.x), double(s.punto.y)},
                                    {double(a.x), double(a.y)}, {double(b.x), double(b.y)})
                 : interseccion(centro, s.punto, a, b);
      if (!seCortan(q, s.punto, a, b)) continue;
      if (c.host.tagOn(Accion::VerSuperior)) {
        glPushMatrix();
        cotaPlano(c, s.punto.x, s.punto.y, distancia(q, s.punto), s.angulo);
        glPopMatrix();
      }
    }
  }
}
