// Door drawing: frame and panels in the doors view and in 3-D, the row of doors of the
// doors view and its dimensions.
#include "draw/puerta_draw.h"

#include <GL/gl.h>

#include "base/pases.h"
#include "document/pagina.h"
#include "draw/contexto_dibujo.h"
#include "draw/cotas_draw.h"
#include "draw/cubop_draw.h"
#include "gl/fuente2d.h"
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

// Where the doors view puts door i: at the wardrobe's x and z, each door 5 units right of
// its place, the row shifted left so that the spacing stays centred.
double xEnFila(const Pagina& doc, int i) {
  const int n = static_cast<int>(doc.puertas.size());
  return (doc.armario ? doc.armario->position.x : 0) - (n - 1) * 2.5 + i * 5.0;
}

// Runs `dibujar` for door i in the doors-view layout.
template <typename F> void enFila(Pagina& doc, F dibujar) {
  const int n = static_cast<int>(doc.puertas.size());
  if (n == 0) return;
  const double z = doc.armario ? doc.armario->position.z : 0;
  for (int i = 0; i < n; ++i) {
    glPushMatrix();
    glTranslated(xEnFila(doc, i), 0, z);
    dibujar(i);
    glPopMatrix();
  }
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

std::vector<MarcaVista> marcasFilaPuertas(const Pagina& doc, const Fuente2D* fuente,
                                          bool conCotas) {
  std::vector<MarcaVista> marcas;
  const double alto = fuente ? fuente->ascent : 0, bajo = fuente ? fuente->descent : 0;
  auto ancho = [&](const std::string& texto) {
    return static_cast<double>(anchoTexto2D(fuente, texto));
  };
  const int n = static_cast<int>(doc.puertas.size());
  for (int i = 0; i < n; ++i) {
    const Puerta& p = doc.puertas[i];
    const double x = xEnFila(doc, i) + p.position.x, y = p.position.y;
    // The outline of a door is a line a pixel wide over its corners.
    marcas.push_back({x, y, 1, 0, 1, 0});
    marcas.push_back({x + p.size.x, y + p.size.y, 0, 1, 0, 1});
    if (!conCotas) continue;
    // The width label hangs 2 pixels below its point, the height label ends 3 pixels short
    // of its own; the decimal comma reaches below the line.
    const Punto a = etiquetaCotaAncho(0, p.size.x, 0);
    marcas.push_back({x + a.x, y + a.y, 0, ancho(textoCotaAncho(p.size.x)), 2 + alto + bajo, 0});
    if (i == 0) {
      const Punto h = etiquetaCotaAlturaTotal(0, p.size.y);
      marcas.push_back({x + h.x, y + h.y, ancho(textoCotaAltura(p.size.y)) + 3, 0, bajo, alto});
    }
  }
  return marcas;
}
