// Accessories in a compartment: the fitting rule of insertion, removal with the stack
// dropping, the drag of a movable accessory, the flip to the other side.
#include <algorithm>

#include "tests/model/armario_fixture.h"

namespace {

using InstanciaTest = ArmarioFixture;

// Free height plus the accessories' slots always make the compartment's full height, and the
// running values match the list.
void esperaCuentasCuadran(const Hueco& h) {
  double usado = 0, fijo = 0;
  for (const Instancia& a : h.instances) {
    usado += a.size.y + a.gap;
    if (!a.movable) fijo += a.size.y;
  }
  EXPECT_DOUBLE_EQ(h.usedHeight, usado);
  EXPECT_DOUBLE_EQ(h.fixedHeight, fijo);
  EXPECT_DOUBLE_EQ(h.instanceCount, static_cast<double>(h.instances.size()));
  EXPECT_DOUBLE_EQ(h.size.y, h.height - h.usedHeight);
  // Each slot starts where the previous one ends, and the free space where the last ends.
  double y = h.position.y - h.usedHeight;
  for (const Instancia& a : h.instances) {
    EXPECT_DOUBLE_EQ(a.position.y, y);
    y += a.size.y + a.gap;
  }
  EXPECT_DOUBLE_EQ(h.position.y, y);
  ASSERT_TRUE(h.box);
  EXPECT_DOUBLE_EQ(h.box->position.y, h.position.y);
  EXPECT_DOUBLE_EQ(h.box->size.y, h.size.y);
}

// A new accessory goes on top of the stack, against the left side, at full depth, and its
// slot (height plus default gap) comes off the free space.
TEST_F(InstanciaTest, InsertionStacksTheModelOnTopOfTheFreeSpace) {
  struct Caso {
    const char* nombre;
    double ancho, alto; // wardrobe
    std::vector<int> modelos;
    Punto tamano, posicion; // of the last accessory
    double hueco;           // its gap
    double libreY, libre;   // free space: bottom and height
    double usado, fijo;
  } casos[] = {
      {"drawer in 239", 300, 250, {CajonGrande24}, {296, 24, 54}, {2, 6, 2}, 0, 30, 215, 24, 24},
      {"drawer on a drawer",
       300,
       250,
       {CajonGrande24, CajonNormal17},
       {296, 17, 54},
       {2, 30, 2},
       0,
       47,
       198,
       41,
       41},
      {"folding bar with its gap",
       300,
       250,
       {BarraAbatible},
       {296, 93, 54},
       {2, 6, 2},
       7,
       106,
       139,
       100,
       0},
      {"tie rack a quarter wide", 84, 250, {Corbatero}, {20, 25, 54}, {2, 6, 2}, 0, 31, 214, 25, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    nuevoArmario(c.ancho, c.alto);
    doc.recuentos.fill(0);
    for (int m : c.modelos)
      insertar(*raiz, m);
    ASSERT_EQ(raiz->instances.size(), c.modelos.size());
    const Instancia& a = raiz->instances.back();
    EXPECT_EQ(a.size, c.tamano);
    EXPECT_EQ(a.position, c.posicion);
    EXPECT_DOUBLE_EQ(a.gap, c.hueco);
    EXPECT_EQ(a.rotation, Punto(0, 0, 0));
    EXPECT_EQ(a.rightAligned, 0);
    EXPECT_EQ(a.modelIndex, c.modelos.back());
    EXPECT_EQ(a.movable, kModelos[c.modelos.back()].movil);
    EXPECT_DOUBLE_EQ(raiz->position.y, c.libreY);
    EXPECT_DOUBLE_EQ(raiz->size.y, c.libre);
    EXPECT_DOUBLE_EQ(raiz->usedHeight, c.usado);
    EXPECT_DOUBLE_EQ(raiz->fixedHeight, c.fijo);
    esperaCuentasCuadran(*raiz);
    EXPECT_EQ(doc.recuentos[static_cast<size_t>(c.modelos.back())],
              std::count(c.modelos.begin(), c.modelos.end(), c.modelos.back()));
    EXPECT_TRUE(host.messages.empty());
  }
}

// The free height is compared with the model's height alone: a folding bar (93 high, 7 gap)
// goes into 95 cm and leaves -5; into 92 cm it is refused and nothing changes.
TEST_F(InstanciaTest, FittingComparesTheFreeHeightWithTheModelHeightAlone) {
  struct Caso {
    double alto; // wardrobe height: free height + 11
    bool entra;
    double libre;
  } casos[] = {{106, true, -5}, {104, true, -7}, {103, false, 92}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.alto);
    nuevoArmario(300, c.alto);
    host.messages.clear();
    doc.recuentos.fill(0);
    insertar(*raiz, BarraAbatible);
    EXPECT_EQ(raiz->instances.size(), c.entra ? 1u : 0u);
    EXPECT_DOUBLE_EQ(raiz->size.y, c.libre);
    EXPECT_EQ(doc.recuentos[BarraAbatible], c.entra ? 1 : 0);
    if (c.entra) {
      EXPECT_TRUE(host.messages.empty());
      esperaCuentasCuadran(*raiz);
    } else {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0], "No hay hueco suficiente para insertar este tipo de instancia");
      EXPECT_DOUBLE_EQ(raiz->usedHeight, 0);
      EXPECT_DOUBLE_EQ(raiz->position.y, 6);
    }
  }
}

