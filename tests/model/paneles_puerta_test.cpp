// Door panels: splits into equal parts, rail removal, finishes and rail drags with their limits.
#include <gtest/gtest.h>

#include <vector>

#include "commands/comandos.h"
#include "document/pagina.h"
#include "doors/huecop.h"
#include "doors/puerta.h"
#include "tests/fake_host.h"
#include "tests/model/proyecto_rico.h"

namespace {

class PanelesTest : public ::testing::Test {
protected:
  void SetUp() override { montar(Puerta::TypeSlim); }

  // One door of profile `type` whose root panel is 91 x 227.4 x 7 at (0, 3, 0), as a slim
  // door 91 wide has it, with the doors view showing.
  void montar(int type) {
    doc.reiniciar(host);
    host.vista(Accion::VerPuertas);
    doc.puertas.clear();
    doc.puertas.emplace_back(0, type);
    doc.puertas[0].rootPanel = HuecoP::makePanel(0, Punto(91, 227.4, 7), Punto(0, 3, 0));
    raiz = doc.puertas[0].rootPanel.get();
  }

  // A click on panel p and "Balda" pressed until it holds n parts.
  void partir(HuecoP& p, int n) { proyecto_rico::partirPanel(doc, host, doc.puertas[0], p, n); }

  // The leaves bottom to top and the rails in drawing order.
  static void hojas(HuecoP& n, std::vector<HuecoP*>& out) {
    if (!n.isSplit()) {
      out.push_back(&n);
      return;
    }
    hojas(*n.lower, out);
    hojas(*n.upper, out);
  }
  static void rieles(HuecoP& n, std::vector<BaldaPuerta*>& out) {
    if (!n.isSplit()) return;
    out.push_back(n.rail.get());
    rieles(*n.lower, out);
    rieles(*n.upper, out);
  }
  std::vector<HuecoP*> hojas() {
    std::vector<HuecoP*> v;
    hojas(*raiz, v);
    return v;
  }
  std::vector<BaldaPuerta*> rieles() {
    std::vector<BaldaPuerta*> v;
    rieles(*raiz, v);
    return v;
  }

  // Starts a drag of the rail of node by delta and applies it as the doors view does.
  void arrastrar(HuecoP& node, double delta) {
    doc.moviendoFrontal = true;
    doc.desplazamiento = Punto(0, 0, 0);
    node.dragRailAndRefit(doc);
    doc.desplazamiento.z = delta;
    node.dragRailAndRefit(doc);
  }

  FakeHost host;
  Pagina doc;
  HuecoP* raiz = nullptr; // the door's root panel
};

} // namespace

// n equal parts of height d separated by n - 1 rails of thickness t, filling the panel.
TEST_F(PanelesTest, SplitGivesEqualPartsSeparatedByRailsOfTheProfileThickness) {
  struct Caso {
    int n, type;
    double t;
  } casos[] = {{2, 12, 3.0}, {3, 12, 3.0}, {4, 11, 5.5}, {5, 11, 5.5}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.n << " parts, type " << c.type);
    montar(c.type);
    partir(*raiz, c.n);
    EXPECT_EQ(doc.anchoPerfil, c.t);
    const double d = (227.4 - (c.n - 1) * c.t) / c.n;
    const std::vector<HuecoP*> h = hojas();
    const std::vector<BaldaPuerta*> r = rieles();
    ASSERT_EQ(static_cast<int>(h.size()), c.n);
    ASSERT_EQ(static_cast<int>(r.size()), c.n - 1);
    for (int i = 0; i < c.n; ++i) {
      EXPECT_NEAR(h[i]->size.y, d, 1e-9);
      EXPECT_NEAR(h[i]->height, d, 1e-9);
      EXPECT_NEAR(h[i]->position.y, 3 + i * (d + c.t), 1e-9);
      EXPECT_EQ(h[i]->size.x, 91);
      EXPECT_EQ(h[i]->size.z, 7);
      EXPECT_EQ(h[i]->kind, 6);
      EXPECT_EQ(h[i]->texture, -1);
      EXPECT_EQ(h[i]->colour, -1);
      EXPECT_FALSE(h[i]->selected);
      ASSERT_TRUE(h[i]->box);
      EXPECT_EQ(h[i]->box->size, h[i]->size);
      EXPECT_EQ(h[i]->box->position, h[i]->position);
    }
    for (int i = 0; i < c.n - 1; ++i) {
      EXPECT_EQ(r[i]->kind, 0);
      EXPECT_NEAR(r[i]->position.y, 3 + d + i * (d + c.t), 1e-9);
      EXPECT_EQ(r[i]->size, Punto(91, c.t, 7));
      EXPECT_EQ(r[i]->doorIndex, 0);
    }
    // The chain's top panel ends where the split panel ended.
    EXPECT_NEAR(h.back()->position.y + h.back()->size.y, 3 + 227.4, 1e-9);
  }
}

