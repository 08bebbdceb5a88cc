// Board moves: a dragged shelf with its exact limits and the accessories riding on it, a
// dragged division with its spring-back, and the nested parts following the moved edge.
#include "tests/model/armario_fixture.h"

namespace {

using HuecoMoverTest = ArmarioFixture;

struct EstadoBalda {
  double balda;           // the shelf's bottom
  double abajoY, abajo;   // lower part: free bottom and free height
  double arribaY, arriba; // upper part
};

void esperaEstado(const Hueco& n, const EstadoBalda& e) {
  EXPECT_DOUBLE_EQ(n.board->position.y, e.balda);
  EXPECT_DOUBLE_EQ(n.first->position.y, e.abajoY);
  EXPECT_DOUBLE_EQ(n.first->size.y, e.abajo);
  EXPECT_DOUBLE_EQ(n.second->position.y, e.arribaY);
  EXPECT_DOUBLE_EQ(n.second->size.y, e.arriba);
}

// Both parts with their accessories, the shelf between them, fill the same span as before, and
// each part's box and full height follow its free space.
void esperaSpanIntacto(const Hueco& n, double span) {
  const Hueco &F = *n.first, &S = *n.second;
  EXPECT_DOUBLE_EQ(F.size.y + F.usedHeight + 2 + S.size.y + S.usedHeight, span);
  for (const Hueco* h : {&F, &S}) {
    EXPECT_DOUBLE_EQ(h->box->position.y, h->position.y);
    EXPECT_DOUBLE_EQ(h->box->size.y, h->size.y);
    EXPECT_DOUBLE_EQ(h->height, h->size.y + h->usedHeight);
  }
}

class ArrastreBalda : public HuecoMoverTest {
protected:
  void arrastrar(Hueco& n, double dz, int repintados = 2) {
    for (int i = 0; i < repintados; ++i)
      arrastrarTabla(n, 0, dz, i == 0);
    soltar();
  }
};

// The root split by one shelf at 124 (lower part 118 at 6, upper 119 at 126), with or without
// a 24 cm drawer in one of its parts, dragged by an offset. The shelf stops on the accessories
// below it and where the upper part has no free height left; the drawer above rides with it.
TEST_F(ArrastreBalda, ShelfStopsExactlyAtItsLimits) {
  struct Caso {
    const char* nombre;
    char cajon; // 'F' drawer in the lower part, 'S' in the upper part, '-' none
    double dz;
    EstadoBalda e;
    double cajonY; // the drawer's slot after the move
  } casos[] = {
      {"up by 30", '-', 30, {154, 6, 148, 156, 89}, 0},
      {"up by 200 stops at T = 243", '-', 200, {243, 6, 237, 245, 0}, 0},
      {"down by 30", '-', -30, {94, 6, 88, 96, 149}, 0},
      {"down by 200 stops on the floor of the lower part", '-', -200, {6, 6, 0, 8, 237}, 0},
      {"down onto a drawer", 'F', -200, {30, 30, 0, 32, 213}, 6},
      {"down a little over a drawer", 'F', -50, {74, 30, 44, 76, 169}, 6},
      {"up with a drawer on the shelf", 'S', 30, {154, 6, 148, 180, 65}, 156},
      {"up by 200 with a drawer on the shelf", 'S', 200, {219, 6, 213, 245, 0}, 221},
      {"down by 200 with a drawer on the shelf", 'S', -200, {6, 6, 0, 32, 213}, 8},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    SetUp();
    baldas(*raiz);
    if (c.cajon == 'F') insertar(*raiz->first, CajonGrande24);
    if (c.cajon == 'S') insertar(*raiz->second, CajonGrande24);
    arrastrar(*raiz, c.dz);
    esperaEstado(*raiz, c.e);
    esperaSpanIntacto(*raiz, 239);
    if (c.cajon != '-') {
      const Hueco& conCajon = c.cajon == 'F' ? *raiz->first : *raiz->second;
      EXPECT_DOUBLE_EQ(conCajon.instances[0].position.y, c.cajonY);
    }
  }
}

// Each repaint recomputes the move from the start state: the result does not depend on how many
// repaints the drag took, nor on the offsets passed on the way.
TEST_F(ArrastreBalda, ResultDependsOnlyOnTheLastOffset) {
  baldas(*raiz);
  arrastrarTabla(*raiz, 0, 0, true);
  arrastrarTabla(*raiz, 0, 150, false);
  arrastrarTabla(*raiz, 0, -150, false);
  arrastrarTabla(*raiz, 0, 30, false);
  arrastrarTabla(*raiz, 0, 30, false);
  soltar();
  esperaEstado(*raiz, {154, 6, 148, 156, 89});

  // The next drag starts from there.
  arrastrar(*raiz, -10);
  esperaEstado(*raiz, {144, 6, 138, 146, 99});
}

// A second shelf in the upper part, with a 24 cm drawer standing on the dragged shelf: the
// dragged shelf stops t below the second shelf less the drawer, and the second shelf stays.
TEST_F(ArrastreBalda, ShelfStopsUnderAStackedNeighbourLessTheAccessoriesOnIt) {
  struct Caso {
    double dz;
    double balda, arribaY, arriba, bajoVecinoY, bajoVecino, cajonY;
  } casos[] = {
      {10, 134, 136, 109, 160, 24, 136},
      {200, 158, 160, 85, 184, 0, 160},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dz);
    SetUp();
    baldas(*raiz);         // shelf at 124
    baldas(*raiz->second); // 119 in two: 58 at 126, shelf at 184, 59 at 186
    Hueco& S = *raiz->second;
    insertar(*S.first, CajonGrande24);
    ASSERT_DOUBLE_EQ(S.board->position.y, 184);
    arrastrar(*raiz, c.dz);
    EXPECT_DOUBLE_EQ(raiz->board->position.y, c.balda);
    EXPECT_DOUBLE_EQ(raiz->first->size.y, c.balda - 6);
    EXPECT_DOUBLE_EQ(S.position.y, c.arribaY);
    EXPECT_DOUBLE_EQ(S.size.y, c.arriba);
    EXPECT_DOUBLE_EQ(S.board->position.y, 184);
    EXPECT_DOUBLE_EQ(S.first->position.y, c.bajoVecinoY);
    EXPECT_DOUBLE_EQ(S.first->size.y, c.bajoVecino);
    EXPECT_DOUBLE_EQ(S.first->instances[0].position.y, c.cajonY);
    EXPECT_DOUBLE_EQ(S.first->height, c.bajoVecino + 24);
    EXPECT_DOUBLE_EQ(S.second->position.y, 186);
    EXPECT_DOUBLE_EQ(S.second->size.y, 59);
  }
}