// The button acts only on a clicked leaf: with no click, no selected compartment, or only a
// split node still flagged from its leaf days, nothing is inserted anywhere.
TEST_F(InstanciaTest, InsertionNeedsAClickedLeaf) {
  dividir(*raiz);
  raiz->first->selected = true;
  doc.seleccionFrontal = -1;
  insertarAccesorio(doc, host, modelos, CajonGrande24);
  EXPECT_TRUE(raiz->first->instances.empty());

  soltarSeleccion(*raiz);
  doc.seleccionFrontal = 6;
  insertarAccesorio(doc, host, modelos, CajonGrande24);
  EXPECT_TRUE(raiz->first->instances.empty());
  EXPECT_TRUE(raiz->second->instances.empty());

  // A split node keeps only its parts; the accessory would hang over both of them.
  raiz->selected = true;
  insertarAccesorio(doc, host, modelos, CajonGrande24);
  EXPECT_TRUE(raiz->instances.empty());
  EXPECT_DOUBLE_EQ(raiz->usedHeight, 0);
  EXPECT_TRUE(raiz->first->instances.empty());
  EXPECT_TRUE(raiz->second->instances.empty());

  // The clicked part takes it, and is no longer the selection.
  raiz->selected = false;
  raiz->second->selected = true;
  insertarAccesorio(doc, host, modelos, CajonGrande24);
  ASSERT_EQ(raiz->second->instances.size(), 1u);
  EXPECT_DOUBLE_EQ(raiz->second->instances[0].position.x, 151);
  EXPECT_DOUBLE_EQ(raiz->second->instances[0].size.x, 147);
  EXPECT_FALSE(raiz->second->selected);
  EXPECT_TRUE(host.messages.empty());
}

// Removing accessory i drops every one above it by its height and gap and gives the space
// back to the free height; the tallies and the selection follow.
TEST_F(InstanciaTest, RemovalDropsTheAccessoriesAboveAndGivesTheSpaceBack) {
  struct Caso {
    const char* nombre;
    std::vector<int> modelos;
    int quitar;
    std::vector<double> ys; // slots left, bottom to top
    double libreY, libre, usado, fijo;
  } casos[] = {
      {"lowest of three drawers",
       {CajonGrande24, CajonNormal17, CajonClasificador},
       0,
       {6, 23},
       31.5,
       213.5,
       25.5,
       25.5},
      {"middle of three drawers",
       {CajonGrande24, CajonNormal17, CajonClasificador},
       1,
       {6, 30},
       38.5,
       206.5,
       32.5,
       32.5},
      {"top of three drawers",
       {CajonGrande24, CajonNormal17, CajonClasificador},
       2,
       {6, 30},
       47,
       198,
       41,
       41},
      // A bar takes its gap with it, and was never part of the fixed height.
      {"folding bar under a drawer",
       {CajonGrande24, BarraAbatible, CajonNormal17},
       1,
       {6, 30},
       47,
       198,
       41,
       41},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    SetUp();
    doc.recuentos.fill(0);
    for (int m : c.modelos)
      insertar(*raiz, m);
    const int modelo = c.modelos[static_cast<size_t>(c.quitar)];
    const int antes = doc.recuentos[static_cast<size_t>(modelo)];
    raiz->instances[static_cast<size_t>(c.quitar)].selected = true;
    doc.seleccionFrontal = 7;
    raiz->removeSelected(doc);
    ASSERT_EQ(raiz->instances.size(), c.ys.size());
    for (size_t i = 0; i < c.ys.size(); ++i)
      EXPECT_DOUBLE_EQ(raiz->instances[i].position.y, c.ys[i]) << i;
    EXPECT_DOUBLE_EQ(raiz->position.y, c.libreY);
    EXPECT_DOUBLE_EQ(raiz->size.y, c.libre);
    EXPECT_DOUBLE_EQ(raiz->usedHeight, c.usado);
    EXPECT_DOUBLE_EQ(raiz->fixedHeight, c.fijo);
    EXPECT_EQ(doc.recuentos[static_cast<size_t>(modelo)], antes - 1);
    EXPECT_EQ(doc.seleccionFrontal, -1);
    esperaCuentasCuadran(*raiz);
  }
}

