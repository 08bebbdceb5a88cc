// The wardrobe commands driven through the real window: "Armario" on a selected wall, then
// in the front view clicks on compartments and boards with "Division", "Balda", "Tipo" and
// "Borrar".
#include "tests/gui/frontal_fixture.h"

namespace {

using ArmarioComandosTest = FrontalVentanaTest;

TEST_F(ArmarioComandosTest, ArmarioNeedsAWallAndBuildsOnTheSelectedOne) {
  pulsar("MuebleBoton");
  EXPECT_FALSE(pagina->armario); // no wall selected: nothing built
  pagina->puntos[1].seleccionado = true;
  pulsar("MuebleBoton");
  ASSERT_TRUE(pagina->armario);
  EXPECT_EQ(pagina->armario->size, Punto(300, 250, 64));
  EXPECT_EQ(pagina->armario->position, Punto(100, 0, 100));
  EXPECT_FALSE(pagina->puntos[1].seleccionado);
  EXPECT_EQ(pagina->resaltadoPlano, -1);
}

TEST_F(ArmarioComandosTest, FrontViewClicksDivideShelveRetypeAndDelete) {
  pagina->puntos[1].seleccionado = true;
  pulsar("MuebleBoton");
  pulsar("FrontalBoton");
  pulsar("SeleccionarBoton");

  clic(150, 120); // the root compartment
  ASSERT_NE(pagina->seleccionFrontal, -1);
  pulsar("DivisionBoton");
  pulsar("DivisionBoton");
  ASSERT_FALSE(raiz().isLeaf());
  // Three parts: a left one, then the right part split again.
  ASSERT_FALSE(raiz().second->isLeaf());
  const double w = (296 - 2 * 2) / 3.0;
  EXPECT_NEAR(raiz().first->size.x, w, 1e-9);
  EXPECT_NEAR(raiz().second->first->size.x, w, 1e-9);

  // The middle part, three shelves.
  const double medio = 2 + w + 2 + w / 2;
  clic(medio, 120);
  for (int i = 0; i < 3; ++i)
    pulsar("BaldaBoton");
  Hueco& centro = *raiz().second->first;
  ASSERT_FALSE(centro.isLeaf());
  EXPECT_EQ(centro.board->kind, 0);

  // The lowest shelf: select it and make it a pull-out shelf.
  const double y = centro.board->position.y + 1;
  clic(medio, y);
  EXPECT_TRUE(centro.board->selected);
  form->HerramientasC_TipoExecute();
  EXPECT_EQ(centro.board->shelfType, 15);

  // The first division goes with everything beside it.
  clic(2 + w + 1, 120);
  ASSERT_TRUE(raiz().board->selected);
  pulsar("BorrarBoton");
  EXPECT_TRUE(raiz().isLeaf());
}

TEST_F(ArmarioComandosTest, AClickOnAHighShelfPicksThatShelf) {
  pagina->puntos[1].seleccionado = true;
  pulsar("MuebleBoton");
  pulsar("FrontalBoton");
  pulsar("SeleccionarBoton");
  clic(150, 120);
  pagina->numBalda = 9; // the next "Balda" asks for ten parts
  pulsar("BaldaBoton");
  // Nine shelves 22 cm apart: the highest lies at y 220 to 222.
  const Hueco* h = &raiz();
  for (int i = 0; i < 8; ++i)
    h = h->second.get();
  ASSERT_NE(h->board, nullptr);
  ASSERT_NEAR(h->board->position.y, 220, 1e-9);
  clic(150, 221);
  EXPECT_TRUE(h->board->selected);
}

} // namespace
