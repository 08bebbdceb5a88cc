// Undo and redo over snapshots of the document: every command undone gives back the whole
// document it started from and redone the one it made; what is not design makes no step; the
// history keeps its bound; the saved design is found again by undo and redo.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "commands/comandos.h"
#include "commands/diseno.h"
#include "commands/historial.h"
#include "document/pagina.h"
#include "tests/fake_host.h"
#include "tests/model/proyecto_rico.h"

namespace {

using namespace proyecto_rico;

// The first leaf of the tree that holds no accessory.
Hueco* hojaVacia(Hueco& h) {
  if (h.isLeaf()) return h.instances.empty() ? &h : nullptr;
  if (Hueco* e = hojaVacia(*h.first)) return e;
  return hojaVacia(*h.second);
}

// The first leaf of the tree that holds one.
Hueco* hojaConAccesorios(Hueco& h) {
  if (h.isLeaf()) return h.instances.empty() ? nullptr : &h;
  if (Hueco* e = hojaConAccesorios(*h.first)) return e;
  return hojaConAccesorios(*h.second);
}

// `doc` with no gesture half done: undo never brings one back.
Pagina sinGestos(Pagina doc) {
  terminarGestos(doc);
  return doc;
}

// Public: the cases of the table reach the fixture's document.
class HistorialTest : public ::testing::Test {
public:
  void SetUp() override {
    doc.reiniciar(host);
    construir(doc);
  }

  Hueco& raiz() { return *doc.armario->rootCompartment; }