TEST_F(PanelesTest, PressingBaldaThreeTimesLeavesFourPartsAndNothingOfTheEarlierSplits) {
  partir(*raiz, 2);
  const BaldaPuerta* primerRiel = raiz->rail.get();
  raiz->lower->texture = 1; // a finish on a part of the first split, as a file may hold it
  // Two more presses: the split panel stays selected and the repaint names its door again.
  for (int i = 0; i < 2; ++i) {
    doc.puertaSeleccionada = 0;
    crearBalda(doc, host);
  }
  EXPECT_NE(raiz->rail.get(), primerRiel);
  EXPECT_EQ(hojas().size(), 4u);
  EXPECT_EQ(rieles().size(), 3u);
  for (HuecoP* h : hojas())
    EXPECT_EQ(h->texture, -1);
}

TEST_F(PanelesTest, OnlyTheSelectedPanelIsSplit) {
  partir(*raiz, 2);
  raiz->selected = false;
  HuecoP* arriba = raiz->upper.get();
  partir(*raiz->lower, 2);
  EXPECT_EQ(raiz->upper.get(), arriba);
  EXPECT_FALSE(arriba->isSplit());
  EXPECT_TRUE(raiz->lower->isSplit());
  EXPECT_EQ(hojas().size(), 3u);
}

TEST_F(PanelesTest, NothingSelectedSplitsNothing) {
  raiz->splitPanel(3, 12);
  EXPECT_FALSE(raiz->isSplit());
}

// "Balda" cuts a door panel only in the doors view and only with its door picked.
TEST_F(PanelesTest, BaldaSplitsNoPanelOutsideTheDoorsViewOrWithoutAPickedDoor) {
  struct Caso {
    Accion vista;
    int puerta;
    bool partido;
  } casos[] = {{Accion::VerPuertas, 0, true},
               {Accion::VerFrontal, 0, false},
               {Accion::VerSuperior, 0, false},
               {Accion::VerPuertas, -1, false},
               {Accion::VerPuertas, 1, false}}; // a door a longer row had
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.vista) << " door " << c.puerta);
    SetUp();
    proyecto_rico::clicEnPanel(doc, doc.puertas[0], *raiz);
    doc.puertaSeleccionada = c.puerta;
    host.vista(c.vista);
    crearBalda(doc, host);
    EXPECT_EQ(raiz->isSplit(), c.partido);
  }
}

// The counter of "Balda" starts at one, so a press never asks for fewer than two parts; the
// panel refuses them all the same, as none would divide by zero.
TEST_F(PanelesTest, FewerThanTwoPartsIsNoSplit) {
  for (int n : {1, 0, -2}) {
    raiz->selected = true;
    EXPECT_FALSE(raiz->splitPanel(n, 12)) << n;
    EXPECT_FALSE(raiz->isSplit()) << n;
  }
}

TEST_F(PanelesTest, RemovingTheSelectedRailRestoresThePanelWithItsFinish) {
  doc.puertaSeleccionada = 0;
  asignarColor(doc, host, 2); // the door picked but no panel: nothing
  EXPECT_EQ(raiz->colour, -1);
  proyecto_rico::colorPanel(doc, host, doc.puertas[0], *raiz, 2);
  partir(*raiz, 2);
  raiz->selected = false;
  partir(*raiz->upper, 2);
  raiz->upper->selected = false;

  // "Borrar" in the doors view with the hovered rail's door picked.
  auto borrar = [this] {
    doc.puertaSeleccionada = 0;
    borrarSeleccion(doc, host);
  };
  // A rail that is not selected stays.
  borrar();
  EXPECT_EQ(rieles().size(), 2u);

  // The inner rail goes with its two panels.
  raiz->upper->rail->selected = true;
  borrar();
  EXPECT_EQ(rieles().size(), 1u);
  EXPECT_FALSE(raiz->upper->isSplit());
  EXPECT_FALSE(raiz->upper->lower || raiz->upper->upper);

  raiz->rail->selected = true;
  borrar();
  EXPECT_FALSE(raiz->isSplit());
  EXPECT_FALSE(raiz->lower || raiz->upper);
  EXPECT_EQ(raiz->colour, 2);
  ASSERT_TRUE(raiz->box);
  EXPECT_EQ(raiz->box->size, raiz->size);
}

