// A wardrobe in the document with the accessory library's fitting data, and the steps the
// user and the front view take on it: a click on a compartment, the "Division", "Balda" and
// accessory buttons, and the drag of a board or an accessory.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "commands/comandos.h"
#include "document/pagina.h"
#include "tests/fake_host.h"
#include "tests/seleccion_hueco.h"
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

// A click on compartment h in the front view, then "Division" or "Balda" pressed until it
// holds `partes` parts: each press splits the still selected compartment afresh into one part
// more. The compartment stays selected, as the last press leaves it.
inline void dividir(Pagina& doc, FakeHost& host, Hueco& h, int partes) {
  host.vista(Accion::VerFrontal);
  clicEnHueco(doc, h);
  for (int i = 1; i < partes; ++i)
    crearDivision(doc, host);
}
inline void baldas(Pagina& doc, FakeHost& host, Hueco& h, int partes) {
  host.vista(Accion::VerFrontal);
  clicEnHueco(doc, h);
  for (int i = 1; i < partes; ++i)
    crearBalda(doc, host);
}
// A click on leaf h and the accessory button of library model `modelo`.
inline void insertar(Pagina& doc, FakeHost& host, const BibliotecaAccesorios& modelos, Hueco& h,
                     int modelo) {
  host.vista(Accion::VerFrontal);
  clicEnHueco(doc, h);
  insertarAccesorio(doc, host, modelos, modelo);
}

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
  void nuevoArmario(double ancho, double alto, double fondo = 64) {
    doc.armario = std::make_unique<Armario>(doc, ancho, alto, fondo, 2, 8);
    raiz = doc.armario->rootCompartment.get();
  }

  // The steps above, each ending with nothing selected.
  void dividir(Hueco& h, int partes = 2) {
    ::dividir(doc, host, h, partes);
    soltarSeleccion(*raiz);
  }
  void baldas(Hueco& h, int partes = 2) {
    ::baldas(doc, host, h, partes);
    soltarSeleccion(*raiz);
  }
  void insertar(Hueco& h, int modelo) {
    ::insertar(doc, host, modelos, h, modelo);
    soltarSeleccion(*raiz);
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
