// Saving and opening a design: nothing of it is lost, nothing of the old document survives,
// and files already stored keep reading the same.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "document/pagina.h"
#include "files/formato_proyecto.h"
#include "files/proyecto_reader.h"
#include "files/proyecto_writer.h"
#include "tests/fake_host.h"
#include "tests/model/proyecto_rico.h"

namespace {

class IdaVueltaTest : public ::testing::Test {
protected:
  void SetUp() override {
    guardado.reiniciar(host);
    leido.reiniciar(host);
  }

  static std::string texto(const Pagina& doc) {
    std::ostringstream out;
    EXPECT_TRUE(escribirProyecto(doc, out));
    return out.str();
  }

  FakeHost host;
  Pagina guardado;
  Pagina leido;
};

// The round trips below are only as strong as the design they save: it must hold every kind
// of record the file has, as the commands built it.
TEST_F(IdaVueltaTest, RichDesignHoldsEveryKindOfRecord) {
  proyecto_rico::construir(guardado);
  EXPECT_EQ(guardado.puntos.size(), 5u);
  EXPECT_EQ(guardado.cajeados.size(), 2u);
  ASSERT_TRUE(guardado.armario);
  const Hueco& raiz = *guardado.armario->rootCompartment;
  ASSERT_FALSE(raiz.isLeaf());
  const Hueco& izquierda = *raiz.first;
  const Hueco& centro = *raiz.second->first;
  const Hueco& derecha = *raiz.second->second;
  EXPECT_EQ(raiz.board->kind, Cubo::KindDivision);
  ASSERT_FALSE(centro.isLeaf());
  EXPECT_EQ(centro.board->kind, Cubo::KindShelf);
  EXPECT_EQ(centro.second->board->shelfType, Cubo::ShelfPullOut);
  EXPECT_EQ(centro.first->board->kind, Cubo::KindDivision);

  // Accessories fixed and movable, turned and not, a narrow one turned right, a dragged gap.
  ASSERT_EQ(izquierda.instances.size(), 3u);
  EXPECT_EQ(izquierda.instances[1].rightAligned, 1);
  EXPECT_EQ(proyecto_rico::r6(izquierda.instances[2].gap), "93.3333");
  EXPECT_TRUE(izquierda.instances[2].movable);
  EXPECT_FALSE(izquierda.instances[0].movable);
  ASSERT_FALSE(derecha.isLeaf());
  EXPECT_EQ(derecha.first->instances.size(), 2u) << "they went down with the shelf";
  ASSERT_EQ(derecha.second->instances.size(), 1u);
  const Instancia& corbatero = derecha.second->instances[0];
  EXPECT_EQ(corbatero.rightAligned, 1);
  EXPECT_EQ(corbatero.widthFraction, 0.25);
  EXPECT_GT(corbatero.position.x, derecha.second->position.x);

  ASSERT_EQ(guardado.puertas.size(), 3u);
  EXPECT_EQ(guardado.numPuertas, 3);
  const Puerta &p0 = guardado.puertas[0], &p1 = guardado.puertas[1];
  EXPECT_EQ(p0.type, Puerta::TypeSlim);
  EXPECT_EQ(p1.type, Puerta::TypeWide);
  ASSERT_TRUE(p0.rootPanel->isSplit() && p0.rootPanel->upper->isSplit());
  EXPECT_EQ(p0.rootPanel->lower->texture, 3);
  EXPECT_EQ(p0.rootPanel->upper->lower->colour, 5);
  ASSERT_TRUE(p1.rootPanel->isSplit() && p1.rootPanel->lower->isSplit());
  EXPECT_EQ(p1.rootPanel->lower->upper->colour, 2);
  EXPECT_EQ(guardado.puertas[2].rootPanel->colour, 1);
  EXPECT_EQ(guardado.tipoPedido, 1);
  EXPECT_EQ(guardado.recuentos,
            (std::array<int, 16>{1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0}));
}

TEST_F(IdaVueltaTest, RichDesignSavedOpenedAndSavedAgainGivesTheSameFile) {
  proyecto_rico::construir(guardado);
  const std::string primero = texto(guardado);
  std::istringstream in(primero);
  ASSERT_TRUE(leerProyecto(leido, in));
  EXPECT_EQ(texto(leido), primero);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(IdaVueltaTest, OpenedDesignEqualsTheSavedOneFieldByFieldWithSelectionCleared) {
  proyecto_rico::construir(guardado);
  proyecto_rico::marcarSeleccion(guardado);
  ASSERT_TRUE(leerProyecto(leido, texto(guardado)));
  proyecto_rico::igualDocumento(guardado, leido);
  EXPECT_EQ(leido.numPuertas, 3);
  // What the reader rebuilds beyond the file: frame pieces and panel boxes know their door.
  for (const Puerta& p : leido.puertas) {
    EXPECT_EQ(p.bottomRail->doorIndex, p.index);
    EXPECT_EQ(p.rootPanel->box->doorIndex, p.rootPanel->doorIndex);
  }
}

TEST_F(IdaVueltaTest, DoorsAfterAWardrobeEndingInAccessoriesAreRead) {
  // The last compartment of the tree holds accessories, so the wardrobe section ends with
  // an accessory line before its empty line.
  proyecto_rico::construir(guardado);
  const Hueco* ultimo = guardado.armario->rootCompartment.get();
  while (!ultimo->isLeaf())
    ultimo = ultimo->second.get();
  ASSERT_FALSE(ultimo->instances.empty());
  ASSERT_TRUE(leerProyecto(leido, texto(guardado)));
  EXPECT_EQ(leido.puertas.size(), 3u);
  EXPECT_EQ(leido.recuentos, guardado.recuentos);
}

TEST_F(IdaVueltaTest, OpeningReplacesTheWholeDocument) {
  Pagina vacio;
  vacio.reiniciar(host);
  vacio.fecha = "1/1/10";
  const std::string nuevo = texto(vacio);
  proyecto_rico::construir(leido);
  leido.reiniciar(host); // what the open command does before reading
  ASSERT_TRUE(leerProyecto(leido, nuevo));
  EXPECT_TRUE(leido.puntos.empty());
  EXPECT_TRUE(leido.cajeados.empty());
  EXPECT_FALSE(leido.armario);
  EXPECT_TRUE(leido.puertas.empty());
  EXPECT_EQ(leido.nombre, "");
  EXPECT_EQ(leido.fecha, "1/1/10");
  EXPECT_TRUE(leido == vacio) << "nothing of the design that was open survives";
}

TEST_F(IdaVueltaTest, StoredFilesReadAndWriteBackByteForByte) {
  for (const char* nombre : {"rico.qvp", "vacio.qvp"}) {
    SCOPED_TRACE(nombre);
    std::ifstream in(std::string(QUARVEL_TEST_DATA_DIR) + "/proyectos/" + nombre, std::ios::binary);
    ASSERT_TRUE(in);
    const std::string almacenado{std::istreambuf_iterator<char>(in), {}};
    leido.reiniciar(host);
    ASSERT_TRUE(leerProyecto(leido, almacenado));
    EXPECT_EQ(texto(leido), almacenado);
  }
  EXPECT_EQ(leido.fecha, "5/3/09");
  leido.reiniciar(host);
  std::ifstream in(std::string(QUARVEL_TEST_DATA_DIR) + "/proyectos/rico.qvp", std::ios::binary);
  ASSERT_TRUE(leerProyecto(leido, in));
  EXPECT_EQ(leido.nombre, "Ramón Gómez Núñez");
  EXPECT_EQ(leido.puertas.size(), 3u);
}

// A chain of `niveles` compartments, each split by a shelf into a leaf and the next link.
void cadena(Hueco& h, int niveles) {
  Hueco* nodo = &h;
  for (int i = 1; i < niveles; ++i) {
    nodo->board = std::make_unique<Balda>();
    nodo->first = std::make_unique<Hueco>();
    nodo->second = std::make_unique<Hueco>();
    nodo = nodo->second.get();
  }
}

TEST_F(IdaVueltaTest, DeepestTreeAFileMayHoldIsWrittenAndReadAndOneDeeperIsNotWritten) {
  guardado.armario = std::make_unique<Armario>();
  cadena(*guardado.armario->rootCompartment, formato::kProfundidadMaxima);
  std::string t;
  ASSERT_TRUE(textoProyecto(guardado, t));
  ASSERT_TRUE(leerProyecto(leido, t));
  const Hueco* h = leido.armario->rootCompartment.get();
  int niveles = 1;
  for (; !h->isLeaf(); h = h->second.get())
    ++niveles;
  EXPECT_EQ(niveles, formato::kProfundidadMaxima);

  guardado.armario = std::make_unique<Armario>();
  cadena(*guardado.armario->rootCompartment, formato::kProfundidadMaxima + 1);
  std::string sinTocar = "previous";
  EXPECT_FALSE(textoProyecto(guardado, sinTocar));
  EXPECT_EQ(sinTocar, "previous");
}

} // namespace
