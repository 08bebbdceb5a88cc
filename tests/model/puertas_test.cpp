// Doors: the row laid across the wardrobe front, door frames by profile type, type changes.
#include <gtest/gtest.h>

#include <memory>

#include "commands/comandos.h"
#include "document/pagina.h"
#include "doors/puerta.h"
#include "tests/fake_host.h"
#include "tests/model/proyecto_rico.h"
#include "wardrobe/armario.h"

namespace {

class PuertasTest : public ::testing::Test {
protected:
  void SetUp() override { doc.reiniciar(host); }

  // A wardrobe of W x H x D at (x, 0, z); only the fields the doors read.
  void armario(double W, double H, double D, double x = 0, double z = 0) {
    doc.armario = std::make_unique<Armario>();
    doc.armario->size = Punto(W, H, D);
    doc.armario->position = Punto(x, 0, z);
    doc.armario->rotation = Punto(0, 0, 0);
  }

  FakeHost host;
  Pagina doc;
};

void esperarPunto(const Punto& p, double x, double y, double z) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
  EXPECT_NEAR(p.z, z, 1e-9);
}

} // namespace

TEST_F(PuertasTest, TwoDoorsOnA200WideWardrobeGetWidth97AndStandEdgeToEdge) {
  armario(200, 250, 64);
  layDoors(doc, 2);
  ASSERT_EQ(doc.puertas.size(), 2u);
  for (const Puerta& p : doc.puertas)
    esperarPunto(p.size, 97.0, 233.4, 8);
  esperarPunto(doc.puertas[0].position, 2, 10, 56);
  esperarPunto(doc.puertas[1].position, 99, 10, 56);
}

// Width, overlap allowance and where the last door ends, by number of doors.
TEST_F(PuertasTest, DoorWidthFollowsTheOverlapAllowanceForEachCount) {
  struct Caso {
    int n;
    double solape;
  } casos[] = {{1, 0}, {2, 3}, {3, 6}, {4, 6}, {5, 12}, {8, 12}};
  armario(300, 250, 64);
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.n << " doors");
    EXPECT_EQ(overlapAllowance(c.n), c.solape);
    layDoors(doc, c.n);
    ASSERT_EQ(static_cast<int>(doc.puertas.size()), c.n);
    const double w = (300 - 4.0 + c.solape) / c.n - 2.5;
    for (int i = 0; i < c.n; ++i) {
      const Puerta& p = doc.puertas[i];
      EXPECT_EQ(p.index, i);
      EXPECT_EQ(p.type, Puerta::TypeSlim);
      esperarPunto(p.size, w, 233.4, 8);
      // Edge to edge from the inside of the left side board, all in one plane.
      esperarPunto(p.position, 2 + i * w, 10, 56);
      esperarPunto(p.rotation, 0, 0, 0);
    }
  }
}

TEST_F(PuertasTest, SingleDoorIsWardrobeWidthLessSixAndAHalf) {
  armario(180, 250, 64);
  layDoors(doc, 1);
  ASSERT_EQ(doc.puertas.size(), 1u);
  EXPECT_DOUBLE_EQ(doc.puertas[0].size.x, 180 - 6.5);
  EXPECT_DOUBLE_EQ(doc.puertas[0].position.x, doc.espesorBalda);
}

// Top edge 1.6 below the top board, bottom edge 4 above the plinth, front flush with the
// wardrobe, for other settings too.
TEST_F(PuertasTest, DoorsSitBetweenPlinthAndTopBoardInTheDoorSpace) {
  doc.zocalo = 10;
  doc.altillo = 8;
  doc.espacioPuertas = 10;
  doc.grosorF = 1.5;
  doc.espesorBalda = 2.4;
  armario(240, 260, 70);
  layDoors(doc, 3);
  for (const Puerta& p : doc.puertas) {
    EXPECT_DOUBLE_EQ(p.position.y, doc.zocalo + 4.0);
    EXPECT_NEAR(p.position.y + p.size.y, 260 - doc.altillo - 1.6, 1e-9);
    EXPECT_DOUBLE_EQ(p.position.z, 70 - doc.espacioPuertas);
    EXPECT_DOUBLE_EQ(p.size.z, doc.espacioPuertas);
  }
  EXPECT_DOUBLE_EQ(doc.puertas[0].position.x, 2.4);
}