  FakeHost host;
  Pagina doc;
  Historial historial;
};

// Each command of the program, run on the rich design: undone, the whole document is the
// snapshot taken before it; redone, the one it left.
TEST_F(HistorialTest, EveryCommandUndoneAndRedoneGivesBackTheWholeDocument) {
  static const BibliotecaAccesorios biblioteca = bibliotecaSinMallas();
  struct Caso {
    const char* nombre;
    std::function<void(HistorialTest&)> prepara; // the selection the user makes first
    std::function<void(HistorialTest&)> comando;
  };
  const Caso casos[] = {
      {"Pared", nullptr, [](HistorialTest& t) { anadirPuntoPared(t.doc, MPunto(300, 500)); }},
      {"Cajeado",
       [](HistorialTest& t) {
         t.doc.esquina1 = MPunto(200, 200);
         t.doc.esquina2 = MPunto(250, 240);
       },
       [](HistorialTest& t) { EXPECT_TRUE(crearCajeado(t.doc)); }},
      {"Mover pared",
       [](HistorialTest& t) {
         t.doc.origenMovido = MPunto(t.doc.puntos[1].x, t.doc.puntos[1].y);
         t.doc.finMovido = MPunto(t.doc.puntos[2].x, t.doc.puntos[2].y);
       },
       [](HistorialTest& t) {
         // Many moves of one drag, as the repaints make them.
         for (int d = 1; d <= 20; ++d) {
           t.doc.desplazamiento = Punto(0, 0, -d);
           t.doc.moverPared(2);
         }
       }},
      {"Mover cajeado",
       [](HistorialTest& t) {
         const Punto& p = t.doc.cajeados[0].posicion;
         t.doc.origenMovido = MPunto(trunca(p.x), trunca(p.z));
         t.doc.desplazamiento = Punto(-15, 0, 10);
       },
       [](HistorialTest& t) { t.doc.moverCajeado(0); }},
      {"Editar cajeado", nullptr, [](HistorialTest& t) { t.doc.cajeados[1].tamano.x = 77; }},
      {"Borrar pared",
       [](HistorialTest& t) {
         t.host.vista(Accion::VerSuperior);
         t.doc.puntos[3].seleccionado = true;
       },
       [](HistorialTest& t) { borrarSeleccion(t.doc, t.host); }},
      {"Borrar cajeado",
       [](HistorialTest& t) {
         t.host.vista(Accion::VerSuperior);
         t.doc.cajeados[0].seleccionado = true;
       },
       [](HistorialTest& t) { borrarSeleccion(t.doc, t.host); }},
      {"Armario", [](HistorialTest& t) { t.doc.puntos[3].seleccionado = true; },
       [](HistorialTest& t) { crearArmario(t.doc, t.host); }},
      {"División",
       [](HistorialTest& t) {
         t.host.vista(Accion::VerFrontal);
         clicEnHueco(t.doc, *hojaVacia(t.raiz()));
       },
       [](HistorialTest& t) { crearDivision(t.doc, t.host); }},
      {"Balda",
       [](HistorialTest& t) {
         t.host.vista(Accion::VerFrontal);
         clicEnHueco(t.doc, *hojaVacia(t.raiz()));
       },
       [](HistorialTest& t) { crearBalda(t.doc, t.host); }},
      {"Borrar balda",
       [](HistorialTest& t) {
         t.host.vista(Accion::VerFrontal);
         soltarSeleccion(t.raiz());
         t.raiz().second->board->selected = true;
       },
       [](HistorialTest& t) { borrarSeleccion(t.doc, t.host); }},
      {"Borrar accesorio",
       [](HistorialTest& t) {
         t.host.vista(Accion::VerFrontal);
         soltarSeleccion(t.raiz());
         hojaConAccesorios(t.raiz())->instances[0].selected = true;
       },
       [](HistorialTest& t) { borrarSeleccion(t.doc, t.host); }},
      {"Tipo de balda",
       [](HistorialTest& t) {
         t.host.vista(Accion::VerFrontal);
         soltarSeleccion(t.raiz());
         t.raiz().second->first->board->selected = true;
         t.doc.resaltadoFrontal = 1;
       },
       [](HistorialTest& t) { cambiarTipo(t.doc, t.host); }},
      {"Accesorio",
       [](HistorialTest& t) {
         t.host.vista(Accion::VerFrontal);
         clicEnHueco(t.doc, *hojaVacia(t.raiz()));
       },
       [](HistorialTest& t) { insertarAccesorio(t.doc, t.host, biblioteca, 2); }},
      {"Voltear",
       [](HistorialTest& t) {
         soltarSeleccion(t.raiz());
         hojaConAccesorios(t.raiz())->instances[0].selected = true;
       },
       [](HistorialTest& t) { voltearAccesorios(t.doc); }},
      {"Mover accesorio", nullptr,
       [](HistorialTest& t) {
         Hueco& h = *hojaConAccesorios(t.raiz());
         arrastrarHueco(t.doc, h, h.instances.back(), -3);
       }},
      {"Puerta +", nullptr, [](HistorialTest& t) { anadirPuerta(t.doc); }},
      {"Puerta -", nullptr, [](HistorialTest& t) { quitarPuerta(t.doc); }},
      {"Balda de puerta",
       [](HistorialTest& t) {
         t.host.vista(Accion::VerPuertas);
         Puerta& p = t.doc.puertas[2];
         clicEnPanel(t.doc, p, *p.rootPanel);
       },
       [](HistorialTest& t) { crearBalda(t.doc, t.host); }},
      {"Borrar travesaño",
       [](HistorialTest& t) {
         t.host.vista(Accion::VerPuertas);
         t.doc.puertaSeleccionada = 0;
         t.doc.puertas[0].rootPanel->rail->selected = true;
       },
       [](HistorialTest& t) { borrarSeleccion(t.doc, t.host); }},
      {"Tipo de puerta",
       [](HistorialTest& t) {
         t.host.vista(Accion::VerPuertas);
         t.doc.puertaSeleccionada = 2;
       },
       [](HistorialTest& t) { cambiarTipo(t.doc, t.host); }},
      {"Textura",
       [](HistorialTest& t) {
         t.host.vista(Accion::VerPuertas);
         Puerta& p = t.doc.puertas[0];
         clicEnPanel(t.doc, p, *p.rootPanel->lower);
       },
       [](HistorialTest& t) { asignarTextura(t.doc, t.host, 6); }},
      {"Color",
       [](HistorialTest& t) {
         t.host.vista(Accion::VerPuertas);
         Puerta& p = t.doc.puertas[2];
         clicEnPanel(t.doc, p, *p.rootPanel);
       },
       [](HistorialTest& t) { asignarColor(t.doc, t.host, 4); }},
      {"Pedido", nullptr,
       [](HistorialTest& t) {
         t.doc.madera = 7;
         t.doc.lNormal = 3;
         t.doc.costadoIzq = 4;
       }},
      {"Tipo de pedido", [](HistorialTest& t) { t.doc.tipoPedido = 0; },
       [](HistorialTest& t) { elegirAlcancePedido(t.doc); }},
      {"Fecha de entrega", nullptr,
       [](HistorialTest& t) { fijarFechaEntrega(t.doc, 1, 12, 2010); }},
      {"Configurar", nullptr,
       [](HistorialTest& t) {
         t.doc.grosor = 15;
         t.doc.altura = 270;
         t.doc.nombre = "OTRO";
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    SetUp();
    historial.vaciar();
    if (c.prepara) c.prepara(*this);
    const Pagina antes = doc;
    c.comando(*this);
    const Pagina despues = doc;
    ASSERT_TRUE(historial.registrar(antes, doc, c.nombre, Accion::VerFrontal))
        << "the command changed nothing";
    EXPECT_EQ(historial.nombreDeshacer(), c.nombre);
    ASSERT_TRUE(historial.deshacer(doc));
    EXPECT_TRUE(doc == sinGestos(antes));
    EXPECT_EQ(historial.nombreRehacer(), c.nombre);
    ASSERT_TRUE(historial.rehacer(doc));
    EXPECT_TRUE(doc == sinGestos(despues));
    EXPECT_FALSE(historial.puedeRehacer());
  }
}

// Undo goes back through every step in order, to the design there was before the first one.
TEST_F(HistorialTest, StepsAreUndoneLastFirstAndRedoneInTheirOrder) {
  std::vector<Pagina> estados{doc};
  for (int i = 0; i < 5; ++i) {
    const Pagina antes = doc;
    anadirPuntoPared(doc, MPunto(500 + 25 * i, 600));
    ASSERT_TRUE(historial.registrar(antes, doc, "Pared", Accion::VerSuperior));
    estados.push_back(doc);
  }
  for (int i = 4; i >= 0; --i) {
    ASSERT_TRUE(historial.deshacer(doc));
    EXPECT_TRUE(doc == estados[static_cast<size_t>(i)]) << i;
  }
  EXPECT_FALSE(historial.deshacer(doc)) << "nothing before the first step";
  for (size_t i = 1; i < estados.size(); ++i) {
    ASSERT_TRUE(historial.rehacer(doc));
    EXPECT_TRUE(doc == estados[i]) << i;
  }
  EXPECT_FALSE(historial.rehacer(doc));
}

// What only the view, the hover or the selection holds is no change of the design: a click
// that selects, a zoom, a hover, the tallies counted afresh make no step.
TEST_F(HistorialTest, ChangesOfViewSelectionOrTalliesAloneAreNoStep) {
  const std::pair<const char*, std::function<void(Pagina&)>> casos[] = {
      {"hover", [](Pagina& d) { d.resaltadoPlano = 3; }},
      {"selection", [](Pagina& d) { marcarSeleccion(d); }},
      {"front selection", [](Pagina& d) { d.seleccionFrontal = 4; }},
      {"split counters", [](Pagina& d) { d.numDivision = d.numBalda = d.numBaldaPuerta = 5; }},
      {"zoom", [](Pagina& d) { d.escala = 1.7; }},
      {"guide", [](Pagina& d) { d.verGuia = true; }},
      {"fine moves", [](Pagina& d) { d.precision = true; }},
      {"a cajeado corner", [](Pagina& d) { d.esquina1 = MPunto(5, 5); }},
      {"a drag starting", [](Pagina& d) { d.movidoPlano = 2; }},
      {"tallies", [](Pagina& d) { d.recuentos[3] = 9; }},
      {"file name", [](Pagina& d) { d.archivo = "/tmp/otro.qvp"; }},
  };
  for (const auto& [que, cambiar] : casos) {
    SCOPED_TRACE(que);
    Pagina ahora = doc;
    cambiar(ahora);
    EXPECT_FALSE(historial.registrar(doc, ahora, "x", Accion::VerSuperior));
    EXPECT_FALSE(historial.puedeDeshacer());
    EXPECT_FALSE(historial.modificado());
  }
}

// Every step past the limit drops the oldest: memory stays bounded, and the newest steps
// can still be undone one by one.
TEST_F(HistorialTest, HistoryKeepsItsLimitOfStepsAndDropsTheOldest) {
  ASSERT_GE(Historial::kPasos, 200u);
  doc.reiniciar(host);
  const std::size_t total = Historial::kPasos + 40;
  std::vector<Pagina> estados{doc};
  for (std::size_t i = 0; i < total; ++i) {
    const Pagina antes = doc;
    doc.grosor = 10 + static_cast<int>(i) + 1;
    historial.registrar(antes, doc, std::to_string(i), Accion::VerSuperior);
    estados.push_back(doc);
  }
  EXPECT_EQ(historial.pasosDeshacer(), Historial::kPasos);
  std::size_t deshechos = 0;
  while (historial.deshacer(doc))
    ++deshechos;
  EXPECT_EQ(deshechos, Historial::kPasos);
  EXPECT_TRUE(doc == estados[total - Historial::kPasos]);
  EXPECT_TRUE(historial.modificado()) << "the saved design was dropped";
  EXPECT_EQ(historial.pasosRehacer(), Historial::kPasos);
}

// The unsaved mark: undo and redo find the saved design again, until a change made after
// undoing past the save drops the way back to it.
TEST_F(HistorialTest, UndoAndRedoFindTheSavedDesignAgain) {
  auto cambiar = [this](int grosor) {
    const Pagina antes = doc;
    doc.grosor = grosor;
    historial.registrar(antes, doc, "Configurar", Accion::VerSuperior);
  };
  EXPECT_FALSE(historial.modificado());
  cambiar(11);
  EXPECT_TRUE(historial.modificado());
  historial.marcarGuardado();
  EXPECT_FALSE(historial.modificado());
  cambiar(12);
  EXPECT_TRUE(historial.modificado());
  historial.deshacer(doc);
  EXPECT_FALSE(historial.modificado()) << "back to the saved design";
  historial.deshacer(doc);
  EXPECT_TRUE(historial.modificado());
  historial.rehacer(doc);
  EXPECT_FALSE(historial.modificado());
  cambiar(13); // a new branch after the saved design: it is still one undo away
  EXPECT_TRUE(historial.modificado());
  historial.deshacer(doc);
  EXPECT_FALSE(historial.modificado());
  historial.deshacer(doc);
  cambiar(14); // the saved design was undone and a change made: no undo reaches it now
  historial.deshacer(doc);
  EXPECT_TRUE(historial.modificado());
  historial.vaciar();
  EXPECT_FALSE(historial.modificado()) << "a design just opened is the one on disk";
  historial.marcarSinGuardar();
  EXPECT_TRUE(historial.modificado()) << "a recovered design is on no disk";
}

// Typing a number or dragging a scroll bar changes one field many times: one step. Another
// field, an undo or a save in between start a new one.
TEST_F(HistorialTest, ChangesOfOneFieldInARowAreOneStep) {
  auto teclear = [this](double largo, const std::string& fusion) {
    const Pagina antes = doc;
    doc.cajeados[0].tamano.x = largo;
    historial.registrar(antes, doc, "Cajeado", Accion::VerSuperior, fusion);
  };
  const Pagina inicio = doc;
  teclear(1, "largo");
  teclear(12, "largo");
  teclear(123, "largo");
  EXPECT_EQ(historial.pasosDeshacer(), 1u);
  teclear(124, "alto");
  EXPECT_EQ(historial.pasosDeshacer(), 2u);
  historial.deshacer(doc);
  teclear(50, "largo");
  EXPECT_EQ(historial.pasosDeshacer(), 2u) << "an undo ends the run";
  historial.marcarGuardado();
  teclear(51, "largo");
  EXPECT_EQ(historial.pasosDeshacer(), 3u) << "a save ends the run";
  historial.deshacer(doc);
  EXPECT_FALSE(historial.modificado());
  while (historial.deshacer(doc)) {
  }
  EXPECT_TRUE(doc == inicio);
}

// A design and its copy agree on what the design is; each part of the design is seen.
TEST_F(HistorialTest, SameDesignSeesEveryPartOfTheDesign) {
  const std::pair<const char*, std::function<void(Pagina&)>> casos[] = {
      {"a wall point", [](Pagina& d) { d.puntos[1].x += 1; }},
      {"a cajeado", [](Pagina& d) { d.cajeados[0].rotacion.y = 10; }},
      {"a shelf deep in the tree",
       [](Pagina& d) { d.armario->rootCompartment->second->size.y -= 1; }},
      {"an accessory",
       [](Pagina& d) { hojaConAccesorios(*d.armario->rootCompartment)->instances[0].gap += 1; }},
      {"a door panel", [](Pagina& d) { d.puertas[0].rootPanel->lower->colour = 3; }},
      {"a construction setting", [](Pagina& d) { d.profundidad = 70; }},
      {"the client", [](Pagina& d) { d.telefono = "1"; }},
      {"the order", [](Pagina& d) { d.perfilMadera = 2; }},
      {"the delivery date", [](Pagina& d) { d.fechaEntrega = "1/1/10"; }},
  };
  for (const auto& [que, cambiar] : casos) {
    Pagina otro = doc;
    marcarSeleccion(otro);
    EXPECT_TRUE(mismoDiseno(doc, otro)) << que;
    cambiar(otro);
    EXPECT_FALSE(mismoDiseno(doc, otro)) << que;
  }
}

// Undo keeps the view the user has now (zoom, frames), and leaves no gesture half done.
TEST_F(HistorialTest, UndoKeepsTheViewAndLeavesNoGestureHalfDone) {
  const Pagina antes = doc;
  anadirPuntoPared(doc, MPunto(10, 10));
  historial.registrar(antes, doc, "Pared", Accion::VerSuperior);
  doc.escala = 1.4;
  doc.anchoPlano = 1111;
  doc.verGuia = true;
  doc.esquina1 = MPunto(3, 3);
  doc.movidoFrontal = 4;
  historial.deshacer(doc);
  EXPECT_EQ(doc.numPuntos(), antes.numPuntos());
  EXPECT_EQ(doc.escala, 1.4);
  EXPECT_EQ(doc.anchoPlano, 1111);
  EXPECT_TRUE(doc.verGuia);
  EXPECT_FALSE(doc.esquina1);
  EXPECT_EQ(doc.movidoFrontal, -1);
}

} // namespace