// An accessory read with no model leaves the tally alone when it is removed.
TEST_F(InstanciaTest, RemovingAnAccessoryWithoutAModelKeepsTheTally) {
  insertar(*raiz, CajonGrande24);
  raiz->instances[0].modelIndex = -1;
  doc.recuentos.fill(3);
  raiz->instances[0].selected = true;
  raiz->removeSelected(doc);
  EXPECT_TRUE(raiz->instances.empty());
  for (int r : doc.recuentos)
    EXPECT_EQ(r, 3);
}

// A dragged bar's gap follows the offset, between none at all and the whole free space; the
// compartment's free space and the accessories above follow it. The result depends only on
// the offset, not on how many repaints reach it.
TEST_F(InstanciaTest, DraggedBarStaysBetweenItsSlotAndTheFreeSpace) {
  struct Caso {
    const char* nombre;
    double dz;
    double hueco; // the bar's gap after the drag
  } casos[] = {
      {"up by 30", 30, 37},
      {"down a little", -3, 4},
      {"down past its slot", -50, 0},
      {"up past the free space", 500, 98},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    SetUp();
    // Drawer 6..30, folding bar slot 30..130 (gap 7), drawer 130..154; 239 - 148 = 91 free...
    insertar(*raiz, CajonGrande24);
    insertar(*raiz, BarraAbatible);
    insertar(*raiz, CajonGrande24);
    ASSERT_DOUBLE_EQ(raiz->size.y, 91);
    // ...and 7 more below the bar.
    doc.precision = true;
    for (int repintado = 0; repintado < 3; ++repintado)
      arrastrarAccesorio(*raiz, 1, c.dz, repintado == 0);
    soltar();

    const Instancia& barra = raiz->instances[1];
    EXPECT_DOUBLE_EQ(barra.gap, c.hueco);
    EXPECT_DOUBLE_EQ(barra.position.y, 30); // its slot stays; the bar rises inside it
    EXPECT_DOUBLE_EQ(raiz->instances[0].position.y, 6);
    EXPECT_DOUBLE_EQ(raiz->instances[2].position.y, 30 + 93 + c.hueco);
    EXPECT_DOUBLE_EQ(raiz->size.y, 91 - (c.hueco - 7));
    EXPECT_GE(raiz->size.y, 0);
    esperaCuentasCuadran(*raiz);
    // Fine steps are switched off for the drag (the front view's drawing turns the window's
    // button off with them).
    EXPECT_FALSE(doc.precision);
  }
}

// A bar alone in a compartment: up by 30 raises it by 30 and shrinks the free space by 30;
// a second drag starts from where the first one left it.
TEST_F(InstanciaTest, SecondDragStartsWhereTheFirstEnded) {
  insertar(*raiz, BarraNormal);
  arrastrarAccesorio(*raiz, 0, 30);
  soltar();
  EXPECT_DOUBLE_EQ(raiz->instances[0].gap, 30);
  EXPECT_DOUBLE_EQ(raiz->size.y, 239 - 8 - 30);
  EXPECT_DOUBLE_EQ(raiz->position.y, 6 + 8 + 30);
  arrastrarAccesorio(*raiz, 0, -10);
  soltar();
  EXPECT_DOUBLE_EQ(raiz->instances[0].gap, 20);
  EXPECT_DOUBLE_EQ(raiz->size.y, 239 - 8 - 20);
  esperaCuentasCuadran(*raiz);
}