TEST_F(PuertasTest, LayingAgainReplacesEveryDoorWithPlainSlimOnes) {
  armario(200, 250, 64);
  layDoors(doc, 3);
  toggleDoorType(doc, doc.puertas[1]);
  proyecto_rico::partirPanel(doc, host, doc.puertas[0], *doc.puertas[0].rootPanel, 2);
  proyecto_rico::colorPanel(doc, host, doc.puertas[2], *doc.puertas[2].rootPanel, 4);
  ASSERT_TRUE(doc.puertas[0].rootPanel->isSplit());
  ASSERT_EQ(doc.puertas[2].rootPanel->colour, 4);

  layDoors(doc, 2);
  ASSERT_EQ(doc.puertas.size(), 2u);
  for (const Puerta& p : doc.puertas) {
    EXPECT_EQ(p.type, Puerta::TypeSlim);
    ASSERT_TRUE(p.rootPanel);
    EXPECT_FALSE(p.rootPanel->isSplit());
    EXPECT_EQ(p.rootPanel->texture, -1);
    EXPECT_EQ(p.rootPanel->colour, -1);
  }
}

TEST_F(PuertasTest, WithoutWardrobeOrWithoutACountNothingIsLaid) {
  layDoors(doc, 2);
  EXPECT_TRUE(doc.puertas.empty());
  armario(200, 250, 64);
  layDoors(doc, 2);
  layDoors(doc, 0);
  EXPECT_EQ(doc.puertas.size(), 2u);
}

TEST_F(PuertasTest, NewDoorHasNoPiecesUntilBuilt) {
  const Puerta p(3, Puerta::TypeWide);
  EXPECT_EQ(p.index, 3);
  EXPECT_EQ(p.type, Puerta::TypeWide);
  EXPECT_EQ(p.size, Punto());
  EXPECT_EQ(p.position, Punto());
  EXPECT_FALSE(p.bottomRail || p.topRail || p.leftStile || p.rightStile || p.rootPanel);
}

// The frame of a door of size (w, h, d) by type: rail height r and stile width s.
TEST_F(PuertasTest, FrameAndRootPanelFollowTheProfileType) {
  struct Caso {
    int type;
    double r, s;
  } casos[] = {{Puerta::TypeSlim, 3.0, 0.0}, {Puerta::TypeWide, 10.0, 5.5}};
  const double w = 97, h = 233.4, d = 8;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.type);
    Puerta p(2, c.type);
    p.buildDoor(w, h, d);
    esperarPunto(p.position, 0, 0, 0);
    struct Pieza {
      const BaldaPuerta* b;
      int kind;
      Punto size, position;
    } piezas[] = {
        {p.bottomRail.get(), 1, Punto(w, c.r, d), Punto(0, 0, 0)},
        {p.topRail.get(), 2, Punto(w, c.r, d), Punto(0, h - c.r, 0)},
        {p.leftStile.get(), 3, Punto(c.s, h - 2 * c.r, d), Punto(0, c.r, 0)},
        {p.rightStile.get(), 4, Punto(c.s, h - 2 * c.r, d), Punto(w - c.s, c.r, 0)},
    };
    for (const Pieza& pz : piezas) {
      ASSERT_TRUE(pz.b);
      SCOPED_TRACE(pz.kind);
      EXPECT_EQ(pz.b->kind, pz.kind);
      EXPECT_EQ(pz.b->doorIndex, 2);
      EXPECT_FALSE(pz.b->selected);
      esperarPunto(pz.b->size, pz.size.x, pz.size.y, pz.size.z);
      esperarPunto(pz.b->position, pz.position.x, pz.position.y, pz.position.z);
      esperarPunto(pz.b->rotation, 0, 0, 0);
    }
    const HuecoP& raiz = *p.rootPanel;
    EXPECT_EQ(raiz.kind, 6);
    EXPECT_EQ(raiz.doorIndex, 2);
    EXPECT_EQ(raiz.texture, -1);
    EXPECT_EQ(raiz.colour, -1);
    EXPECT_FALSE(raiz.isSplit());
    esperarPunto(raiz.size, w - 2 * c.s, h - 2 * c.r, d - 1);
    esperarPunto(raiz.position, c.s, c.r, 0);
    ASSERT_TRUE(raiz.box);
    EXPECT_EQ(raiz.box->kind, 10);
    EXPECT_EQ(raiz.box->doorIndex, 2);
    EXPECT_EQ(raiz.box->size, raiz.size);
    EXPECT_EQ(raiz.box->position, raiz.position);
  }
}