// A shelf above two side-by-side parts holding 24 and 48 cm of drawers stops 48 cm above the
// division's bottom; the division shrinks to the new height and both stacks stay on the floor.
TEST_F(ArrastreBalda, ShelfStopsOnTheTallerOfTwoStacksBesideADivision) {
  baldas(*raiz);
  Hueco& F = *raiz->first;
  dividir(F);
  insertar(*F.first, CajonGrande24);
  insertar(*F.second, CajonGrande24);
  insertar(*F.second, CajonGrande24);
  arrastrar(*raiz, -200);
  EXPECT_DOUBLE_EQ(raiz->board->position.y, 6 + 48);
  EXPECT_DOUBLE_EQ(F.size.y, 48);
  EXPECT_DOUBLE_EQ(raiz->second->position.y, 56);
  EXPECT_DOUBLE_EQ(raiz->second->size.y, 189);
  EXPECT_EQ(F.board->position, Punto(149, 6, 2));
  EXPECT_EQ(F.board->size, Punto(2, 48, 54));
  EXPECT_DOUBLE_EQ(F.first->position.y, 30);
  EXPECT_DOUBLE_EQ(F.first->size.y, 24);
  EXPECT_DOUBLE_EQ(F.second->position.y, 54);
  EXPECT_DOUBLE_EQ(F.second->size.y, 0);
  EXPECT_DOUBLE_EQ(F.first->instances[0].position.y, 6);
  EXPECT_DOUBLE_EQ(F.second->instances[0].position.y, 6);
  EXPECT_DOUBLE_EQ(F.second->instances[1].position.y, 30);
}