// A texture clears the colour and a colour clears the texture, on the selected leaf only.
TEST_F(PanelesTest, TextureAndColourExcludeEachOther) {
  partir(*raiz, 3);
  raiz->selected = false;
  HuecoP& medio = *raiz->upper->lower;
  proyecto_rico::clicEnPanel(doc, doc.puertas[0], medio);
  struct Paso {
    bool textura;
    int slot, texture, colour;
  } pasos[] = {{true, 5, 5, -1}, {false, 3, -1, 3}, {true, 7, 7, -1}, {false, 0, -1, 0}};
  for (const Paso& p : pasos) {
    if (p.textura)
      asignarTextura(doc, host, p.slot);
    else
      asignarColor(doc, host, p.slot);
    EXPECT_EQ(medio.texture, p.texture);
    EXPECT_EQ(medio.colour, p.colour);
  }
  for (HuecoP* h : hojas())
    if (h != &medio) {
      EXPECT_TRUE(h->texture == -1 && h->colour == -1);
    }
}

TEST_F(PanelesTest, FinishOfASplitPanelStaysOnTheHiddenNode) {
  proyecto_rico::texturaPanel(doc, host, doc.puertas[0], *raiz, 4);
  partir(*raiz, 2);
  EXPECT_EQ(raiz->texture, 4);
  // The split node is still the selection: the repaint names its door again.
  doc.puertaSeleccionada = 0;
  asignarColor(doc, host, 1);
  EXPECT_EQ(raiz->colour, 1);
  EXPECT_EQ(raiz->lower->colour, -1);
  EXPECT_EQ(raiz->upper->colour, -1);
}

TEST_F(PanelesTest, HighestAndLowestRailFollowOnlyTheirChains) {
  partir(*raiz, 2); // rail at 3 + 112.2
  raiz->selected = false;
  partir(*raiz->lower, 3); // rails inside the lower half
  raiz->lower->selected = false;
  partir(*raiz->upper, 2);
  raiz->upper->selected = false;
  const HuecoP& abajo = *raiz->lower;
  // The highest rail of the lower half is its last upper rail, not its first.
  EXPECT_DOUBLE_EQ(abajo.highestRailY(0), abajo.upper->rail->position.y);
  EXPECT_GT(abajo.upper->rail->position.y, abajo.rail->position.y);
  EXPECT_DOUBLE_EQ(raiz->upper->lowestRailY(doc.altura), raiz->upper->rail->position.y);
  EXPECT_DOUBLE_EQ(raiz->highestRailY(0), raiz->upper->rail->position.y);
  EXPECT_DOUBLE_EQ(raiz->lowestRailY(doc.altura), abajo.rail->position.y);
  // A leaf leaves the running value alone.
  EXPECT_EQ(raiz->upper->upper->highestRailY(7), 7);
  EXPECT_EQ(raiz->upper->upper->lowestRailY(7), 7);
}

// Dragging the rail of a two-part panel: the rail follows the offset until a neighbour is
// flat, and the two neighbours always keep their summed height.
TEST_F(PanelesTest, RailDragStopsAtTheEdgesOfLeafNeighbours) {
  struct Caso {
    double delta, railY, abajo, arriba;
  };
  const double d = (227.4 - 3) / 2; // 112.2
  const double y0 = 3 + d;          // rail bottom
  const double total = 2 * d;
  const Caso casos[] = {
      {0, y0, d, d},
      {20, y0 + 20, d + 20, d - 20},
      {-30.5, y0 - 30.5, d - 30.5, d + 30.5},
      {-500, 3, 0, total},     // the lower leaf goes flat
      {500, y0 + d, total, 0}, // the upper leaf goes flat
      {d, y0 + d, total, 0},   // exactly at the limit
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.delta);
    SetUp();
    partir(*raiz, 2);
    raiz->selected = false;
    arrastrar(*raiz, c.delta);
    EXPECT_FALSE(doc.moviendoFrontal);
    EXPECT_NEAR(raiz->rail->position.y, c.railY, 1e-9);
    EXPECT_NEAR(raiz->lower->size.y, c.abajo, 1e-9);
    EXPECT_NEAR(raiz->lower->height, c.abajo, 1e-9);
    EXPECT_NEAR(raiz->upper->size.y, c.arriba, 1e-9);
    EXPECT_NEAR(raiz->upper->height, c.arriba, 1e-9);
    EXPECT_NEAR(raiz->upper->position.y, c.railY + 3, 1e-9);
    EXPECT_NEAR(raiz->lower->size.y + raiz->upper->size.y, total, 1e-9);
    EXPECT_EQ(raiz->lower->box->size, raiz->lower->size);
    EXPECT_EQ(raiz->upper->box->position, raiz->upper->position);
  }
}

