// "Armario" builds against the selected wall and, without one, only tells the user: the
// doors and the order choices of the design stay.
#include <gtest/gtest.h>

#include "commands/comandos.h"
#include "room/pagina.h"
#include "tests/fake_host.h"
#include "wardrobe/armario.h"

namespace {

TEST(ComandosArmario, ArmarioWithoutASelectedWallTellsTheUserAndChangesNothing) {
  FakeHost host;
  Pagina doc;
  doc.reiniciar(host);
  for (auto [x, y] : {std::pair{0, 0}, {300, 0}, {300, 200}}) {
    MPunto p(x, y);
    doc.anadirPunto(p);
  }
  doc.puntos[1].seleccionado = true;
  crearArmario(doc, host);
  anadirPuerta(doc);
  anadirPuerta(doc);
  doc.madera = 4;
  doc.lNormal = 2;
  ASSERT_TRUE(host.messages.empty());

  for (int puntos : {3, 0}) {
    SCOPED_TRACE(puntos);
    if (puntos == 0) doc.puntos.clear();
    const Pagina antes = doc;
    crearArmario(doc, host);
    EXPECT_TRUE(doc == antes);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0],
              "Es necesario crear una pared  y seleccionarla, antes de crear un armario nuevo");
    host.messages.clear();
  }
}

} // namespace
