// The compartment tree: division and shelf splits, removal, shelf type, the order-form tally.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "commands/comandos.h"
#include "tests/model/armario_fixture.h"

namespace {

// The default wardrobe of a 300 cm wall in the front view: root 296 x 239 x 54 at (2, 6, 2).
// The steps here select without a click, to show what the tree does with the flags it holds.
class HuecoTest : public ArmarioFixture {
protected:
  // Compartment h selected, then one press of the "Division" or "Balda" button.
  void division(Hueco& h) {
    h.selected = true;
    crearDivision(doc, host);
  }
  void balda(Hueco& h) {
    h.selected = true;
    crearBalda(doc, host);
  }

  // A click on leaf h and the button of the first drawer of the library `alto` cm high
  // (24: "Cajon Grande 24", 17: "Cajon Normal 17"): it stands at the bottom of the leaf and
  // the free space moves up.
  void conCajon(Hueco& h, double alto) {
    int modelo = 0;
    while (modelo < 16 && (kModelos[modelo].alto != alto || kModelos[modelo].movil))
      ++modelo;
    ASSERT_LT(modelo, 16) << "no drawer " << alto << " high";
    const size_t antes = h.instances.size();
    h.selected = true;
    doc.seleccionFrontal = 4;
    insertarAccesorio(doc, host, modelos, modelo);
    ASSERT_EQ(h.instances.size(), antes + 1);
  }
};

// Leaves from left to right or bottom to top (first before second).
std::vector<const Hueco*> hojas(const Hueco& h) {
  if (h.isLeaf()) return {&h};
  std::vector<const Hueco*> v = hojas(*h.first);
  for (const Hueco* s : hojas(*h.second))
    v.push_back(s);
  return v;
}
std::vector<const Balda*> tableros(const Hueco& h) {
  if (h.isLeaf()) return {};
  std::vector<const Balda*> v{h.board.get()};
  for (const Balda* b : tableros(*h.first))
    v.push_back(b);
  for (const Balda* b : tableros(*h.second))
    v.push_back(b);
  return v;
}

// Every node keeps the invariants of the tree: all three of board, first and second or none,
// accessories only in leaves, and every box a back-panel slab behind its free space.
void esperaArbolSano(const Hueco& h, double grosorF) {
  EXPECT_EQ(!h.board, !h.first);
  EXPECT_EQ(!h.board, !h.second);
  ASSERT_TRUE(h.box);
  EXPECT_EQ(h.box->kind, Cubo::KindCompartmentBox);
  EXPECT_EQ(h.kind, Hueco::KindCompartment);
  if (h.isLeaf()) {
    EXPECT_DOUBLE_EQ(h.box->size.x, h.size.x);
    EXPECT_DOUBLE_EQ(h.box->size.y, h.size.y);
    EXPECT_DOUBLE_EQ(h.box->size.z, grosorF);
    EXPECT_DOUBLE_EQ(h.box->position.x, h.position.x);
    EXPECT_DOUBLE_EQ(h.box->position.y, h.position.y);
    EXPECT_DOUBLE_EQ(h.box->position.z, 0);
    EXPECT_DOUBLE_EQ(h.height, h.size.y + h.usedHeight);
    return;
  }
  EXPECT_TRUE(h.instances.empty());
  EXPECT_EQ(h.usedHeight, 0);
  EXPECT_EQ(h.instanceCount, 0);
  EXPECT_EQ(h.fixedHeight, 0);
  esperaArbolSano(*h.first, grosorF);
  esperaArbolSano(*h.second, grosorF);
}

// The splits of the default root: widths of the divisions, heights of the shelves with the
// truncation leaving the remainder to the top part, each press replacing the previous one.
TEST_F(HuecoTest, SplitsShareTheCompartmentAsTabled) {
  struct Caso {
    const char* nombre;
    char tipo; // 'D' division, 'B' shelf
    int pulsaciones;
    std::vector<double> partes;  // widths (division) or heights (shelf), in order
    std::vector<double> inicios; // x (division) or y (shelf) of each part
    std::vector<double> tablas;  // x or y of each board, in order
  } casos[] = {
      {"division in two", 'D', 1, {147, 147}, {2, 151}, {149}},
      // (296 - 2 x 2) / 3, not rounded.
      {"division in three",
       'D',
       2,
       {292.0 / 3, 292.0 / 3, 292.0 / 3},
       {2, 2 + 292.0 / 3 + 2, 2 + 2 * (292.0 / 3 + 2)},
       {2 + 292.0 / 3, 2 + 2 * (292.0 / 3) + 2}},
      {"shelf in two", 'B', 1, {118, 119}, {6, 126}, {124}},
      {"shelf in three", 'B', 2, {78, 78, 79}, {6, 86, 166}, {84, 164}},
      {"shelf in four", 'B', 3, {58, 58, 58, 59}, {6, 66, 126, 186}, {64, 124, 184}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    SetUp();
    for (int i = 0; i < caso.pulsaciones; ++i) {
      if (caso.tipo == 'D')
        division(*raiz);
      else
        balda(*raiz);
    }
    esperaArbolSano(*raiz, 2);
    const auto h = hojas(*raiz);
    const auto b = tableros(*raiz);
    ASSERT_EQ(h.size(), caso.partes.size());
    ASSERT_EQ(b.size(), caso.tablas.size()); // no board of an earlier press is left
    for (size_t i = 0; i < h.size(); ++i) {
      SCOPED_TRACE(i);
      if (caso.tipo == 'D') {
        EXPECT_DOUBLE_EQ(h[i]->size.x, caso.partes[i]);
        EXPECT_DOUBLE_EQ(h[i]->position.x, caso.inicios[i]);
        EXPECT_DOUBLE_EQ(h[i]->size.y, 239);
        EXPECT_DOUBLE_EQ(h[i]->position.y, 6);
      } else {
        EXPECT_DOUBLE_EQ(h[i]->size.y, caso.partes[i]);
        EXPECT_DOUBLE_EQ(h[i]->position.y, caso.inicios[i]);
        EXPECT_DOUBLE_EQ(h[i]->size.x, 296);
        EXPECT_DOUBLE_EQ(h[i]->position.x, 2);
      }
      EXPECT_DOUBLE_EQ(h[i]->size.z, 54);
      EXPECT_DOUBLE_EQ(h[i]->position.z, 2);
      EXPECT_FALSE(h[i]->selected);
    }
    for (size_t i = 0; i < b.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_FALSE(b[i]->selected);
      if (caso.tipo == 'D') {
        // Through the back panel to the back of the wardrobe.
        EXPECT_EQ(b[i]->kind, Cubo::KindDivision);
        EXPECT_DOUBLE_EQ(b[i]->position.x, caso.tablas[i]);
        EXPECT_EQ(b[i]->size, Punto(2, 239, 56));
        EXPECT_DOUBLE_EQ(b[i]->position.y, 6);
        EXPECT_DOUBLE_EQ(b[i]->position.z, 0);
      } else {
        EXPECT_EQ(b[i]->kind, Cubo::KindShelf);
        EXPECT_EQ(b[i]->shelfType, Cubo::ShelfPlain);
        EXPECT_DOUBLE_EQ(b[i]->position.y, caso.tablas[i]);
        EXPECT_EQ(b[i]->size, Punto(296, 2, 54));
        EXPECT_EQ(b[i]->position.x, 2);
        EXPECT_EQ(b[i]->position.z, 2);
      }
    }
    // The split compartment stays the selection for the next press.
    EXPECT_TRUE(raiz->selected);
  }
}

TEST_F(HuecoTest, OnlyTheSelectedCompartmentIsSplit) {
  division(*raiz);
  raiz->selected = false;
  doc.numBalda = 1;
  balda(*raiz->second);
  EXPECT_TRUE(raiz->first->isLeaf());
  ASSERT_FALSE(raiz->second->isLeaf());
  EXPECT_DOUBLE_EQ(raiz->second->board->position.y, 124);
  EXPECT_DOUBLE_EQ(raiz->second->board->size.x, 147);
  EXPECT_DOUBLE_EQ(raiz->second->board->position.x, 151);
  esperaArbolSano(*raiz, 2);
}

TEST_F(HuecoTest, NothingSelectedChangesNothing) {
  int n = 2;
  raiz->divide(doc, n);
  raiz->addShelves(doc, n);
  EXPECT_TRUE(raiz->isLeaf());
  EXPECT_EQ(n, 2);
}

TEST_F(HuecoTest, NarrowCompartmentGivesNegativePartsAndStillBuildsThem) {
  raiz->size.x = 4;
  raiz->selected = true;
  int n = 4;
  raiz->divide(doc, n);
  for (const Hueco* h : hojas(*raiz))
    EXPECT_DOUBLE_EQ(h->size.x, -0.5);
}

TEST_F(HuecoTest, DivisionRefusedWhileTheCompartmentHoldsAccessories) {
  conCajon(*raiz, 24);
  division(*raiz);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0],
            "Para crear una division en este hueco primero es necesario borrar sus instancias");
  EXPECT_TRUE(raiz->isLeaf());
  EXPECT_EQ(raiz->instances.size(), 1u);
  EXPECT_DOUBLE_EQ(raiz->size.y, 215);
}