// Drawers and shoe racks never follow the mouse.
TEST_F(InstanciaTest, FixedAccessoriesAreNotDragged) {
  insertar(*raiz, CajonZapatero);
  raiz->instances[0].selected = true;
  doc.movidoFrontal = 5;
  EXPECT_FALSE(raiz->instanceDragged(doc, 0));
}

// A double click turns a selected tie rack (a quarter of 80 at x 2) to the right side at x 62
// and back; a full-width accessory keeps its x but turns. Unselected ones stay.
TEST_F(InstanciaTest, FlipMovesANarrowAccessoryToTheOtherSideAndBack) {
  nuevoArmario(84, 250);
  ASSERT_DOUBLE_EQ(raiz->size.x, 80);
  insertar(*raiz, Corbatero);
  insertar(*raiz, BarraNormal);
  insertar(*raiz, Corbatero);
  Instancia& corbatero = raiz->instances[0];
  Instancia& barra = raiz->instances[1];
  corbatero.selected = true;
  barra.selected = true;

  raiz->flipSide();
  EXPECT_DOUBLE_EQ(corbatero.position.x, 62);
  EXPECT_EQ(corbatero.rotation, Punto(0, 180, 0));
  EXPECT_EQ(corbatero.rightAligned, 1);
  EXPECT_DOUBLE_EQ(barra.position.x, 2);
  EXPECT_EQ(barra.rotation, Punto(0, 180, 0));
  EXPECT_DOUBLE_EQ(raiz->instances[2].position.x, 2);
  EXPECT_EQ(raiz->instances[2].rightAligned, 0);

  raiz->flipSide();
  EXPECT_DOUBLE_EQ(corbatero.position.x, 2);
  EXPECT_EQ(corbatero.rotation, Punto(0, 0, 0));
  EXPECT_EQ(corbatero.rightAligned, 0);
  EXPECT_EQ(barra.rotation, Punto(0, 0, 0));
}

TEST_F(InstanciaTest, FlipReachesAccessoriesInNestedParts) {
  dividir(*raiz);
  baldas(*raiz->second);
  Hueco& arriba = *raiz->second->second;
  insertar(arriba, Corbatero);
  arriba.instances[0].selected = true;
  raiz->flipSide();
  EXPECT_DOUBLE_EQ(arriba.instances[0].position.x, 151 + 0.75 * 147);
  EXPECT_EQ(arriba.instances[0].rightAligned, 1);
}

// Restacking puts the slots one on another from a base, each against its side; placing across
// gives every accessory its share of the width, the right-aligned ones ending at the right wall.
TEST_F(InstanciaTest, RestackAndPlaceAcrossFollowTheAlignment) {
  nuevoArmario(84, 250);
  insertar(*raiz, Corbatero);
  insertar(*raiz, BarraAbatible);
  raiz->instances[0].selected = true;
  raiz->flipSide();
  raiz->restackInstances(50);
  EXPECT_DOUBLE_EQ(raiz->instances[0].position.y, 50);
  EXPECT_DOUBLE_EQ(raiz->instances[1].position.y, 75);
  EXPECT_DOUBLE_EQ(raiz->instances[0].position.x, 62);
  EXPECT_DOUBLE_EQ(raiz->instances[1].position.x, 2);

  raiz->size.x = 40;
  raiz->placeAcross(10);
  EXPECT_DOUBLE_EQ(raiz->instances[0].size.x, 10);
  EXPECT_DOUBLE_EQ(raiz->instances[0].position.x, 2 + 30);
  EXPECT_DOUBLE_EQ(raiz->instances[1].size.x, 40);
  EXPECT_DOUBLE_EQ(raiz->instances[1].position.x, 10);
  EXPECT_DOUBLE_EQ(raiz->instances[0].position.y, 50); // y untouched
}

} // namespace
