// Cajeados in every view and pass, and the rubber rectangle of the cajeado tool.
#include "draw/pilar_draw.h"

#include <GL/gl.h>

#include <algorithm>

#include "base/pases.h"
#include "document/pagina.h"
#include "draw/contexto_dibujo.h"
#include "draw/cotas_draw.h"
#include "draw/estado_ventana.h"
#include "draw/plano_draw.h"
#include "draw/view_host.h"
#include "wardrobe/armario.h"

// Moves by (dx, 0, dz), then to the cajeado's position, turns by its own angle and then by giro,
// and scales. The last shift lifts the box by half its scaled height, 125 for a height of 250.
void dibujarPilar(const Pilar& p, double giro, double dx, double dz) {
  const std::array<Punto, 8>& esquinas = p.esquinas;
  static const int caras[6][4] = {{0, 1, 2, 3}, {1, 5, 6, 2}, {4, 0, 3, 7},
                                  {4, 5, 1, 0}, {3, 2, 6, 7}, {5, 4, 7, 6}};
  static const float normales[6][3] = {{0, 0, -1}, {1, 0, 0}, {-1, 0, 0},
                                       {0, -1, 0}, {0, 1, 0}, {0, 0, 1}};
  glPushMatrix();
  glTranslated(dx, 0, dz);
  glTranslated(p.posicion.x, p.posicion.y, p.posicion.z);
  glRotated(p.rotacion.y, 0, 1, 0);
  glRotated(giro, 0, 1, 0);
  glScaled(p.tamano.x, p.tamano.y, p.tamano.z);
  glTranslatef(0, 0.5f, 0);
  for (int f = 0; f < 6; ++f) {
    glBegin(GL_QUADS);
    glNormal3fv(normales[f]);
    for (int c : caras[f])
      glVertex3d(esquinas[c].x, esquinas[c].y, esquinas[c].z);
    glEnd();
  }
  glPopMatrix();
}

namespace {

// The outline pass draws edges 2 wide, culls front faces and passes at equal depth, so lines over
// filled faces still show. Other passes keep the current state.
void prepararPasada(int pasada) {
  if (pasada == SolidPass) {
    glDepthFunc(GL_LESS);
    glCullFace(GL_BACK);
    glLineWidth(1);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  } else if (pasada == OutlinePass) {
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glCullFace(GL_FRONT);
    glDepthFunc(GL_LEQUAL);
    glLineWidth(2);
  }
}

// The height of a raised base, beside the wardrobe's front edge in the front view.
void cotaBase(const ContextoDibujo& c, const Pilar& p, const Armario& a, int dx) {
  // Depth test and culling are off so the dimension shows over the boxes. It stands m/2 before the
  // centre in x, with m the smaller side.
  glPushMatrix();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  const double m = std::min(p.tamano.x, p.tamano.z);
  cotaAltura(c, a.position.x, p.posicion.x - m / 2 + dx, p.posicion.y, a.size.z, a.leftSide.size.x);
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glPopMatrix();
}

} // namespace

void dibujarCajeados(const ContextoDibujo& c, TipoPanel panel, int pasada, int vista) {
  const Pagina& doc = c.doc;
  prepararPasada(pasada);
  for (int k = 0; k < doc.numCajeados(); ++k) {
    const Pilar& p = doc.cajeados[k];
    // Cajeado names follow the walls' names: with 5 points the walls are 1 .. 4 and cajeado 0 is
    // 5, so one pick tells them apart.
    const int n = doc.numPuntos() + k;
    if (pasada == SelectPass) glLoadName(n);

    if (n == doc.resaltadoPlano)
      glColor3f(1, 0, 0);
    else if (pasada == OutlinePass)
      glColor3f(0, 0, 0);
    else
      glColor4f(0.68f, 0.6f, 0.33f, 1);

    // Unless VerSuperior is on, the solid pass turns the cajeado a translucent blue when printPage
    // is below 4.
    if (!c.host.tagOn(Accion::VerSuperior) && pasada == SolidPass && c.host.printPage() < 4) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_SRC_ALPHA);
      glColor4f(0, 0.5f, 1, 0.5f);
    }

    // A selected cajeado on the main panel gets its distances to the walls, and green or yellow
    // then replaces the colour chosen above.
    if (p.seleccionado && panel == TipoPanel::Principal) {
      cotasCajeado(c, k, trunca(p.posicion.x), trunca(p.posicion.z));
      n == doc.resaltadoPlano ? glColor3f(0, 1, 0) : glColor3f(1, 1, 0);
    }

    // Only the top view with a wardrobe moves and turns the box with the wardrobe, and adds the
    // base height beside it outside the outline pass.
    if (!doc.armario || vista != TopViewCode) {
      dibujarPilar(p, 0, 0, 0);
      continue;
    }
    const Armario& a = *doc.armario;
    const OffsetArmario o = offsetEnArmario(p, a);
    dibujarPilar(p, a.rotation.y, o.dx, o.dz);
    if (pasada != OutlinePass) cotaBase(c, p, a, o.dx);
  }
  // This puts the outline state back to the solid one, so later drawing fills again.
  if (pasada == OutlinePass) {
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glCullFace(GL_BACK);
    glDepthFunc(GL_LESS);
    glLineWidth(1);
  }
  glDisable(GL_BLEND);
}

void dibujarRectanguloCajeado(const ContextoDibujo& c, const EstadoVentana& estado) {
  Pagina& doc = c.doc;
  // Nothing is drawn until the first corner is set. The size q - e turns negative when the mouse
  // is dragged toward lower x or y.
  if (!doc.esquina1) return;
  const MPunto& e = *doc.esquina1;
  MPunto& q = doc.puntoCursor;
  q.x = trunca(estado.mouseX);
  q.y = trunca(estado.mouseY);
  glColor3f(1, 0, 0);
  glBegin(GL_LINE_LOOP);
  glVertex3d(e.x, 0, e.y);
  glVertex3d(q.x, 0, e.y);
  glVertex3d(q.x, 0, q.y);
  glVertex3d(e.x, 0, q.y);
  glEnd();
  glColor3f(0, 0, 0);
  glPushMatrix();
  cotasRectangulo(c, e, MPunto(q.x - e.x, q.y - e.y), 0);
  glPopMatrix();
}