// The shelves share out the free space above the drawer; the drawer ends in the lower part
// where it stood, and the node's box covers the whole compartment again.
TEST_F(HuecoTest, ShelvesOverAnAccessoryMoveItIntoTheLowerPart) {
  conCajon(*raiz, 24);
  balda(*raiz);
  ASSERT_FALSE(raiz->isLeaf());
  EXPECT_TRUE(raiz->instances.empty());
  EXPECT_EQ(raiz->usedHeight, 0);
  EXPECT_EQ(raiz->instanceCount, 0);
  EXPECT_EQ(raiz->fixedHeight, 0);

  const Hueco& abajo = *raiz->first;
  ASSERT_EQ(abajo.instances.size(), 1u);
  EXPECT_DOUBLE_EQ(abajo.instances[0].position.y, 6);
  EXPECT_DOUBLE_EQ(abajo.instanceCount, 1);
  EXPECT_DOUBLE_EQ(abajo.usedHeight, 24);
  EXPECT_DOUBLE_EQ(abajo.fixedHeight, 24);
  const double h = std::trunc((215 - 2) / 2.0); // 106
  EXPECT_DOUBLE_EQ(abajo.position.y, 30);
  EXPECT_DOUBLE_EQ(abajo.size.y, h);
  EXPECT_DOUBLE_EQ(abajo.height, h + 24);
  EXPECT_DOUBLE_EQ(raiz->board->position.y, 30 + h);
  EXPECT_DOUBLE_EQ(raiz->second->position.y, 30 + h + 2);
  EXPECT_DOUBLE_EQ(raiz->second->size.y, 215 - h - 2);
  // Until the drawing next finds it unselected the node keeps the free space...
  EXPECT_DOUBLE_EQ(raiz->position.y, 30);
  EXPECT_DOUBLE_EQ(raiz->size.y, 215);
  // ...and its box already spans the whole compartment.
  EXPECT_DOUBLE_EQ(raiz->box->position.y, 6);
  EXPECT_DOUBLE_EQ(raiz->box->size.y, 239);
  esperaArbolSano(*raiz, 2);

  // A second press re-splits the free space and keeps the lower part with its drawer.
  balda(*raiz);
  const auto h3 = hojas(*raiz);
  ASSERT_EQ(h3.size(), 3u);
  EXPECT_EQ(h3[0]->instances.size(), 1u);
  EXPECT_DOUBLE_EQ(h3[0]->size.y, std::trunc((215 - 4) / 3.0));
  EXPECT_DOUBLE_EQ(h3[0]->height, h3[0]->size.y + 24);
  EXPECT_EQ(tableros(*raiz).size(), 2u);
}