// Slim to wide to slim: the frame returns to its first dimensions, the document's profile
// width follows each change, and the panel tree comes back as one plain panel.
TEST_F(PuertasTest, TypeChangedTwiceRestoresTheFrameButNotThePanels) {
  armario(200, 250, 64);
  layDoors(doc, 2);
  Puerta& p = doc.puertas[1];
  const Punto inicio[4] = {p.bottomRail->size, p.topRail->position, p.leftStile->size,
                           p.rightStile->position};
  proyecto_rico::partirPanel(doc, host, p, *p.rootPanel, 3);
  proyecto_rico::texturaPanel(doc, host, p, *p.rootPanel, 5);
  ASSERT_TRUE(p.rootPanel->isSplit());
  ASSERT_EQ(p.rootPanel->texture, 5);

  struct Paso {
    int type;
    double anchoPerfil, r, s;
  } pasos[] = {{Puerta::TypeWide, 5.5, 10.0, 5.5}, {Puerta::TypeSlim, 3.0, 3.0, 0.0}};
  for (const Paso& paso : pasos) {
    SCOPED_TRACE(paso.type);
    // "Tipo" with the door picked in the doors view.
    doc.puertaSeleccionada = 1;
    cambiarTipo(doc, host);
    EXPECT_EQ(p.type, paso.type);
    EXPECT_EQ(doc.anchoPerfil, paso.anchoPerfil);
    EXPECT_DOUBLE_EQ(p.bottomRail->size.y, paso.r);
    EXPECT_DOUBLE_EQ(p.topRail->position.y, p.size.y - paso.r);
    EXPECT_DOUBLE_EQ(p.leftStile->size.y, p.size.y - 2 * paso.r);
    // The stiles meet the panel on both sides.
    EXPECT_DOUBLE_EQ(p.leftStile->size.x, paso.s);
    EXPECT_DOUBLE_EQ(p.rightStile->position.x, p.size.x - paso.s);
    EXPECT_DOUBLE_EQ(p.rootPanel->position.x, p.leftStile->position.x + p.leftStile->size.x);
    EXPECT_DOUBLE_EQ(p.rootPanel->position.x + p.rootPanel->size.x, p.rightStile->position.x);
    EXPECT_DOUBLE_EQ(p.rootPanel->position.y, p.bottomRail->size.y);
    EXPECT_FALSE(p.rootPanel->isSplit());
    EXPECT_EQ(p.rootPanel->texture, -1);
    // The other door is untouched.
    EXPECT_EQ(doc.puertas[0].type, Puerta::TypeSlim);
  }
  EXPECT_EQ(p.bottomRail->size, inicio[0]);
  EXPECT_EQ(p.topRail->position, inicio[1]);
  EXPECT_EQ(p.leftStile->size, inicio[2]);
  EXPECT_EQ(p.rightStile->position, inicio[3]);
  // x and z of the rails are kept.
  EXPECT_DOUBLE_EQ(p.bottomRail->size.x, p.size.x);
  EXPECT_DOUBLE_EQ(p.bottomRail->size.z, p.size.z);
}

// The list holds its doors by value: when it grows into new storage, or a door is taken
// out and the rest move down, every door keeps its frame and its panel tree, splits and
// finishes included.
TEST_F(PuertasTest, DoorsMoveWithinTheListWithoutLosingTheirPanels) {
  armario(200, 250, 64);
  layDoors(doc, 8);
  for (int i = 0; i < 8; ++i) {
    HuecoP& raiz = *doc.puertas[i].rootPanel;
    raiz.selected = true;
    raiz.splitPanel(2, doc.puertas[i].type);
    raiz.selected = false;
    ASSERT_TRUE(raiz.isSplit());
    raiz.lower->texture = i % 8;
    raiz.upper->colour = i % 7;
  }
  const std::vector<Puerta> antes = doc.puertas; // deep copies
  ASSERT_TRUE(antes[7].rootPanel->isSplit());

  doc.puertas.shrink_to_fit();
  const Puerta* sitio = doc.puertas.data();
  doc.puertas.emplace_back(8, Puerta::TypeSlim);
  ASSERT_NE(doc.puertas.data(), sitio) << "the doors moved to new storage";
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(doc.puertas[i], antes[i]) << i;

  doc.puertas.erase(doc.puertas.begin());
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(doc.puertas[i], antes[i + 1]) << i;
    ASSERT_TRUE(doc.puertas[i].rootPanel && doc.puertas[i].rootPanel->isSplit());
    EXPECT_EQ(doc.puertas[i].rootPanel->lower->texture, (i + 1) % 8);
  }
}

// A door index left over from a longer row names no door, so a command cannot reach past
// the list.
TEST_F(PuertasTest, SelectedDoorIsNullUnlessTheIndexNamesADoor) {
  armario(200, 250, 64);
  layDoors(doc, 3);
  struct Caso {
    int indice;
    bool existe;
  } casos[] = {{-1, false}, {0, true}, {2, true}, {3, false}, {17, false}};
  for (const Caso& c : casos) {
    doc.puertaSeleccionada = c.indice;
    Puerta* p = selectedDoor(doc);
    EXPECT_EQ(p != nullptr, c.existe) << c.indice;
    if (p) {
      EXPECT_EQ(p->index, c.indice);
    }
  }
  doc.puertaSeleccionada = 2;
  layDoors(doc, 2);
  EXPECT_EQ(selectedDoor(doc), nullptr);
}

