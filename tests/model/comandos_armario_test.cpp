// "Armario" builds against the selected wall and, without one, only tells the user: the
// doors and the order choices of the design stay; over a wardrobe with work in it, it asks
// first. "Borrar" on a board says what went with it.
#include <gtest/gtest.h>

#include <functional>

#include "commands/comandos.h"
#include "commands/contenido_armario.h"
#include "document/pagina.h"
#include "tests/fake_host.h"
#include "tests/model/armario_fixture.h"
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

using ComandosArmarioTest = ArmarioFixture;

// "Armario" on a wall while the wardrobe has divisions, shelves, accessories or doors asks
// first, naming them: "Cancelar" keeps the design as it was, "Sustituir" builds the new one.
// An empty wardrobe is replaced without a question.
TEST_F(ComandosArmarioTest, ArmarioAsksBeforeReplacingAWardrobeWithWorkInIt) {
  struct Caso {
    const char* nombre;
    std::function<void()> llenar;
    const char* contenido; // nullptr: nothing is asked
  } casos[] = {
      {"empty", [] {}, nullptr},
      {"a division", [this] { dividir(*raiz); }, "1 división"},
      {"a drawer", [this] { insertar(*raiz, CajonGrande24); }, "1 cajón"},
      {"a door", [this] { anadirPuerta(doc); }, "1 puerta"},
      {"all of it",
       [this] {
         dividir(*raiz);
         baldas(*raiz->first, 3);
         insertar(*raiz->first->first, CajonGrande24);
         insertar(*raiz->first->first, CajonNormal17);
         insertar(*raiz->second, BarraNormal);
         for (int i = 0; i < 4; ++i)
           anadirPuerta(doc);
       },
       "2 baldas, 1 división, 2 cajones, 1 barra y 4 puertas"},
  };
  for (const Caso& c : casos)
    for (bool sustituir : {false, true}) {
      SCOPED_TRACE(std::string(c.nombre) + (sustituir ? ", Sustituir" : ", Cancelar"));
      SetUp();
      host.questions.clear();
      c.llenar();
      doc.puntos = {MPunto(0, 0), MPunto(500, 0)};
      doc.recalcularParedes(1);
      doc.puntos[1].seleccionado = true;
      const Pagina antes = doc;
      host.answer = sustituir;

      crearArmario(doc, host);
      if (c.contenido) {
        ASSERT_EQ(host.questions.size(), 1u);
        EXPECT_EQ(host.questions[0].text,
                  std::string("El armario actual tiene ") + c.contenido +
                      ". ¿Sustituirlo por un armario nuevo, vacío y sin puertas?");
        EXPECT_EQ(host.questions[0].goOn, "Sustituir");
      } else {
        EXPECT_TRUE(host.questions.empty());
      }
      if (c.contenido && !sustituir) {
        EXPECT_TRUE(doc == antes);
        continue;
      }
      EXPECT_EQ(doc.armario->size.x, 500);
      EXPECT_TRUE(doc.armario->rootCompartment->isLeaf());
      EXPECT_TRUE(doc.armario->rootCompartment->instances.empty());
      EXPECT_TRUE(doc.puertas.empty());
      EXPECT_EQ(doc.numPuertas, 0);
    }
}

// "Borrar" on a board takes both its parts and all they hold, and says what went besides the
// board; a board with empty parts, or an accessory, goes without a word.
TEST_F(ComandosArmarioTest, BorrarOnABoardSaysWhatElseWentWithIt) {
  struct Caso {
    const char* nombre;
    std::function<void()> preparar; // builds and selects what goes
    const char* aviso;
  } casos[] = {
      {"the lowest of three shelves, a drawer over each of the others",
       [this] {
         baldas(*raiz, 4);
         insertar(*raiz->second->first, CajonGrande24);
         insertar(*raiz->second->second->first, CajonGrande24);
         raiz->board->selected = true;
       },
       "Balda borrada, y con ella 2 baldas y 2 cajones que había en sus huecos; Ctrl+Z lo "
       "recupera"},
      {"a division with a shelf and a bar beside it",
       [this] {
         dividir(*raiz);
         baldas(*raiz->second);
         insertar(*raiz->first, BarraNormal);
         raiz->board->selected = true;
       },
       "División borrada, y con ella 1 balda y 1 barra que había en sus huecos; Ctrl+Z lo "
       "recupera"},
      {"a shelf with nothing beside it",
       [this] {
         baldas(*raiz);
         raiz->board->selected = true;
       },
       ""},
      {"a drawer",
       [this] {
         insertar(*raiz, CajonGrande24);
         raiz->instances[0].selected = true;
       },
       ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    SetUp();
    c.preparar();
    EXPECT_EQ(borrarSeleccion(doc, host), c.aviso);
    EXPECT_TRUE(raiz->isLeaf());
    EXPECT_TRUE(raiz->instances.empty());
  }
}

// Each kind counted in the singular or the plural, shelves and divisions first, accessories by
// kind, doors las
TEST(ContenidoArmario, NamesEachKindWithItsCount) {
  struct Caso {
    std::function<void(ContenidoArmario&)> llenar;
    const char* texto;
  } casos[] = {
      {[](ContenidoArmario&) {}, ""},
      {[](ContenidoArmario& c) { c.accesorios[0] = 1; }, "1 cajón"},
      // Every drawer model is a drawer.
      {[](ContenidoArmario& c) { c.accesorios[1] = c.accesorios[4] = 1; }, "2 cajones"},
      {[](ContenidoArmario& c) { c.accesorios[5] = 1; }, "1 zapatero"},
      {[](ContenidoArmario& c) { c.accesorios[6] = c.accesorios[7] = 1; }, "2 zapateros"},
      {[](ContenidoArmario& c) { c.accesorios[9] = 3; }, "3 barras"},
      {[](ContenidoArmario& c) { c.accesorios[11] = c.accesorios[15] = 1; }, "2 pantaloneros"},
      {[](ContenidoArmario& c) { c.accesorios[14] = 1; }, "1 corbatero"},
      {[](ContenidoArmario& c) { c.baldas = 1; }, "1 balda"},
      {[](ContenidoArmario& c) {
         c.puertas = 2;
         c.divisiones = 3;
         c.accesorios[10] = 1;
         c.accesorios[12] = 2;
         c.baldas = 2;
       },
       "2 baldas, 3 divisiones, 1 barra, 2 pantaloneros y 2 puertas"},
  };
  for (const Caso& c : casos) {
    ContenidoArmario con;
    c.llenar(con);
    EXPECT_EQ(enumerarContenido(con), c.texto);
    EXPECT_EQ(con.vacio(), std::string(c.texto).empty());
  }
}

} // namespace