// Moving a shelf stretches the division below it to the new height (now only as deep as its
// compartment) and leaves the shelf above it where it was; only the part next to the moved
// shelf changes.
TEST_F(ArrastreBalda, NestedBoardsKeepTheirPlaceAndDivisionsStretch) {
  struct Caso {
    double dz;
    double abajo, arribaY, arriba, bajoVecinoY, bajoVecino;
  } casos[] = {{30, 148, 156, 89, 156, 28}, {-30, 88, 96, 149, 96, 88}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dz);
    SetUp();
    baldas(*raiz);
    dividir(*raiz->first);
    baldas(*raiz->second);
    Hueco &F = *raiz->first, &S = *raiz->second;
    arrastrar(*raiz, c.dz);
    EXPECT_DOUBLE_EQ(F.size.y, c.abajo);
    EXPECT_EQ(F.board->position, Punto(149, 6, 2));
    EXPECT_EQ(F.board->size, Punto(2, c.abajo, 54));
    for (const Hueco* h : {F.first.get(), F.second.get()}) {
      EXPECT_DOUBLE_EQ(h->position.y, 6);
      EXPECT_DOUBLE_EQ(h->size.y, c.abajo);
      EXPECT_DOUBLE_EQ(h->box->size.y, c.abajo);
    }
    EXPECT_DOUBLE_EQ(S.position.y, c.arribaY);
    EXPECT_DOUBLE_EQ(S.size.y, c.arriba);
    EXPECT_DOUBLE_EQ(S.board->position.y, 184);
    EXPECT_DOUBLE_EQ(S.first->position.y, c.bajoVecinoY);
    EXPECT_DOUBLE_EQ(S.first->size.y, c.bajoVecino);
    EXPECT_DOUBLE_EQ(S.second->position.y, 186);
    EXPECT_DOUBLE_EQ(S.second->size.y, 59);
  }
}

// The root divided in two (division at 149, parts 147 wide at 2 and 151) dragged sideways:
// left-aligned accessories of the right part follow the division, right-aligned ones stay
// against their part's right wall, and all take their part's new width.
TEST_F(HuecoMoverTest, AccessoriesBesideAMovedDivisionFollowTheirAlignment) {
  struct Caso {
    double dx;
    double division, ancho1, x2, ancho2;
  } casos[] = {{20, 169, 167, 171, 127}, {-20, 129, 127, 131, 167}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dx);
    SetUp();
    dividir(*raiz);
    Hueco &F = *raiz->first, &S = *raiz->second;
    insertar(F, Corbatero);
    insertar(F, Corbatero);
    insertar(S, CajonGrande24);
    insertar(S, Corbatero);
    insertar(S, Corbatero);
    F.instances[1].selected = true;
    S.instances[1].selected = true;
    raiz->flipSide();
    soltarSeleccion(*raiz);

    for (int i = 0; i < 2; ++i)
      arrastrarTabla(*raiz, c.dx, 0, i == 0);
    soltar();
    EXPECT_DOUBLE_EQ(raiz->board->position.x, c.division);
    EXPECT_DOUBLE_EQ(F.position.x, 2);
    EXPECT_DOUBLE_EQ(F.size.x, c.ancho1);
    EXPECT_DOUBLE_EQ(S.position.x, c.x2);
    EXPECT_DOUBLE_EQ(S.size.x, c.ancho2);
    EXPECT_DOUBLE_EQ(F.box->size.x, c.ancho1);
    EXPECT_DOUBLE_EQ(S.box->position.x, c.x2);

    struct Esperado {
      const Instancia& a;
      double x, ancho;
    } esperados[] = {
        {F.instances[0], 2, c.ancho1 / 4},
        {F.instances[1], 2 + 0.75 * c.ancho1, c.ancho1 / 4},
        {S.instances[0], c.x2, c.ancho2},
        {S.instances[1], c.x2 + 0.75 * c.ancho2, c.ancho2 / 4},
        {S.instances[2], c.x2, c.ancho2 / 4},
    };
    for (const Esperado& e : esperados) {
      EXPECT_DOUBLE_EQ(e.a.position.x, e.x);
      EXPECT_DOUBLE_EQ(e.a.size.x, e.ancho);
    }
    // Right-aligned ones end at their part's right wall, which did not move for the right part.
    EXPECT_DOUBLE_EQ(S.instances[1].position.x + S.instances[1].size.x, 298);
  }
}

