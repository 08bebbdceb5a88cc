// Cajeados: creation from two corners, moves, deletion, and where the front view shows them.
#include <gtest/gtest.h>

#include "document/pagina.h"
#include "tests/fake_host.h"

namespace {

class CajeadosTest : public ::testing::Test {
protected:
  FakeHost host;
  Pagina doc;
  void SetUp() override { doc.reiniciar(host); }
};

TEST_F(CajeadosTest, TwoCornersInAnyOrderGiveCentreAndSize) {
  const Pilar p = Pilar::desdeEsquinas({100, 40}, {40, 100}, doc.altura);
  EXPECT_EQ(p.posicion, Punto(70, 0, 70));
  EXPECT_EQ(p.tamano, Punto(60, 250, 60));
  EXPECT_EQ(p.tipo, 13);
  EXPECT_FALSE(p.seleccionado);
  // Odd extents: the half is taken in integers.
  const Pilar odd = Pilar::desdeEsquinas({0, 0}, {25, -13}, 250);
  // The centre of (0, 0) and (25, -13) is expected at 12 and -6: each half is cut toward zero, not
  // rounded.
  EXPECT_EQ(odd.posicion, Punto(12, 0, -6));
}

TEST_F(CajeadosTest, MoveStartsFromTheSavedOriginAndTruncatesTheBase) {
  doc.cajeados.push_back(Pilar::desdeEsquinas({0, 0}, {40, 40}, 250));
  doc.cajeados[0].posicion.y = 12.7;
  doc.origenMovido = MPunto(20, 20);
  doc.desplazamiento = Punto(-30.9, 0, 15.2);
  doc.moverCajeado(0);
  // The base height 12.7 is expected to come back as 12, cut to a whole number.
  EXPECT_EQ(doc.cajeados[0].posicion, Punto(50, 12, 5));
  // A number that names no cajeado moves nothing, and changes nothing else either.
  doc.desplazamiento = Punto(7, 0, 7);
  // The whole page is compared, so an index outside the one cajeado must leave every field as it
  // was.
  const Pagina antes = doc;
  for (int k : {1, 5, -1}) {
    doc.moverCajeado(k);
    EXPECT_EQ(doc, antes) << k;
  }
}

TEST_F(CajeadosTest, DeleteRemovesTheFirstSelectedAndKeepsTheOrder) {
  for (int i = 0; i < 4; ++i)
    doc.cajeados.push_back(Pilar::desdeEsquinas({0, 0}, {10 * (i + 1), 10}, 250));
  doc.cajeados[1].seleccionado = true;
  doc.cajeados[3].seleccionado = true;
  // Cajeados 1 and 3 are both selected; only the first, 20 wide, goes.
  doc.cajeadoSeleccionado = 1;
  doc.borrarCajeadoSeleccionado();
  ASSERT_EQ(doc.numCajeados(), 3);
  EXPECT_EQ(doc.cajeados[0].tamano.x, 10);
  EXPECT_EQ(doc.cajeados[1].tamano.x, 30);
  EXPECT_EQ(doc.cajeados[2].tamano.x, 40);
  EXPECT_EQ(doc.cajeadoSeleccionado, 1); // the panel keeps its number
  for (auto& c : doc.cajeados)
    c.seleccionado = false;
  // With nothing selected, deleting removes nothing.
  doc.borrarCajeadoSeleccionado();
  EXPECT_EQ(doc.numCajeados(), 3);
}

TEST_F(CajeadosTest, WardrobeFrameOffsetsByTurn) {
  Armario a;
  a.position = Punto(100, 0, 100);
  Pilar p;
  p.posicion = Punto(130, 0, 90);
  const struct {
    double giro;
    int dx, dz;
  } cases[] = {{0, 0, 0},  {90, -20, 40},  {45, -20, 40},   {1, 0, 0},
               {91, 0, 0}, {180, -60, 20}, {270, -40, -20}, {200, 0, 0}};
  for (const auto& c : cases) {
    a.rotation.y = c.giro;
    const OffsetArmario o = offsetEnArmario(p, a);
    EXPECT_EQ(o.dx, c.dx) << c.giro;
    EXPECT_EQ(o.dz, c.dz) << c.giro;
  }
}

} // namespace