// Each drag step works from the state recorded when the drag started, not from the last step.
TEST_F(PanelesTest, RailDragOffsetIsMeasuredFromTheStartOfTheDrag) {
  partir(*raiz, 2);
  raiz->selected = false;
  const double y0 = raiz->rail->position.y;
  doc.moviendoFrontal = true;
  doc.desplazamiento = Punto();
  raiz->dragRailAndRefit(doc);
  for (double delta : {5.0, 10.0, 2.0}) {
    doc.desplazamiento.z = delta;
    raiz->dragRailAndRefit(doc);
    EXPECT_NEAR(raiz->rail->position.y, y0 + delta, 1e-9);
  }
}

// A split neighbour stops the rail one rail thickness from its nearest rail; the panels of
// that neighbour next to the moved rail take up the change and its other rails stay put.
TEST_F(PanelesTest, RailDragStopsAgainstTheNearestRailOfASplitNeighbour) {
  // Two halves; the lower one in three parts, the upper one in two.
  auto montar = [this] {
    SetUp();
    partir(*raiz, 2);
    raiz->selected = false;
    partir(*raiz->lower, 3);
    raiz->lower->selected = false;
    partir(*raiz->upper, 2);
    raiz->upper->selected = false;
  };
  montar();
  const double y0 = raiz->rail->position.y;
  const double tope = raiz->lower->highestRailY(0) + 3;          // lowest place of the rail
  const double techo = raiz->upper->lowestRailY(doc.altura) - 3; // highest place
  const double railsL[2] = {raiz->lower->rail->position.y, raiz->lower->upper->rail->position.y};
  const double railU = raiz->upper->rail->position.y;
  const double arribaU = raiz->upper->position.y + raiz->upper->size.y;

  struct Caso {
    double delta, railY;
  } casos[] = {{-10, y0 - 10}, {-300, tope}, {15, y0 + 15}, {300, techo}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.delta);
    montar();
    HuecoP& L = *raiz->lower;
    HuecoP& U = *raiz->upper;
    arrastrar(*raiz, c.delta);
    const double y = raiz->rail->position.y;
    EXPECT_NEAR(y, c.railY, 1e-9);
    // The lower neighbour ends at the rail; its top leaf took up the change.
    EXPECT_NEAR(L.position.y + L.size.y, y, 1e-9);
    const HuecoP& hojaArriba = *L.upper->upper;
    EXPECT_NEAR(hojaArriba.position.y + hojaArriba.size.y, y, 1e-9);
    EXPECT_GE(hojaArriba.size.y, -1e-9);
    EXPECT_EQ(hojaArriba.box->size, hojaArriba.size);
    // The upper neighbour starts above the rail and still ends where it did.
    EXPECT_NEAR(U.position.y, y + 3, 1e-9);
    EXPECT_NEAR(U.position.y + U.size.y, arribaU, 1e-9);
    const HuecoP& hojaAbajo = *U.lower;
    EXPECT_NEAR(hojaAbajo.position.y, y + 3, 1e-9);
    EXPECT_NEAR(hojaAbajo.position.y + hojaAbajo.size.y, railU, 1e-9);
    EXPECT_GE(hojaAbajo.size.y, -1e-9);
    EXPECT_EQ(hojaAbajo.box->position, hojaAbajo.position);
    // No other rail moved.
    EXPECT_EQ(L.rail->position.y, railsL[0]);
    EXPECT_EQ(L.upper->rail->position.y, railsL[1]);
    EXPECT_EQ(U.rail->position.y, railU);
  }
}

TEST_F(PanelesTest, RefitSubtreeResizesOnlyThePanelNextToTheMovedEdge) {
  partir(*raiz, 3);
  raiz->selected = false;
  HuecoP& resto = *raiz->upper; // split: leaf, rail, leaf
  const double railY = resto.rail->position.y;
  const double arriba = resto.upper->size.y;

  // Its bottom moved up by 10.
  resto.position.y += 10;
  resto.size.y -= 10;
  resto.refitSubtree(HuecoP::Side::Upper);
  EXPECT_EQ(resto.lower->position.y, resto.position.y);
  EXPECT_NEAR(resto.lower->position.y + resto.lower->size.y, railY, 1e-9);
  EXPECT_EQ(resto.upper->size.y, arriba);
  EXPECT_EQ(resto.rail->position.y, railY);

  // Its top moved down by 4.
  const double abajo = resto.lower->size.y;
  resto.size.y -= 4;
  resto.refitSubtree(HuecoP::Side::Lower);
  EXPECT_NEAR(resto.upper->size.y, arriba - 4, 1e-9);
  EXPECT_EQ(resto.lower->size.y, abajo);
  EXPECT_EQ(resto.upper->box->size, resto.upper->size);
}
