// A design that uses every record of the project file, built with the program's own
// commands, and a field-by-field comparison of two documents as the file keeps them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/numeros.h"
#include "commands/comandos.h"
#include "document/pagina.h"
#include "doors/puerta.h"
#include "tests/fake_host.h"
#include "tests/model/armario_fixture.h"
#include "tests/seleccion_hueco.h"
#include "wardrobe/armario.h"

namespace proyecto_rico {

using ::baldas;
using ::clicEnHueco;
using ::dividir;
using ::soltarSeleccion;

// A click on leaf h and the button of library model `modelo`: the accessory on top of its
// stack, with the library's height, width share and gap.
inline Instancia& apilar(Pagina& doc, FakeHost& host, Hueco& h, int modelo) {
  static const BibliotecaAccesorios biblioteca = bibliotecaSinMallas();
  const size_t antes = h.instances.size();
  insertar(doc, host, biblioteca, h, modelo);
  EXPECT_EQ(h.instances.size(), antes + 1) << "model " << modelo << " does not fit";
  return h.instances.back();
}

// Accessory `a` of leaf h dragged up by `subida` with the move tool, as the repaints of the
// drag move it: its gap grows and the free space above it shrinks.
inline void arrastrarHueco(Pagina& doc, Hueco& h, const Instancia& a, double subida) {
  const int i = static_cast<int>(&a - h.instances.data());
  doc.moviendoFrontal = true; // the first repaint records where the drag starts
  doc.desplazamiento = Punto();
  h.dragInstance(doc, i);
  doc.desplazamiento.z = subida;
  h.dragInstance(doc, i);
  doc.desplazamiento = Punto();
}

// A double click on accessory `a`: it goes to the other side of its compartment.
inline void voltear(Pagina& doc, Instancia& a) {
  soltarSeleccion(*doc.armario->rootCompartment);
  a.selected = true;
  voltearAccesorios(doc);
  a.selected = false;
}

// Every panel of the tree lets go of the selection.
inline void soltarPaneles(HuecoP& p) {
  p.selected = false;
  if (p.box) p.box->selected = false;
  if (!p.isSplit()) return;
  p.rail->selected = false;
  soltarPaneles(*p.lower);
  soltarPaneles(*p.upper);
}

// A click on panel `panel` of door p in the doors view, as the pick leaves it: the panel
// alone selected, its door named and the split counter started afresh.
inline void clicEnPanel(Pagina& doc, const Puerta& p, HuecoP& panel) {
  for (Puerta& q : doc.puertas)
    soltarPaneles(*q.rootPanel);
  panel.selected = true;
  panel.box->selected = true;
  doc.seleccionPuertas = 1;
  doc.puertaSeleccionada = p.index;
  doc.seleccionEsHueco = true;
  doc.numBaldaPuerta = doc.numDivision = 1;
}

// A click on a panel, then "Balda" pressed in the doors view until it holds `partes` parts.
// Between presses the repaint names the door of the panel, which stays selected.
inline void partirPanel(Pagina& doc, FakeHost& host, const Puerta& p, HuecoP& panel, int partes) {
  host.vista(Accion::VerPuertas);
  clicEnPanel(doc, p, panel);
  for (int i = 1; i < partes; ++i) {
    doc.puertaSeleccionada = p.index;
    crearBalda(doc, host);
  }
}

// A click on a panel and a finish or colour swatch.
inline void texturaPanel(Pagina& doc, FakeHost& host, const Puerta& p, HuecoP& panel, int slot) {
  host.vista(Accion::VerPuertas);
  clicEnPanel(doc, p, panel);
  asignarTextura(doc, host, slot);
}
inline void colorPanel(Pagina& doc, FakeHost& host, const Puerta& p, HuecoP& panel, int slot) {
  host.vista(Accion::VerPuertas);
  clicEnPanel(doc, p, panel);
  asignarColor(doc, host, slot);
}

// Fills `doc` (just reset) with a closed room, two cajeados, a wardrobe with nested
// divisions and shelves, a pull-out shelf, accessories on both sides (the last compartment
// of the tree among them), three doors of both types with split, textured and coloured
// panels, the order form and a client with accented letters. Built with the commands a user
// would press, with a host of its own: the design ends with nothing selected.
inline void construir(Pagina& doc) {
  FakeHost host;
  doc.nombre = "Ramón Gómez Núñez";
  doc.direccion = "C/ Mayor 5, 2º";
  doc.localidad = "León";
  doc.telefono = "987 123 456";
  doc.movil = "600 000 001";
  doc.fechaEntrega = "20/4/09";
  doc.altura = 262;
  doc.grosor = 12;
  doc.moldura = 7;
  doc.interior = "Haya vaporizada";
  doc.espesorBalda = 2.4;
  doc.profundidad = 61.5;
  doc.altillo = 4.5;

  // A closed room with one slanting wall, whose length and angle have many digits.
  for (auto [x, y] : {std::pair{100, 100}, {433, 100}, {460, 355}, {100, 355}, {100, 100}}) {
    MPunto p(x, y);
    doc.anadirPunto(p);
  }
  doc.esquina1 = MPunto(150, 300);
  doc.esquina2 = MPunto(190, 355);
  EXPECT_TRUE(crearCajeado(doc));
  doc.esquina1 = MPunto(380, 140);
  doc.esquina2 = MPunto(420, 100);
  EXPECT_TRUE(crearCajeado(doc));
  // Raised, turned, and a height the cajeado panel cannot give, but the file keeps.
  Pilar& alto = doc.cajeados.back();
  alto.posicion.y = 80.5;
  alto.tamano.y = -12.25;
  alto.rotacion.y = 33;

  doc.puntos[1].seleccionado = true;
  crearArmario(doc, host);
  EXPECT_TRUE(doc.armario) << "the wardrobe of the second wall";
  Hueco& raiz = *doc.armario->rootCompartment;

  // Three columns; the middle one gets shelves (one of them pull-out), the right one a
  // drawer and a bar and then shelves over them, whose top part holds a tie rack turned right.
  dividir(doc, host, raiz, 3);
  Hueco& izquierda = *raiz.first;
  Hueco& centro = *raiz.second->first;
  Hueco& derecha = *raiz.second->second;
  apilar(doc, host, izquierda, 0);
  voltear(doc, apilar(doc, host, izquierda, 5));
  // A folding bar dragged up to a gap with many digits.
  arrastrarHueco(doc, izquierda, apilar(doc, host, izquierda, 9), 86.3333333);
  baldas(doc, host, centro, 3);
  // The upper shelf under the mouse, and "Tipo".
  soltarSeleccion(raiz);
  centro.second->board->selected = true;
  doc.resaltadoFrontal = 1;
  doc.seleccionEsHueco = false;
  cambiarTipo(doc, host);
  doc.resaltadoFrontal = -1;
  dividir(doc, host, *centro.first, 2);
  apilar(doc, host, derecha, 1);
  arrastrarHueco(doc, derecha, apilar(doc, host, derecha, 12), 60);
  baldas(doc, host, derecha, 2);
  voltear(doc, apilar(doc, host, *derecha.second, 14));
  soltarSeleccion(raiz);

  // Three doors: a slim one in three panels, a wide one split twice, a plain one.
  for (int i = 0; i < 3; ++i)
    anadirPuerta(doc);
  Puerta& p0 = doc.puertas[0];
  partirPanel(doc, host, p0, *p0.rootPanel, 3);
  texturaPanel(doc, host, p0, *p0.rootPanel->lower, 3);
  colorPanel(doc, host, p0, *p0.rootPanel->upper->lower, 5);
  texturaPanel(doc, host, p0, *p0.rootPanel->upper->upper, 7);
  Puerta& p1 = doc.puertas[1];
  clicEnPanel(doc, p1, *p1.rootPanel);
  cambiarTipo(doc, host);
  partirPanel(doc, host, p1, *p1.rootPanel, 2);
  partirPanel(doc, host, p1, *p1.rootPanel->lower, 2);
  texturaPanel(doc, host, p1, *p1.rootPanel->lower->lower, 0);
  colorPanel(doc, host, p1, *p1.rootPanel->lower->upper, 2);
  texturaPanel(doc, host, p1, *p1.rootPanel->upper, 6);
  Puerta& p2 = doc.puertas[2];
  colorPanel(doc, host, p2, *p2.rootPanel, 1);
  for (Puerta& p : doc.puertas)
    soltarPaneles(*p.rootPanel);
  doc.seleccionFrontal = doc.seleccionPuertas = doc.puertaSeleccionada = -1;

  // The order form: the scope and the tallies as the program works them out, the rest
  // picked by hand.
  EXPECT_EQ(elegirAlcancePedido(doc), 1);
  contarPiezas(doc);
  doc.madera = 2;
  doc.terminal = 1;
  doc.numTerminal = 3;
  doc.conColor = true;
  doc.letraC = 4;
  doc.numeroC = 11;
  doc.muestra = true;
  doc.perfilEsAluminio = true;
  doc.perfilAluminio = 2;
  doc.lNormal = 1;
  doc.lViselada = 2;
  doc.lMadera = 3;
  doc.persiana = 4;
  doc.lColor = 5;
  doc.lOxidoCol = 6;
  doc.lMelamina = 7;
  doc.cTraslucido = 8;
  doc.cTRasDise = 9;
  doc.cTMadera = 10;
  doc.costadoIzq = 1;
  doc.costadoDer = 2;
  EXPECT_TRUE(host.messages.empty()) << "no command refused the design";
}

// Transient flags the file does not keep, set all over the design.
inline void marcarSeleccion(Pagina& doc) {
  doc.puntos[2].seleccionado = true;
  doc.cajeados[0].seleccionado = true;
  Hueco& raiz = *doc.armario->rootCompartment;
  raiz.selected = true;
  raiz.board->selected = true;
  raiz.first->box->selected = true;
  raiz.first->instances[0].selected = true;
  doc.armario->plinth.selected = true;
  doc.puertas[0].rootPanel->selected = true;
  doc.puertas[0].rootPanel->rail->selected = true;
  doc.puertas[1].leftStile->selected = true;
  doc.puertas[1].rootPanel->lower->box->selected = true;
}

// Values as the file keeps them: six significant digits.
inline std::string r6(double v) { return textoReal(v); }

#define QV_REAL(a, b) EXPECT_EQ(proyecto_rico::r6(a), proyecto_rico::r6(b)) << donde << " " #a
#define QV_PUNTO(a, b)                                                                             \
  do {                                                                                             \
    QV_REAL((a).x, (b).x);                                                                         \
    QV_REAL((a).y, (b).y);                                                                         \
    QV_REAL((a).z, (b).z);                                                                         \
  } while (0)

// `leido` as read back from a file written from `guardado`; every selected flag of `leido`
// must be clear.
inline void igualCubo(const Cubo& guardado, const Cubo& leido, const std::string& donde) {
  EXPECT_EQ(guardado.kind, leido.kind) << donde;
  QV_PUNTO(guardado.size, leido.size);
  QV_PUNTO(guardado.position, leido.position);
  QV_PUNTO(guardado.rotation, leido.rotation);
  EXPECT_EQ(guardado.shelfType, leido.shelfType) << donde;
  EXPECT_FALSE(leido.selected) << donde;
}

inline void igualCuboP(const BaldaPuerta& guardado, const BaldaPuerta& leido,
                       const std::string& donde) {
  EXPECT_EQ(guardado.kind, leido.kind) << donde;
  EXPECT_EQ(guardado.doorIndex, leido.doorIndex) << donde;
  QV_PUNTO(guardado.size, leido.size);
  QV_PUNTO(guardado.position, leido.position);
  QV_PUNTO(guardado.rotation, leido.rotation);
  EXPECT_FALSE(leido.selected) << donde;
}

inline void igualInstancia(const Instancia& a, const Instancia& b, const std::string& donde) {
  QV_PUNTO(a.size, b.size);
  QV_PUNTO(a.position, b.position);
  QV_PUNTO(a.rotation, b.rotation);
  QV_REAL(a.gap, b.gap);
  QV_REAL(a.widthFraction, b.widthFraction);
  EXPECT_EQ(a.rightAligned, b.rightAligned) << donde;
  EXPECT_EQ(a.movable, b.movable) << donde;
  EXPECT_EQ(a.modelIndex, b.modelIndex) << donde;
  EXPECT_FALSE(b.selected) << donde;
}

inline void igualHueco(const Hueco& guardado, const Hueco& leido, const std::string& donde) {
  EXPECT_EQ(guardado.kind, leido.kind) << donde;
  QV_PUNTO(guardado.size, leido.size);
  QV_PUNTO(guardado.position, leido.position);
  QV_PUNTO(guardado.rotation, leido.rotation);
  QV_REAL(guardado.height, leido.height);
  QV_REAL(guardado.instanceCount, leido.instanceCount);
  QV_REAL(guardado.usedHeight, leido.usedHeight);
  QV_REAL(guardado.fixedHeight, leido.fixedHeight);
  EXPECT_FALSE(leido.selected) << donde;
  igualCubo(*guardado.box, *leido.box, donde + ".box");
  ASSERT_EQ(guardado.instances.size(), leido.instances.size()) << donde;
  for (size_t i = 0; i < guardado.instances.size(); ++i) {
    igualInstancia(guardado.instances[i], leido.instances[i],
                   donde + ".instances[" + std::to_string(i) + "]");
  }
  ASSERT_EQ(guardado.isLeaf(), leido.isLeaf()) << donde;
  if (guardado.isLeaf()) return;
  igualCubo(*guardado.board, *leido.board, donde + ".board");
  igualHueco(*guardado.first, *leido.first, donde + ".first");
  igualHueco(*guardado.second, *leido.second, donde + ".second");
}

inline void igualPanel(const HuecoP& guardado, const HuecoP& leido, const std::string& donde) {
  EXPECT_EQ(guardado.kind, leido.kind) << donde;
  QV_PUNTO(guardado.size, leido.size);
  QV_PUNTO(guardado.position, leido.position);
  QV_PUNTO(guardado.rotation, leido.rotation);
  QV_REAL(guardado.height, leido.height);
  EXPECT_EQ(guardado.doorIndex, leido.doorIndex) << donde;
  EXPECT_EQ(guardado.texture, leido.texture) << donde;
  EXPECT_EQ(guardado.colour, leido.colour) << donde;
  EXPECT_FALSE(leido.selected) << donde;
  igualCuboP(*guardado.box, *leido.box, donde + ".box");
  ASSERT_EQ(guardado.isSplit(), leido.isSplit()) << donde;
  if (!guardado.isSplit()) return;
  igualCuboP(*guardado.rail, *leido.rail, donde + ".rail");
  igualPanel(*guardado.lower, *leido.lower, donde + ".lower");
  igualPanel(*guardado.upper, *leido.upper, donde + ".upper");
}

// Everything the file keeps, compared field by field.
inline void igualDocumento(const Pagina& guardado, const Pagina& leido) {
  std::string donde = "client";
  EXPECT_EQ(guardado.nombre, leido.nombre);
  EXPECT_EQ(guardado.direccion, leido.direccion);
  EXPECT_EQ(guardado.localidad, leido.localidad);
  EXPECT_EQ(guardado.telefono, leido.telefono);
  EXPECT_EQ(guardado.movil, leido.movil);
  EXPECT_EQ(guardado.fecha, leido.fecha);
  EXPECT_EQ(guardado.fechaEntrega, leido.fechaEntrega);
  EXPECT_EQ(guardado.altura, leido.altura);
  EXPECT_EQ(guardado.grosor, leido.grosor);
  EXPECT_EQ(guardado.moldura, leido.moldura);
  EXPECT_EQ(guardado.interior, leido.interior);
  donde = "defaults";
  QV_REAL(guardado.altillo, leido.altillo);
  QV_REAL(guardado.grosorF, leido.grosorF);
  QV_REAL(guardado.zocalo, leido.zocalo);
  QV_REAL(guardado.espesorBalda, leido.espesorBalda);
  QV_REAL(guardado.profundidad, leido.profundidad);
  EXPECT_EQ(guardado.tipoPedido, leido.tipoPedido);
  for (auto campo :
       {&Pagina::madera, &Pagina::terminal, &Pagina::numTerminal, &Pagina::letraC, &Pagina::numeroC,
        &Pagina::perfilMadera, &Pagina::perfilAluminio, &Pagina::lNormal, &Pagina::lViselada,
        &Pagina::lMadera, &Pagina::persiana, &Pagina::lColor, &Pagina::lOxidoCol,
        &Pagina::lMelamina, &Pagina::cTraslucido, &Pagina::cTRasDise, &Pagina::cTMadera,
        &Pagina::costadoIzq, &Pagina::costadoDer})
    EXPECT_EQ(guardado.*campo, leido.*campo);
  for (auto campo :
       {&Pagina::conColor, &Pagina::muestra, &Pagina::perfilEsMadera, &Pagina::perfilEsAluminio})
    EXPECT_EQ(guardado.*campo, leido.*campo);
  EXPECT_EQ(guardado.recuentos, leido.recuentos);

  ASSERT_EQ(guardado.puntos.size(), leido.puntos.size());
  for (size_t i = 0; i < guardado.puntos.size(); ++i) {
    const MPunto &a = guardado.puntos[i], &b = leido.puntos[i];
    donde = "puntos[" + std::to_string(i) + "]";
    EXPECT_EQ(a.x, b.x) << donde;
    EXPECT_EQ(a.y, b.y) << donde;
    QV_PUNTO(a.normal.value_or(Punto()), b.normal.value_or(Punto()));
    QV_REAL(a.angulo, b.angulo);
    QV_REAL(a.longitud, b.longitud);
    EXPECT_FALSE(b.seleccionado) << donde;
  }
  ASSERT_EQ(guardado.cajeados.size(), leido.cajeados.size());
  for (size_t i = 0; i < guardado.cajeados.size(); ++i) {
    const Pilar &a = guardado.cajeados[i], &b = leido.cajeados[i];
    donde = "cajeados[" + std::to_string(i) + "]";
    EXPECT_EQ(a.tipo, b.tipo) << donde;
    QV_PUNTO(a.tamano, b.tamano);
    QV_PUNTO(a.posicion, b.posicion);
    QV_PUNTO(a.rotacion, b.rotacion);
    EXPECT_FALSE(b.seleccionado) << donde;
  }

  ASSERT_EQ(guardado.armario != nullptr, leido.armario != nullptr);
  if (guardado.armario) {
    const Armario &a = *guardado.armario, &b = *leido.armario;
    donde = "armario";
    QV_PUNTO(a.size, b.size);
    QV_PUNTO(a.position, b.position);
    QV_PUNTO(a.rotation, b.rotation);
    QV_REAL(a.backThickness, b.backThickness);
    QV_REAL(a.doorSpace, b.doorSpace);
    igualCubo(a.plinth, b.plinth, "plinth");
    igualCubo(a.leftSide, b.leftSide, "leftSide");
    igualCubo(a.rightSide, b.rightSide, "rightSide");
    igualCubo(a.topPanel, b.topPanel, "topPanel");
    igualHueco(*a.rootCompartment, *b.rootCompartment, "root");
  }

  EXPECT_EQ(static_cast<int>(leido.puertas.size()), leido.numPuertas);
  ASSERT_EQ(guardado.puertas.size(), leido.puertas.size());
  for (size_t i = 0; i < guardado.puertas.size(); ++i) {
    const Puerta &a = guardado.puertas[i], &b = leido.puertas[i];
    donde = "puertas[" + std::to_string(i) + "]";
    EXPECT_EQ(a.type, b.type) << donde;
    EXPECT_EQ(a.index, b.index) << donde;
    QV_PUNTO(a.size, b.size);
    QV_PUNTO(a.position, b.position);
    QV_PUNTO(a.rotation, b.rotation);
    igualCuboP(*a.bottomRail, *b.bottomRail, donde + ".bottomRail");
    igualCuboP(*a.topRail, *b.topRail, donde + ".topRail");
    igualCuboP(*a.leftStile, *b.leftStile, donde + ".leftStile");
    igualCuboP(*a.rightStile, *b.rightStile, donde + ".rightStile");
    igualPanel(*a.rootPanel, *b.rootPanel, donde + ".rootPanel");
  }
}

#undef QV_PUNTO
#undef QV_REAL

} // namespace proyecto_rico