TEST_F(HuecoTest, UnselectedSplitNodeTakesBackTheExtentOfItsBox) {
  conCajon(*raiz, 24);
  balda(*raiz);
  raiz->box->selected = false;
  EXPECT_FALSE(raiz->updateSelection(doc));
  EXPECT_DOUBLE_EQ(raiz->position.y, 6);
  EXPECT_DOUBLE_EQ(raiz->size.y, 239);
}

TEST_F(HuecoTest, RemovingASelectedBoardRemovesEverythingInsideBothParts) {
  division(*raiz);
  raiz->selected = false;
  doc.numBalda = 1;
  balda(*raiz->first);
  raiz->first->selected = false;
  conCajon(*raiz->second, 17);
  raiz->board->selected = true;
  raiz->removeSelected(doc);
  EXPECT_TRUE(raiz->isLeaf());
  EXPECT_FALSE(raiz->first);
  EXPECT_FALSE(raiz->second);
  // Its box shows the whole compartment again.
  EXPECT_DOUBLE_EQ(raiz->box->size.x, 296);
}

TEST_F(HuecoTest, RemovingANestedBoardLeavesTheRestOfTheTree) {
  division(*raiz);
  raiz->selected = false;
  doc.numBalda = 1;
  balda(*raiz->second);
  raiz->second->selected = false;
  raiz->second->board->selected = true;
  raiz->removeSelected(doc);
  ASSERT_FALSE(raiz->isLeaf());
  EXPECT_TRUE(raiz->second->isLeaf());
  EXPECT_TRUE(raiz->first->isLeaf());
}