// A division dragged past its neighbour leaves it negative for one pass; the next pass of the
// same repaint pushes the division back by as much and keeps the correction in the offset.
TEST_F(HuecoMoverTest, DivisionSpringsBackFromANegativeNeighbour) {
  struct Caso {
    const char* nombre;
    int partes;
    double dx;
    double negativo, corregido, division;
  } casos[] = {
      {"right part of two", 2, 160, -13, 147, 296},
      {"left part of two", 2, -160, -13, -147, 2},
      // Three parts: the right part is split, and its left part is the neighbour.
      {"neighbour inside the right part", 3, 292.0 / 3 + 5, -5, 292.0 / 3, 2 + 2 * 292.0 / 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    SetUp();
    dividir(*raiz, c.partes);
    Hueco& F = *raiz->first;
    Hueco& vecino = c.dx < 0 ? F : (c.partes == 2 ? *raiz->second : *raiz->second->first);
    arrastrarTabla(*raiz, c.dx, 0, true); // the solid pass
    EXPECT_NEAR(vecino.size.x, c.negativo, 1e-9);
    // The outline pass of the same repaint.
    raiz->beginSplitPass(doc, host.tagOn(Accion::HerramientasMover));
    EXPECT_NEAR(vecino.size.x, 0, 1e-9);
    EXPECT_NEAR(doc.desplazamiento.x, c.corregido, 1e-9);
    EXPECT_NEAR(raiz->board->position.x, c.division, 1e-9);
    // Every board nested in the right part kept its place.
    if (c.partes == 3) {
      EXPECT_NEAR(raiz->second->board->position.x, 2 + 2 * 292.0 / 3 + 2, 1e-9);
    }
    soltar();
  }
}

// A division moved beside a part split by a shelf: the shelf and both parts take the part's
// new width; a nested division keeps its place while the part next to the moved edge follows.
TEST_F(HuecoMoverTest, NestedPartsFollowAMovedDivision) {
  dividir(*raiz, 3);
  const double w = 292.0 / 3;
  Hueco &F = *raiz->first, &S = *raiz->second;
  baldas(F);
  insertar(*F.second, Corbatero);
  F.second->instances[0].selected = true;
  raiz->flipSide();
  soltarSeleccion(*raiz);
  const double xNested = S.board->position.x;

  arrastrarTabla(*raiz, 10, 0, true);
  arrastrarTabla(*raiz, 10, 0, false);
  soltar();
  EXPECT_DOUBLE_EQ(F.size.x, w + 10);
  EXPECT_DOUBLE_EQ(F.board->size.x, w + 10);
  EXPECT_DOUBLE_EQ(F.board->position.x, 2);
  for (const Hueco* h : {F.first.get(), F.second.get()}) {
    EXPECT_DOUBLE_EQ(h->size.x, w + 10);
    EXPECT_DOUBLE_EQ(h->box->size.x, w + 10);
  }
  const Instancia& corbatero = F.second->instances[0];
  EXPECT_DOUBLE_EQ(corbatero.position.x, 2 + 0.75 * (w + 10));
  EXPECT_DOUBLE_EQ(corbatero.size.x, (w + 10) / 4);
  EXPECT_DOUBLE_EQ(corbatero.position.y, F.board->position.y + 2);

  EXPECT_DOUBLE_EQ(S.board->position.x, xNested);
  EXPECT_DOUBLE_EQ(S.first->position.x, S.position.x);
  EXPECT_NEAR(S.first->size.x, w - 10, 1e-9);
  EXPECT_NEAR(S.second->size.x, w, 1e-9);
}

// The limits as queries: the lowest bottom above a subtree (less t) and the highest top below it.
TEST_F(HuecoMoverTest, LimitsReadTheBoardsAndStacksOfTheSubtree) {
  baldas(*raiz); // shelf at 124
  insertar(*raiz->second, CajonNormal17);
  double m = 0;
  raiz->limitBelow(doc, m);
  EXPECT_DOUBLE_EQ(m, 124 + 17);
  m = 250;
  raiz->limitAbove(m);
  EXPECT_DOUBLE_EQ(m, 124);
  insertar(*raiz->first, CajonGrande24);
  m = 250;
  raiz->limitAbove(m);
  EXPECT_DOUBLE_EQ(m, 124 - 24);
  // A leaf has no board to stop at.
  m = 7;
  raiz->first->limitBelow(doc, m);
  raiz->first->limitAbove(m);
  EXPECT_DOUBLE_EQ(m, 7);
  // A higher start is kept by limitBelow, a lower one by limitAbove.
  m = 200;
  raiz->limitBelow(doc, m);
  EXPECT_DOUBLE_EQ(m, 200);
  m = 50;
  raiz->limitAbove(m);
  EXPECT_DOUBLE_EQ(m, 50);
}

} // namespace
