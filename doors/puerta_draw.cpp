// Door drawing: frame and panels in the doors view and in 3-D, the row of doors of the
// doors view and its dimensions.
#include "doors/puerta_draw.h"

#include <GL/gl.h>

#include "doors/cubop_draw.h"
#include "render/contexto_dibujo.h"
#include "render/pases.h"
#include "room/cotas_draw.h"
#include "room/pagina.h"
#include "wardrobe/armario.h"

void drawDoor(ContextoDibujo& c, Puerta& puerta, int mode) {
  glPushMatrix();
  glTranslated(puerta.position.x, puerta.position.y, puerta.position.z);
  if (mode != SkipPass) {
    for (BaldaPuerta* p : {puerta.leftStile.get(), puerta.rightStile.get(), puerta.bottomRail.get(),
                           puerta.topRail.get()})
      if (p) drawBoxPicked(c, *p, mode);
    if (puerta.rootPanel) drawPanels(c, *puerta.rootPanel, mode);
  }
  glPopMatrix();
}

void drawDoor3D(const ContextoDibujo& c, const Puerta& puerta, int mode) {
  glPushMatrix();
  glTranslated(puerta.position.x, puerta.position.y, puerta.position.z);
  if (mode != SkipPass) {
    for (const BaldaPuerta* p : {puerta.leftStile.get(), puerta.rightStile.get(),
                                 puerta.bottomRail.get(), puerta.topRail.get()})
      if (p) drawBoxSolid(*p, mode);
    if (puerta.rootPanel) drawPanels3D(c, *puerta.rootPanel, mode);
  }
  glPopMatrix();
}

namespace {

// Where the doors view puts the row: the wardrobe's x and z, shifted so that the 5-unit
// spacing of the doors stays centred.
void colocarFila(const Pagina& doc) {
  const int n = static_cast<int>(doc.puertas.size());
  if (doc.armario) glTranslated(doc.armario->position.x, 0, doc.armario->position.z);
  glTranslated(-(n - 1) * 2.5, 0, 0);
}

} // namespace

namespace {

// Runs `dibujar` for door i in the doors-view layout, each door 5 units right of its place.
template <typename F> void enFila(Pagina& doc, F dibujar) {
  const int n = static_cast<int>(doc.puertas.size());
  if (n == 0) return;
  glPushMatrix();
  colocarFila(doc);
  for (int i = 0; i < n; ++i) {
    glPushMatrix();
    glTranslated(i * 5.0, 0, 0);
    dibujar(i);
    glPopMatrix();
  }
  glPopMatrix();
}

} // namespace

void drawDoorsRow(ContextoDibujo& c, int mode) {
  Pagina& doc = c.doc;
  doc.contadorPuertas = -1;
  enFila(doc, [&](int i) { drawDoor(c, doc.puertas[i], mode); });
}

void drawDoorsRowOutline(ContextoDibujo& c) {
  Pagina& doc = c.doc;
  enFila(doc, [&](int i) {
    glLineWidth(i == doc.puertaSeleccionada ? 3 : 1);
    drawDoor(c, doc.puertas[i], OutlinePass);
  });
}

void drawDoorDimensions(ContextoDibujo& c) {
  Pagina& doc = c.doc;
  enFila(doc, [&](int i) {
    const Puerta& p = doc.puertas[i];
    glTranslated(p.position.x, p.position.y, p.position.z);
    // In front of the door, just below its bottom edge.
    glPushMatrix();
    cotaAncho(c, 0, 0, p.size.x, p.size.z + 1);
    glPopMatrix();
    if (i == 0) {
      glPushMatrix();
      cotaAlturaTotal(c, 0, 0, p.size.y, 0);
      glPopMatrix();
    }
  });
}