TEST_F(HuecoTest, RemovingASelectedAccessoryErasesItAndClearsTheClick) {
  conCajon(*raiz, 24);
  conCajon(*raiz, 17);
  raiz->instances[0].selected = true;
  doc.seleccionFrontal = 6;
  raiz->removeSelected(doc);
  ASSERT_EQ(raiz->instances.size(), 1u);
  EXPECT_DOUBLE_EQ(raiz->instances[0].size.y, 17);
  EXPECT_DOUBLE_EQ(raiz->instanceCount, 1);
  EXPECT_EQ(doc.seleccionFrontal, -1);

  // With nothing selected nothing more happens.
  doc.seleccionFrontal = 4;
  raiz->removeSelected(doc);
  EXPECT_EQ(raiz->instances.size(), 1u);
  EXPECT_EQ(doc.seleccionFrontal, 4);
}

TEST_F(HuecoTest, ShelfTypeTogglesOnlyOnASelectedShelf) {
  division(*raiz);
  raiz->selected = false;
  doc.numBalda = 1;
  balda(*raiz->second);
  raiz->second->selected = false;
  Balda& division = *raiz->board;
  Balda& balda = *raiz->second->board;

  division.selected = true;
  raiz->toggleShelfType();
  EXPECT_EQ(division.shelfType, Cubo::ShelfPlain);
  EXPECT_EQ(balda.shelfType, Cubo::ShelfPlain);

  division.selected = false;
  balda.selected = true;
  raiz->toggleShelfType();
  EXPECT_EQ(balda.shelfType, Cubo::ShelfPullOut);
  raiz->toggleShelfType();
  EXPECT_EQ(balda.shelfType, Cubo::ShelfPlain);

  // A leaf has nothing to toggle.
  Armario otro(doc, 300, 250, 64, 2, 8);
  otro.rootCompartment->toggleShelfType();
  EXPECT_TRUE(otro.rootCompartment->isLeaf());
}

TEST_F(HuecoTest, TallyCountsShelvesByTypeAndAccessoriesByModelButNotDivisions) {
  division(*raiz);
  raiz->selected = false;
  doc.numBalda = 1;
  balda(*raiz->first); // first in two
  raiz->first->selected = false;
  doc.numBalda = 2;
  balda(*raiz->second); // second in three
  raiz->second->selected = false;
  raiz->second->board->shelfType = Cubo::ShelfPullOut;
  Hueco& abajo = const_cast<Hueco&>(*hojas(*raiz)[0]);
  conCajon(abajo, 24);
  conCajon(abajo, 24);
  abajo.instances[1].modelIndex = 11;

  doc.recuentos.fill(0);
  doc.recuentoA = doc.recuentoB = 0;
  raiz->countParts(doc);
  EXPECT_EQ(doc.recuentoA, 2);
  EXPECT_EQ(doc.recuentoB, 1);
  EXPECT_EQ(doc.recuentos[0], 1);
  EXPECT_EQ(doc.recuentos[11], 1);
  int total = 0;
  for (int c : doc.recuentos)
    total += c;
  EXPECT_EQ(total, 2);
}

TEST_F(HuecoTest, TallyIgnoresAccessoriesWithoutAModel) {
  conCajon(*raiz, 24);
  raiz->instances[0].modelIndex = -1;
  raiz->instanceCount = 3; // a count that disagrees with the list, as a damaged file may give
  doc.recuentos.fill(0);
  raiz->countParts(doc);
  for (int c : doc.recuentos)
    EXPECT_EQ(c, 0);
}

} // namespace
