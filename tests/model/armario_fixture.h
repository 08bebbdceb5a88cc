// A wardrobe in the document with the accessory library's fitting data, and the steps the
// user and the front view take on it: a click on a compartment, the "Division", "Balda" and
// accessory buttons, and the drag of a board or an accessory.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "commands/comandos.h"
#include "document/pagina.h"
#include "tests/fake_host.h"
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
  // The library as the window loads it, without the meshes: only the fitting data counts.
  const BibliotecaAccesorios modelos = bibliotecaSinMallas();
  Hueco* raiz = nullptr;

  void SetUp() override {
    doc.reiniciar(host);
    host.vista(Accion::VerFrontal);
    nuevoArmario(300, 250);
  }

  // Interior (width - 4) x (height - 11) at (2, 6, 2); 300 x 250 gives 296 x 239.
  void nuevoArmario(double ancho, double alto) {
    doc.armario = std::make_unique<Armario>(doc, ancho, alto, 64, 2, 8);
    raiz = doc.armario->rootCompartment.get();
  }

  // A click on compartment h: it alone selected, the counters back at 1.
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
  // A click on h, then the button pressed until it gives `partes` parts (each press gives
  // one part more than the last).
  void dividir(Hueco& h, int partes = 2) {
    marcar(h);
    for (int pulsacion = 1; pulsacion < partes; ++pulsacion)
      crearDivision(doc, host);
    desmarcar(*raiz);
  }
  void baldas(Hueco& h, int partes = 2) {
    marcar(h);
    for (int pulsacion = 1; pulsacion < partes; ++pulsacion)
      crearBalda(doc, host);
    desmarcar(*raiz);
  }
  // A click on h, then the accessory button of library model `modelo`.
  void insertar(Hueco& h, int modelo) {
    marcar(h);
    insertarAccesorio(doc, host, modelos, modelo);
    desmarcar(*raiz);
  }

  // One repaint of a board drag: the front view runs the move on the node owning the board.
  // `inicio` is the first repaint after the press.
  void arrastrarTabla(Hueco& nodo, double dx, double dz, bool inicio = true) {
    nodo.board->selected = true;
    doc.movidoFrontal = 9;
    if (inicio) doc.moviendoFrontal = true;
    doc.desplazamiento = Punto(dx, 0, dz);
    nodo.beginSplitPass(doc, host.tagOn(Accion::HerramientasMover));
  }
  // One repaint of an accessory drag (accessory i of leaf h).
  void arrastrarAccesorio(Hueco& h, int i, double dz, bool inicio = true) {
    h.instances[static_cast<size_t>(i)].selected = true;
    doc.movidoFrontal = 9;
    if (inicio) doc.moviendoFrontal = true;
    doc.desplazamiento = Punto(0, 0, dz);
    ASSERT_TRUE(h.instanceDragged(doc, i));
    h.dragInstance(doc, i);
  }
  // The release: the command that ends a drag in the front view.
  void soltar() { terminarArrastreFrontal(doc); }
};
