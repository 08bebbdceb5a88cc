// The doors view on a shown panel: a wardrobe, its doors, the real textures, and where
// door points land on screen.
#pragma once

#include <GL/gl.h>

#include <string>

#include "draw/puerta_draw.h"
#include "gl/texturas.h"
#include "tests/gui/vistas_fixture.h"
#include "tests/pixel_frontal.h"

class PuertasVistaTest : public VistasTest {
protected:
  void SetUp() override {
    VistasTest::SetUp();
    panel_.makeCurrent();
    TablasTexturas& texturas = vistas_->recursos().texturas;
    cargarTexturas(texturas, TipoPanel::Principal, QUARVEL_BUILD_DIR);
    cargarColores(texturas, TipoPanel::Principal, QUARVEL_BUILD_DIR);
    panel_.doneCurrent();
    host_.setTag(Accion::HerramientasSeleccionar, 1);
    host_.setTag(Accion::HerramientasCinta, 0);
    host_.vista(Accion::VerPuertas);
  }
  // A wardrobe of W x H x D at (x, 0, z) with n fresh doors.
  void armarioConPuertas(double ancho, double alto, double fondo, int n, double x = 0,
                         double z = 0) {
    doc_.armario = std::make_unique<Armario>();
    doc_.armario->size = Punto(ancho, alto, fondo);
    doc_.armario->position = Punto(x, 0, z);
    doc_.armario->rotation = Punto(0, 0, 0);
    doc_.numPuertas = n;
    layDoors(doc_, n);
  }

  // World x of a point at local x of door i as the doors view lays the row out.
  double xMundo(int i, double xLocal) const {
    const int n = static_cast<int>(doc_.puertas.size());
    return doc_.armario->position.x - (n - 1) * 2.5 + i * 5 + doc_.puertas[i].position.x + xLocal;
  }
  double yMundo(int i, double yLocal) const { return doc_.puertas[i].position.y + yLocal; }

  // Window pixel (top-left origin) of a point of door i, in door coordinates.
  QPoint pixelPuerta(int i, double xLocal, double yLocal) const {
    const CamaraFrontal c = vistas_->camaraFrontal(VistaFrontal::Puertas, W, H);
    return aPixel(c, xMundo(i, xLocal), yMundo(i, yLocal), W, H);
  }
  // Centre of a panel (leaf) of door i.
  QPoint centro(int i, const HuecoP& p) const {
    return pixelPuerta(i, p.position.x + p.size.x / 2, p.position.y + p.size.y / 2);
  }
};
