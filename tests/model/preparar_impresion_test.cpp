// A copy made ready for printing shows no selection, highlight, drag or half-drawn wall, and
// its design is untouched.
#include <gtest/gtest.h>

#include "commands/preparar_impresion.h"
#include "tests/model/proyecto_rico.h"

TEST(PrepararImpresion, NothingIsLeftSelectedAndTheDesignStaysTheSame) {
  Pagina doc;
  FakeHost host;
  doc.reiniciar(host);
  proyecto_rico::construir(doc);
  const Pagina diseno = doc;
  // What the window may hold when the user prints.
  proyecto_rico::marcarSeleccion(doc);
  doc.puntos[1].seleccionado = true;
  doc.puertaSeleccionada = 1;
  doc.resaltadoPlano = 2;
  doc.resaltadoFrontal = 3;
  doc.resaltadoPuertas = 4;
  doc.movidoPlano = 5;
  doc.movidoFrontal = 6;
  doc.seleccionFrontal = 7;
  doc.seleccionPuertas = 8;
  doc.cajeadoSeleccionado = 0;
  doc.numDivision = 3;
  doc.numBalda = 2;
  doc.numBaldaPuerta = 4;
  doc.verGuia = true;
  doc.dibujando = true;

  prepararImpresion(doc);

  for (const MPunto& p : doc.puntos)
    EXPECT_FALSE(p.seleccionado);
  for (const Pilar& c : doc.cajeados)
    EXPECT_FALSE(c.seleccionado);
  for (int indice : {doc.puertaSeleccionada, doc.resaltadoPlano, doc.resaltadoFrontal,
                     doc.resaltadoPuertas, doc.movidoPlano, doc.movidoFrontal, doc.seleccionFrontal,
                     doc.seleccionPuertas, doc.cajeadoSeleccionado})
    EXPECT_EQ(indice, -1);
  // Both split counters at 1 let a just-split compartment or panel go when it is drawn.
  EXPECT_EQ(doc.numDivision, 1);
  EXPECT_EQ(doc.numBalda, 1);
  EXPECT_EQ(doc.numBaldaPuerta, 1);
  EXPECT_FALSE(doc.verGuia);
  EXPECT_FALSE(doc.dibujando);

  ASSERT_EQ(doc.puntos.size(), diseno.puntos.size());
  for (size_t i = 0; i < doc.puntos.size(); ++i) {
    EXPECT_EQ(doc.puntos[i].x, diseno.puntos[i].x);
    EXPECT_EQ(doc.puntos[i].y, diseno.puntos[i].y);
  }
  EXPECT_EQ(doc.cajeados.size(), diseno.cajeados.size());
  EXPECT_EQ(doc.nombre, diseno.nombre);
  EXPECT_EQ(doc.madera, diseno.madera);
  EXPECT_EQ(doc.puertas.size(), diseno.puertas.size());
  EXPECT_EQ(doc.armario->size.x, diseno.armario->size.x);
}
