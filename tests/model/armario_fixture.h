// A wardrobe with the accessory library's fitting data, and the steps the commands and the
// front view take on it: select and split a compartment, insert, drag a board or an accessory.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "room/pagina.h"
#include "tests/model/host_fake.h"
#include "wardrobe/armario.h"
#include "wardrobe/biblioteca.h"

// Library indices of the models the tests use.
enum Modelo {
  CajonGrande24 = 0,
  CajonNormal17 = 2,
  CajonClasificador = 4,
  CajonZapatero = 7,
  BarraNormal = 8,
  BarraAbatible = 9,
  Corbatero = 14,
};

class ArmarioFixture : public ::testing::Test {
protected:
  FakeHost host;
  Pagina doc;
  std::vector<InstanciaOBJ> modelos;
  std::unique_ptr<Armario> armario;
  Hueco* raiz = nullptr;

  void SetUp() override {
    doc.reiniciar();
    pagina = &doc;
    // The library as the window loads it, without the meshes: only the fitting data counts.
    for (const ModeloAccesorio& m : kModelos) {
      InstanciaOBJ o;
      o.extent.x = m.ancho;
      o.extent.y = m.alto;
      o.offset.y = m.hueco;
      o.movable = m.movil;
      modelos.push_back(o);
    }
    usarBibliotecaAccesorios(&modelos);
    nuevoArmario(300, 250);
  }
  void TearDown() override {
    usarBibliotecaAccesorios(nullptr);
    pagina = nullptr;
  }

  // Interior (width - 4) x (height - 11) at (2, 6, 2); 300 x 250 gives 296 x 239.
  void nuevoArmario(double ancho, double alto) {
    armario = std::make_unique<Armario>(ancho, alto, 64, 2, 8);
    raiz = armario->rootCompartment.get();
  }

  // A click on compartment h (it alone selected, the counters back at 1), then the command.
  void marcar(Hueco& h) {
    desmarcar(*raiz);
    h.selected = true;
    doc.seleccionFrontal = 4;
    doc.numDivision = doc.numBalda = 1;
  }
  static void desmarcar(Hueco& h) {
    h.selected = false;
    if (h.board) h.board->selected = false;
    for (Instancia& a : h.instances)
      a.selected = false;
    if (h.first) desmarcar(*h.first);
    if (h.second) desmarcar(*h.second);
  }
  void dividir(Hueco& h, int partes = 2) {
    marcar(h);
    doc.numDivision = partes;
    int n = partes;
    raiz->divide(n);
    desmarcar(*raiz);
  }
  void baldas(Hueco& h, int partes = 2) {
    marcar(h);
    doc.numBalda = partes;
    int n = partes;
    raiz->addShelves(n);
    desmarcar(*raiz);
  }
  void insertar(Hueco& h, int modelo) {
    marcar(h);
    raiz->insertInstance(modelo);
    desmarcar(*raiz);
  }

  // One repaint of a board drag: the front view runs the move on the node owning the board.
  // `inicio` is the first repaint after the press.
  void arrastrarTabla(Hueco& nodo, double dx, double dz, bool inicio = true) {
    nodo.board->selected = true;
    doc.movidoFrontal = 9;
    if (inicio) doc.moviendoFrontal = true;
    doc.desplazamiento = Punto(dx, 0, dz);
    nodo.beginSplitPass();
  }
  // One repaint of an accessory drag (accessory i of leaf h).
  void arrastrarAccesorio(Hueco& h, int i, double dz, bool inicio = true) {
    h.instances[static_cast<size_t>(i)].selected = true;
    doc.movidoFrontal = 9;
    if (inicio) doc.moviendoFrontal = true;
    doc.desplazamiento = Punto(0, 0, dz);
    ASSERT_TRUE(h.instanceDragged(i));
    h.dragInstance(i);
  }
  void soltar() {
    doc.moviendoFrontal = false;
    doc.movidoFrontal = -1;
  }
};