namespace {

// The panels of a door after the row was laid again, against the same door before: the same
// splits, finishes, heights and rails, as wide as `ancho` from x `x`, each box rebuilt.
void mismosPaneles(const HuecoP& antes, const HuecoP& despues, double x, double ancho) {
  EXPECT_EQ(despues.texture, antes.texture);
  EXPECT_EQ(despues.colour, antes.colour);
  EXPECT_NEAR(despues.position.y, antes.position.y, 1e-9);
  EXPECT_NEAR(despues.size.y, antes.size.y, 1e-9);
  EXPECT_NEAR(despues.position.x, x, 1e-9);
  EXPECT_NEAR(despues.size.x, ancho, 1e-9);
  EXPECT_EQ(despues.box->size, despues.size);
  EXPECT_EQ(despues.box->position, despues.position);
  ASSERT_EQ(despues.isSplit(), antes.isSplit());
  if (!antes.isSplit()) return;
  EXPECT_NEAR(despues.rail->position.y, antes.rail->position.y, 1e-9);
  EXPECT_EQ(despues.rail->size.y, antes.rail->size.y);
  EXPECT_NEAR(despues.rail->size.x, ancho, 1e-9);
  mismosPaneles(*antes.lower, *despues.lower, x, ancho);
  mismosPaneles(*antes.upper, *despues.upper, x, ancho);
}

} // namespace

// "Puerta +" from three doors to four, then "Puerta -" back to three: each door that stays
// keeps its profile, splits and finishes, narrowed or widened to the row's width; the new
// door is plain; every size and place is that of a fresh row.
TEST_F(PuertasTest, PuertaMasAndMenosKeepTheSplitsAndFinishesOfTheDoorsThatStay) {
  using namespace proyecto_rico;
  armario(300, 250, 64);
  for (int i = 0; i < 3; ++i)
    anadirPuerta(doc);
  ASSERT_EQ(doc.puertas.size(), 3u);
  // Door 1: three panels in wood, mirror and clear glass. Door 2: the wide frame, two panels
  // in colours. Door 3: one mirror panel.
  partirPanel(doc, host, doc.puertas[0], *doc.puertas[0].rootPanel, 3);
  HuecoP& a = *doc.puertas[0].rootPanel;
  texturaPanel(doc, host, doc.puertas[0], *a.lower, 0);
  texturaPanel(doc, host, doc.puertas[0], *a.upper->lower, 5);
  texturaPanel(doc, host, doc.puertas[0], *a.upper->upper, 4);
  doc.puertaSeleccionada = 1;
  cambiarTipo(doc, host);
  partirPanel(doc, host, doc.puertas[1], *doc.puertas[1].rootPanel, 2);
  colorPanel(doc, host, doc.puertas[1], *doc.puertas[1].rootPanel->lower, 3);
  colorPanel(doc, host, doc.puertas[1], *doc.puertas[1].rootPanel->upper, 6);
  texturaPanel(doc, host, doc.puertas[2], *doc.puertas[2].rootPanel, 5);
  for (Puerta& p : doc.puertas)
    soltarPaneles(*p.rootPanel);
  doc.puertaSeleccionada = -1;
  const std::vector<Puerta> tres = doc.puertas;
  ASSERT_EQ(tres[1].type, Puerta::TypeWide);

  for (int puertas : {4, 3}) {
    SCOPED_TRACE(puertas == 4 ? "Puerta +" : "Puerta -");
    if (puertas == 4)
      anadirPuerta(doc);
    else
      quitarPuerta(doc);
    Pagina fresca = doc;
    layDoors(fresca, puertas);
    ASSERT_EQ(static_cast<int>(doc.puertas.size()), puertas);
    for (int i = 0; i < puertas; ++i) {
      SCOPED_TRACE(i);
      const Puerta& p = doc.puertas[static_cast<size_t>(i)];
      const Puerta& f = fresca.puertas[static_cast<size_t>(i)];
      if (i == 3) {
        EXPECT_EQ(p, f) << "the new door is plain";
        continue;
      }
      const Puerta& antes = tres[static_cast<size_t>(i)];
      EXPECT_EQ(p.index, i);
      EXPECT_EQ(p.size, f.size);
      EXPECT_EQ(p.position, f.position);
      EXPECT_EQ(p.type, antes.type);
      // The frame of its own profile at the new size.
      Puerta marco(i, antes.type);
      marco.buildDoor(f.size.x, f.size.y, f.size.z);
      EXPECT_EQ(*p.bottomRail, *marco.bottomRail);
      EXPECT_EQ(*p.topRail, *marco.topRail);
      EXPECT_EQ(*p.leftStile, *marco.leftStile);
      EXPECT_EQ(*p.rightStile, *marco.rightStile);
      const double s = Puerta::stileWidth(antes.type);
      mismosPaneles(*antes.rootPanel, *p.rootPanel, s, p.size.x - 2 * s);
      if (puertas == 3) {
        EXPECT_EQ(p.size, antes.size);
      }
    }
  }
}
