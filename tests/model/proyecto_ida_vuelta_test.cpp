// Saving and opening a design: nothing of it is lost, nothing of the old document survives,
// and files already stored keep reading the same.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "files/formato_proyecto.h"
#include "files/proyecto_reader.h"
#include "files/proyecto_writer.h"
#include "room/pagina.h"
#include "tests/model/host_fake.h"
#include "tests/model/proyecto_rico.h"

namespace {

class IdaVueltaTest : public ::testing::Test {
protected:
  void SetUp() override {
    guardado.reiniciar();
    leido.reiniciar();
    pagina = &guardado;
  }
  void TearDown() override { pagina = nullptr; }

  static std::string texto(const Pagina& doc) {
    std::ostringstream out;
    EXPECT_TRUE(escribirProyecto(doc, out));
    return out.str();
  }

  FakeHost host;
  Pagina guardado;
  Pagina leido;
};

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
  vacio.reiniciar();
  vacio.fecha = "1/1/10";
  const std::string nuevo = texto(vacio);
  pagina = &leido;
  proyecto_rico::construir(leido);
  leido.reiniciar(); // what the open command does before reading
  pagina = &guardado;
  ASSERT_TRUE(leerProyecto(leido, nuevo));
  EXPECT_TRUE(leido.puntos.empty());
  EXPECT_TRUE(leido.cajeados.empty());
  EXPECT_FALSE(leido.armario);
  EXPECT_TRUE(leido.puertas.empty());
  EXPECT_EQ(leido.nombre, "");
  EXPECT_EQ(leido.fecha, "1/1/10");
}

TEST_F(IdaVueltaTest, StoredFilesReadAndWriteBackByteForByte) {
  for (const char* nombre : {"rico.qvp", "vacio.qvp"}) {
    SCOPED_TRACE(nombre);
    std::ifstream in(std::string(QUARVEL_TEST_DATA_DIR) + "/proyectos/" + nombre, std::ios::binary);
    ASSERT_TRUE(in);
    const std::string almacenado{std::istreambuf_iterator<char>(in), {}};
    leido.reiniciar();
    ASSERT_TRUE(leerProyecto(leido, almacenado));
    EXPECT_EQ(texto(leido), almacenado);
  }
  EXPECT_EQ(leido.fecha, "5/3/09");
  leido.reiniciar();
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
