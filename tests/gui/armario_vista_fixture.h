// The default wardrobe of a 300 cm wall (root 296 x 239 at (2, 6, 2)) in the front view of a
// shown panel, with the select tool on and the real accessory models.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "commands/comandos.h"
#include "tests/gui/vistas_fixture.h"
#include "tests/pixel_frontal.h"
#include "wardrobe/armario.h"
#include "wardrobe/biblioteca.h"

class ArmarioVistaTest : public VistasTest {
protected:
  void SetUp() override {
    VistasTest::SetUp();
    cargarBibliotecaAccesorios(estado_.accessoryModels, QUARVEL_BUILD_DIR);
    doc_.armario = std::make_unique<Armario>(doc_, 300, 250, 64, 2, 8);
    host_.vista(Accion::VerFrontal);
    host_.setTag(Accion::HerramientasSeleccionar, 1); // keeps the hover through a paint
  }

  Hueco& raiz() { return *doc_.armario->rootCompartment; }

  // Window pixel of a point of the wardrobe's frame (x along it, y up) in the front view.
  QPoint pixel(double x, double y) {
    return aPixel(vistas_->camaraFrontal(VistaFrontal::Interior, W, H), x, y, W, H);
  }

  // Library model `modelo` at the bottom of leaf h: the accessory button with h selected, as a
  // click on h leaves it.
  void insertar(Hueco& h, int modelo) {
    const size_t antes = h.instances.size();
    h.selected = true;
    doc_.seleccionFrontal = 4;
    insertarAccesorio(doc_, host_, estado_.accessoryModels, modelo);
    doc_.seleccionFrontal = -1;
    ASSERT_EQ(h.instances.size(), antes + 1) << "the accessory must fit";
  }
};
