// The names of compartments and boards that every text of the program gives: columns from the
// divisions, numbered from the left, and the place in a column from its shelves.
#include "tests/model/armario_fixture.h"
#include "wardrobe/nombres_huecos.h"

namespace {

using NombresHuecosTest = ArmarioFixture;

// Three columns: the first split by two shelves, the third by one with its upper part divided
// in two, so that it holds columns of its own.
TEST_F(NombresHuecosTest, ColumnsFromTheLeftAndPlacesFromTheShelves) {
  dividir(*raiz, 3);
  Hueco& primera = *raiz->first;
  Hueco& segunda = *raiz->second->first;
  Hueco& tercera = *raiz->second->second;
  baldas(primera, 3);
  baldas(tercera);
  dividir(*tercera.second);
  const NombresHuecos n(*raiz);

  struct Caso {
    const Hueco* hueco;
    const char* nombre;
  } casos[] = {
      {primera.first.get(), "hueco 1 (abajo)"},
      {primera.second->first.get(), "hueco 1 (entre las baldas 1 y 2)"},
      {primera.second->second.get(), "hueco 1 (arriba)"},
      {&segunda, "hueco 2"},
      {tercera.first.get(), "hueco 3 (abajo)"},
      {tercera.second->first.get(), "hueco 3.1"},
      {tercera.second->second.get(), "hueco 3.2"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(n.hueco(*c.hueco), c.nombre);

  EXPECT_EQ(n.tablero(*raiz), "división 1");
  EXPECT_EQ(n.tablero(*raiz->second), "división 2");
  EXPECT_EQ(n.tablero(primera), "balda 1 del hueco 1");
  EXPECT_EQ(n.tablero(*primera.second), "balda 2 del hueco 1");
  EXPECT_EQ(n.tablero(tercera), "balda 1 del hueco 3");
  EXPECT_EQ(n.tablero(*tercera.second), "división 1 del hueco 3");
  EXPECT_EQ(n.tablero(segunda), "") << "a leaf has no board";
  EXPECT_EQ(n.columna(*tercera.second->second), "3.2");
}

// An interior that no division cuts is one column with no number.
TEST_F(NombresHuecosTest, InteriorWithoutDivisionsNamesOnlyThePlace) {
  EXPECT_EQ(NombresHuecos(*raiz).hueco(*raiz), "hueco");
  baldas(*raiz, 3);
  raiz->second->board->shelfType = Cubo::ShelfPullOut;
  const NombresHuecos n(*raiz);
  EXPECT_EQ(n.hueco(*raiz->first), "hueco de abajo");
  EXPECT_EQ(n.hueco(*raiz->second->first), "hueco entre las baldas 1 y 2");
  EXPECT_EQ(n.hueco(*raiz->second->second), "hueco de arriba");
  EXPECT_EQ(n.tablero(*raiz), "balda 1");
  EXPECT_EQ(n.tablero(*raiz->second), "balda extraíble 2");
}

} // namespace
