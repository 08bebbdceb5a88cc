// The document as a value: a copy is the whole design, independent of its original, and two
// documents compare equal exactly when every field does.
#include <gtest/gtest.h>

#include "commands/comandos.h"
#include "document/pagina.h"
#include "doors/puerta.h"
#include "tests/fake_host.h"
#include "tests/model/proyecto_rico.h"
#include "wardrobe/armario.h"
#include "wardrobe/hueco.h"

namespace {

using namespace proyecto_rico;

class PaginaCopiaTest : public ::testing::Test {
protected:
  FakeHost host;
  Pagina doc;

  // A room with a pillar, a wardrobe split in two with a drawer on the left, and two doors,
  // the first cut by a rail and given a finish: every tree of the document has depth.
  void SetUp() override {
    doc.reiniciar(host);
    MPunto a(100, 100), b(400, 100);
    anadirPuntoPared(doc, a);
    anadirPuntoPared(doc, b);
    doc.esquina1 = MPunto(150, 150);
    doc.esquina2 = MPunto(180, 170);
    ASSERT_TRUE(crearCajeado(doc));
    doc.puntos[1].seleccionado = true;
    crearArmario(doc, host);
    ASSERT_TRUE(doc.armario);

    Hueco& raiz = *doc.armario->rootCompartment;
    dividir(doc, host, raiz, 2);
    apilar(doc, host, *raiz.first, CajonGrande24);
    ASSERT_EQ(raiz.first->instances.size(), 1u);

    anadirPuerta(doc);
    anadirPuerta(doc);
    Puerta& p = doc.puertas[0];
    partirPanel(doc, host, p, *p.rootPanel, 2);
    texturaPanel(doc, host, p, *p.rootPanel->lower, 3);
    ASSERT_TRUE(p.rootPanel->isSplit());
  }
};

TEST_F(PaginaCopiaTest, ACopyEqualsItsOriginalAndOwnsEveryPartOfItsOwn) {
  const Pagina copia = doc;
  EXPECT_TRUE(copia == doc);

  // No part of the copy is a part of the original: the trees were copied, not shared.
  EXPECT_NE(copia.armario.get(), doc.armario.get());
  EXPECT_NE(copia.armario->rootCompartment.get(), doc.armario->rootCompartment.get());
  EXPECT_NE(copia.armario->rootCompartment->first.get(), doc.armario->rootCompartment->first.get());
  EXPECT_NE(copia.puertas[0].rootPanel->lower.get(), doc.puertas[0].rootPanel->lower.get());
}

// Every change to the original, deep in any of its trees, leaves the copy as it was; and the
// comparison sees each of them.
TEST_F(PaginaCopiaTest, ChangesToTheOriginalLeaveTheCopyAsItWas) {
  struct Caso {
    const char* que;
    void (*cambiar)(Pagina&);
  };
  const Caso casos[] = {
      {"a wall point", [](Pagina& d) { d.puntos[1].x += 5; }},
      {"a cajeado", [](Pagina& d) { d.cajeados[0].tamano.z = 99; }},
      {"a shelf deep in the wardrobe",
       [](Pagina& d) { d.armario->rootCompartment->second->size.y -= 1; }},
      {"an accessory", [](Pagina& d) { d.armario->rootCompartment->first->instances[0].gap = 3; }},
      {"a door panel's finish", [](Pagina& d) { d.puertas[0].rootPanel->lower->texture = 5; }},
      {"the wardrobe", [](Pagina& d) { d.armario.reset(); }},
      {"the client", [](Pagina& d) { d.nombre = "Otro"; }},
      {"the view", [](Pagina& d) { d.escala = 1.5; }},
  };
  for (const Caso& c : casos) {
    Pagina original = doc;
    const Pagina copia = original;
    c.cambiar(original);
    EXPECT_FALSE(copia == original) << c.que;
    EXPECT_TRUE(copia == doc) << c.que;
  }
}

TEST_F(PaginaCopiaTest, AssigningASnapshotBackRestoresTheDesign) {
  const Pagina antes = doc;
  host.vista(Accion::VerSuperior);
  doc.puntos[1].seleccionado = true;
  borrarSeleccion(doc, host);
  quitarPuerta(doc);
  ASSERT_FALSE(doc == antes);
  doc = antes;
  EXPECT_TRUE(doc == antes);
  EXPECT_EQ(doc.numPuntos(), 2);
  EXPECT_EQ(doc.puertas.size(), 2u);
}

} // namespace
