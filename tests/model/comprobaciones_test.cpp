// The design checks: for each, small designs where it fires and their nearest neighbours where
// it does not, at its thresholds; the objects the problems name; the whole list in its order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "checks/comprobaciones.h"
#include "checks/interior.h"
#include "doors/huecop.h"
#include "doors/puerta.h"
#include "files/proyecto_archivo.h"
#include "order/textos_pedido.h"
#include "tests/model/armario_fixture.h"

namespace {

using Tipo = ObjetoDiseno::Tipo;

std::vector<std::string> codigos(const std::vector<Problema>& problemas) {
  std::vector<std::string> out;
  for (const Problema& p : problemas)
    out.push_back(p.codigo);
  return out;
}

bool contiene(const std::string& texto, const std::string& trozo) {
  return texto.find(trozo) != std::string::npos;
}

class ComprobacionesTest : public ArmarioFixture {
protected:
  // Moves the division of split node `nodo` by dx, as a drag with "Mover" does.
  void moverDivision(Hueco& nodo, double dx) {
    host.setTag(Accion::HerramientasMover, 1);
    for (int i = 0; i < 2; ++i)
      arrastrarTabla(nodo, dx, 0, i == 0);
    soltar();
    soltarSeleccion(*raiz);
    host.setTag(Accion::HerramientasMover, 0);
  }
  // The room: one wall from (0, 0) to (ancho, 0), the wardrobe built on it with "Armario".
  void armarioEnPared(int ancho = 300) {
    doc.armario.reset();
    anadirPuntoPared(doc, MPunto(0, 0));
    anadirPuntoPared(doc, MPunto(ancho, 0));
    doc.puntos[1].seleccionado = true;
    crearArmario(doc, host);
    ASSERT_TRUE(doc.armario);
    raiz = doc.armario->rootCompartment.get();
  }
  // A cajeado from plan corner (x1, y1) to (x2, y2), as high as the room.
  void cajeado(int x1, int y1, int x2, int y2) {
    doc.cajeados.push_back(Pilar::desdeEsquinas(MPunto(x1, y1), MPunto(x2, y2), doc.altura));
  }
};

// Two doors on the 300 cm wardrobe are 147 cm wide and meet at 149, where they overlap by
// 3 cm: nothing pulled out may reach into 147,5 to 150,5. Doors with the wide profile add its
// 5,5 cm stile on either side. The root split in two puts the division at 149 to 151; moving
// it moves the edge of each column's drawer.
TEST_F(ComprobacionesTest, PullOutBehindTheDoorsMeetingIsAnErrorUpToItsEdge) {
  struct Caso {
    const char* nombre;
    int modelo;
    double dx;    // division moved by
    bool derecha; // the accessory in the right column
    bool anchas;  // doors with the wide profile
    bool dispara;
  } casos[] = {
      {"drawer ending on the meeting", CajonGrande24, 0, false, false, true},
      {"drawer ending at its edge", CajonGrande24, -1.5, false, false, false},
      {"drawer a millimetre into it", CajonGrande24, -1.4, false, false, true},
      {"drawer less than half a millimetre into it", CajonGrande24, -1.46, false, false, false},
      {"drawer starting after the division", CajonNormal17, 0, true, false, false},
      {"drawer starting at its right edge", CajonNormal17, -0.5, true, false, false},
      {"drawer a millimetre into it from the right", CajonNormal17, -0.6, true, false, true},
      {"drawer behind a wide profile's stile", CajonNormal17, 0, true, true, true},
      {"drawer clear of the stile", CajonNormal17, 5, true, true, false},
      {"shoe rack behind it", CajonZapatero, 0, false, false, true},
      {"tie rack behind it is reached, not pulled", Corbatero, 0, false, false, false},
      {"hanging bar behind it", BarraNormal, 0, false, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    nuevoArmario(300, 250);
    layDoors(doc, 2);
    if (c.anchas)
      for (Puerta& p : doc.puertas)
        toggleDoorType(doc, p);
    dividir(*raiz);
    if (c.dx != 0) moverDivision(*raiz, c.dx);
    insertar(c.derecha ? *raiz->second : *raiz->first, c.modelo);
    const std::vector<Problema> p = comprobarExtraiblesTrasCruce(doc);
    EXPECT_EQ(p.size(), c.dispara ? 1u : 0u);
    if (!c.dispara || p.size() != 1) continue;
    EXPECT_EQ(p[0].gravedad, Gravedad::Error);
    EXPECT_EQ(p[0].codigo, "extraible-tras-cruce");
    EXPECT_TRUE(contiene(p[0].texto, "puertas 1 y 2")) << p[0].texto;
    EXPECT_EQ(p[0].objeto, (ObjetoDiseno{Tipo::Accesorio, {c.derecha ? 1 : 0}, 0}));
    // The fix moves the division by what clears the stretch.
    EXPECT_TRUE(contiene(p[0].arreglo, "Mueva la división")) << p[0].arreglo;
  }
}

TEST_F(ComprobacionesTest, FixMovesTheDivisionByWhatClearsTheMeeting) {
  layDoors(doc, 2);
  dividir(*raiz);
  insertar(*raiz->first, CajonGrande24);
  const std::vector<Problema> p = comprobarExtraiblesTrasCruce(doc);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_TRUE(contiene(p[0].arreglo, "Mueva la división de su derecha 1,5 cm a la izquierda"))
      << p[0].arreglo;
  // Done as it says, the problem is gone.
  moverDivision(*raiz, -1.5);
  EXPECT_TRUE(comprobarExtraiblesTrasCruce(doc).empty());

  // 1,36 cm moved of the 1,5: 1,4 mm left, which the sentences give as 0,1 cm. Moved by that,
  // what is left rounds to nothing, and is no problem.
  nuevoArmario(300, 250);
  dividir(*raiz);
  moverDivision(*raiz, -1.36);
  insertar(*raiz->first, CajonGrande24);
  const std::vector<Problema> q = comprobarExtraiblesTrasCruce(doc);
  ASSERT_EQ(q.size(), 1u);
  EXPECT_TRUE(contiene(q[0].texto, "queda 0,1 cm detrás")) << q[0].texto;
  EXPECT_TRUE(contiene(q[0].arreglo, "Mueva la división de su derecha 0,1 cm")) << q[0].arreglo;
  moverDivision(*raiz, -0.1);
  EXPECT_TRUE(comprobarExtraiblesTrasCruce(doc).empty());
}

// Drawers of one model stacked in a compartment share their fate: one sentence with their
// number; another model in the same place has its own.
TEST_F(ComprobacionesTest, StackedPullOutsOfOneModelAreOneProblemWithTheirCount) {
  layDoors(doc, 2);
  dividir(*raiz);
  for (int i = 0; i < 3; ++i)
    insertar(*raiz->first, CajonNormal17);
  insertar(*raiz->first, CajonZapatero);
  const std::vector<Problema> p = comprobarExtraiblesTrasCruce(doc);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].texto, "Los tres cajones «Cajon Normal 17» del hueco 1 quedan 1,5 cm detrás del "
                        "cruce de las puertas 1 y 2 (de 147,5 a 150,5 cm): ninguna puerta abierta "
                        "los deja libres y no se pueden sacar.");
  EXPECT_TRUE(contiene(p[0].arreglo, ", o póngalos en un hueco")) << p[0].arreglo;
  EXPECT_EQ(p[0].objeto, (ObjetoDiseno{Tipo::Accesorio, {0}, 0}));
  EXPECT_TRUE(contiene(p[1].texto, "El zapatero «Cajon Zapatero» del hueco 1 queda")) << p[1].texto;
}

// The compartments are named as the cut list names them: columns from the left, and the place
// in the column where shelves split it. The right-hand column of three is "hueco 3", however
// many shelves the others hold.
TEST_F(ComprobacionesTest, ProblemsNameCompartmentsAsTheCutListDoes) {
  nuevoArmario(300, 250, 50); // too shallow for a hanger
  dividir(*raiz, 3);
  baldas(*raiz->first, 4);
  insertar(*raiz->second->second, BarraNormal);
  insertar(*raiz->first->first, BarraNormal);
  const std::vector<Problema> p = comprobarBarras(doc);
  std::vector<std::string> fondo;
  for (const Problema& q : p)
    if (q.codigo == "barra-poco-fondo") fondo.push_back(q.texto.substr(0, q.texto.find(" cuelga")));
  EXPECT_EQ(fondo, (std::vector<std::string>{"La barra «Barra Normal» del hueco 1 (abajo)",
                                             "La barra «Barra Normal» del hueco 3"}));
  // The shelves too, by their number in their column.
  nuevoArmario(300, 250);
  dividir(*raiz, 2);
  baldas(*raiz->second, 2);
  const std::vector<Problema> b = comprobarVanoBaldas(doc);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_TRUE(contiene(b[0].texto, "La balda 1 del hueco 2 (a 124 cm del suelo) mide"))
      << b[0].texto;
}

// The boards come from sheets of 2750 x 1830 mm: the plinth, the top and their fronts, as long
// as the wardrobe is wide, come out of one up to 275 cm; the back of a hueco 271 cm wide and
// 239 high does not, whichever way it is turned.
TEST_F(ComprobacionesTest, PiecesLargerThanASheetAreAWarning) {
  nuevoArmario(275, 250);
  std::vector<Problema> p = comprobarPiezasEnTableros(doc);
  ASSERT_EQ(codigos(p), std::vector<std::string>{"pieza-mayor-que-tablero"});
  EXPECT_EQ(p[0].gravedad, Gravedad::Aviso);
  EXPECT_EQ(p[0].texto, "La pieza «Fondo» mide 2390 × 2710 mm y no sale de un tablero de 2750 × "
                        "1830 mm: llevará una junta a la vista.");
  EXPECT_TRUE(contiene(p[0].arreglo, "Ponga una división en ese hueco")) << p[0].arreglo;
  EXPECT_EQ(p[0].objeto, (ObjetoDiseno{Tipo::Hueco, {}, -1}));

  nuevoArmario(275.1, 250);
  dividir(*raiz);
  p = comprobarPiezasEnTableros(doc);
  ASSERT_EQ(p.size(), 1u) << "the backs of two huecos come out of a sheet";
  EXPECT_EQ(p[0].texto, "Las piezas «Zócalo», «Suelo», «Techo» y «Friso» miden 2751 mm de largo y "
                        "no salen de un tablero de 2750 × 1830 mm: cada una llevará una junta a "
                        "la vista.");
  EXPECT_EQ(p[0].arreglo, "Para que salgan enteras, el armario no puede pasar de 275 cm de ancho.");
  EXPECT_EQ(p[0].objeto, (ObjetoDiseno{Tipo::Carcasa, {}, 2}));
}

// A quarter-width trouser rack behind the meeting goes to the other side of its compartment.
TEST_F(ComprobacionesTest, NarrowPullOutOnTheMeetingSideIsToldToChangeSides) {
  layDoors(doc, 2);
  dividir(*raiz);
  Hueco& izquierda = *raiz->first;
  insertar(izquierda, 13); // Pantalonero Extraible, a quarter of the width
  EXPECT_TRUE(comprobarExtraiblesTrasCruce(doc).empty()) << "against the left side it is clear";
  izquierda.instances[0].selected = true;
  voltearAccesorios(doc);
  const std::vector<Problema> p = comprobarExtraiblesTrasCruce(doc);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_TRUE(contiene(p[0].arreglo, "otro lado")) << p[0].arreglo;
}

TEST_F(ComprobacionesTest, PullOutShelfBehindTheMeetingNamesTheShelf) {
  layDoors(doc, 2);
  baldas(*raiz);
  EXPECT_TRUE(comprobarExtraiblesTrasCruce(doc).empty()) << "a plain shelf stays put";
  raiz->board->shelfType = Cubo::ShelfPullOut;
  // The 296 cm shelf is wider than any opening: it is check 2's, not this one's.
  EXPECT_TRUE(comprobarExtraiblesTrasCruce(doc).empty());
  const std::vector<Problema> anchos = comprobarExtraiblesAnchos(doc);
  ASSERT_EQ(anchos.size(), 1u);
  EXPECT_EQ(anchos[0].objeto, (ObjetoDiseno{Tipo::Tablero, {}, -1}));
}

// With two 147 cm doors the widest opening is 296 - 147 = 149 cm.
TEST_F(ComprobacionesTest, PullOutWiderThanTheWidestOpeningIsAnError) {
  struct Caso {
    const char* nombre;
    int puertas;
    double dx; // the division of two columns moved by; NAN for no division
    bool dispara;
  } casos[] = {
      {"whole width", 2, NAN, true},
      {"left column as wide as the opening", 2, 2, false},
      {"left column a millimetre wider", 2, 2.1, true},
      {"no doors, nothing to pass", 0, NAN, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    nuevoArmario(300, 250);
    doc.puertas.clear();
    if (c.puertas) layDoors(doc, c.puertas);
    Hueco* h = raiz;
    if (!std::isnan(c.dx)) {
      dividir(*raiz);
      moverDivision(*raiz, c.dx);
      h = raiz->first.get();
    }
    insertar(*h, CajonGrande24);
    const std::vector<Problema> p = comprobarExtraiblesAnchos(doc);
    ASSERT_EQ(p.size(), c.dispara ? 1u : 0u);
    if (!c.dispara) continue;
    EXPECT_EQ(p[0].codigo, "extraible-mas-ancho-que-abertura");
    EXPECT_TRUE(contiene(p[0].texto, "149 cm")) << p[0].texto;
    // Reported once: not again as behind the meeting.
    EXPECT_TRUE(comprobarExtraiblesTrasCruce(doc).empty());
  }
}

// The wall runs from (0, 0) to (300, 0); the wardrobe stands on it, 64 cm deep towards +y.
TEST_F(ComprobacionesTest, CajeadoInsideTheCarcassIsAnErrorWithTheOverlap) {
  struct Caso {
    const char* nombre;
    double x, y;        // the centre of a 40 x 30 cajeado
    double base;        // the height of its base
    const char* medida; // the overlap it gives; null for none
  } casos[] = {
      {"pillar against the wall", 120, 15, 0, "40 cm a lo ancho y 30 cm a lo hondo"},
      {"pillar half a centimetre in", 319.5, 15, 0, nullptr},
      {"pillar a millimetre more", 319.4, 15, 0, "0,6 cm a lo ancho"},
      {"pillar just in front", 120, 79, 0, nullptr},
      {"pillar behind the wall", 120, -15, 0, nullptr},
      {"beam above the wardrobe", 120, 15, 250, nullptr},
      {"beam reaching down into it", 120, 15, 240, "40 cm a lo ancho"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    doc.reiniciar(host);
    armarioEnPared();
    cajeado(0, 0, 40, 30);
    doc.cajeados.back().posicion = Punto(c.x, c.base, c.y);
    const std::vector<Problema> p = comprobarCajeados(doc);
    EXPECT_EQ(p.size(), c.medida ? 1u : 0u);
    if (!c.medida || p.size() != 1) continue;
    EXPECT_EQ(p[0].gravedad, Gravedad::Error);
    EXPECT_EQ(p[0].codigo, "cajeado-en-armario");
    EXPECT_TRUE(contiene(p[0].texto, c.medida)) << p[0].texto;
    EXPECT_EQ(p[0].objeto, (ObjetoDiseno{Tipo::Cajeado, {}, 0}));
  }
}

TEST_F(ComprobacionesTest, TurnedWardrobeMeetsTheCajeadoWhereThePlanShowsIt) {
  // A wall running down the plan: the wardrobe is turned a quarter.
  doc.reiniciar(host);
  anadirPuntoPared(doc, MPunto(0, 0));
  anadirPuntoPared(doc, MPunto(0, 300));
  doc.puntos[1].seleccionado = true;
  crearArmario(doc, host);
  ASSERT_TRUE(doc.armario);
  const std::vector<Problema> ninguno = comprobarCajeados(doc);
  // A pillar on each side of the wall at the same height: only one of them is inside.
  cajeado(-30, 100, 0, 140);
  cajeado(0, 100, 30, 140);
  const std::vector<Problema> p = comprobarCajeados(doc);
  EXPECT_TRUE(ninguno.empty());
  ASSERT_EQ(p.size(), 1u);
  EXPECT_TRUE(contiene(p[0].texto, "40 cm a lo ancho y 30 cm a lo hondo")) << p[0].texto;
}

TEST_F(ComprobacionesTest, WardrobeOffItsWallIsAnError) {
  struct Caso {
    const char* nombre;
    MPunto a, b; // the wall's ends after the wardrobe was built on (0, 0)-(300, 0)
    const char* codigo;
  } casos[] = {
      {"as built", MPunto(0, 0), MPunto(300, 0), nullptr},
      {"a centimetre of play at the end", MPunto(0, 0), MPunto(299, 0), nullptr},
      {"wall shortened", MPunto(0, 0), MPunto(250, 0), "armario-fuera-de-pared"},
      {"wall moved away", MPunto(0, -10), MPunto(300, -10), "armario-sin-pared"},
      {"wall moved into it", MPunto(0, 10), MPunto(300, 10), "armario-sin-pared"},
      {"wall a centimetre off", MPunto(0, -1), MPunto(300, -1), nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    doc.reiniciar(host);
    armarioEnPared();
    doc.puntos[0].x = c.a.x;
    doc.puntos[0].y = c.a.y;
    doc.puntos[1].x = c.b.x;
    doc.puntos[1].y = c.b.y;
    const std::vector<Problema> p = comprobarArmarioEnPared(doc);
    if (!c.codigo) {
      EXPECT_TRUE(p.empty()) << (p.empty() ? "" : p[0].texto);
      continue;
    }
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].codigo, c.codigo);
    EXPECT_EQ(p[0].gravedad, Gravedad::Error);
  }
}

TEST_F(ComprobacionesTest, WallThroughTheWardrobeIsAnError) {
  doc.reiniciar(host);
  armarioEnPared();
  // The next wall turns back across the wardrobe's floor.
  anadirPuntoPared(doc, MPunto(150, 40));
  const std::vector<Problema> p = comprobarArmarioEnPared(doc);
  ASSERT_EQ(codigos(p), std::vector<std::string>{"armario-atraviesa-pared"});
  EXPECT_EQ(p[0].objeto, (ObjetoDiseno{Tipo::Pared, {}, 2}));
  // Turning away from the wardrobe, the corner stays clear.
  doc.puntos[2].x = 300;
  doc.puntos[2].y = -100;
  EXPECT_TRUE(comprobarArmarioEnPared(doc).empty());
}

// A wardrobe goes on the right of its wall as drawn: inside a room drawn clockwise on the plan,
// outside one drawn the other way round. An open chain of walls has no inside.
TEST_F(ComprobacionesTest, WardrobeOutsideAClosedRoomIsAnError) {
  const std::vector<MPunto> horario = {MPunto(100, 100), MPunto(400, 100), MPunto(400, 400),
                                       MPunto(100, 400), MPunto(100, 100)};
  const std::vector<MPunto> antihorario(horario.rbegin(), horario.rend());
  const struct {
    const char* nombre;
    std::vector<MPunto> puntos;
    bool fuera;
  } casos[] = {
      {"clockwise room", horario, false},
      {"room drawn the other way", antihorario, true},
      {"the same walls, not closed", {antihorario.begin(), antihorario.end() - 1}, false},
  };
  for (const auto& c : casos)
    for (int pared = 1; pared < static_cast<int>(c.puntos.size()); ++pared) {
      SCOPED_TRACE(std::string(c.nombre) + ", wall " + std::to_string(pared));
      doc.reiniciar(host);
      for (const MPunto& p : c.puntos)
        anadirPuntoPared(doc, p);
      doc.puntos[static_cast<size_t>(pared)].seleccionado = true;
      crearArmario(doc, host);
      ASSERT_TRUE(doc.armario);
      const std::vector<std::string> esperado =
          c.fuera ? std::vector<std::string>{"armario-fuera-de-habitacion"}
                  : std::vector<std::string>{};
      EXPECT_EQ(codigos(comprobarArmarioEnPared(doc)), esperado);
    }
}

// 80 cm for a 1,9 cm shelf, in proportion to the thickness: 84,2 cm for the 2 cm shelves of
// older projects, 101,1 for 2,4. Sizes count to the tenth the sentence gives them.
TEST_F(ComprobacionesTest, ShelfLongerThanItsThicknessCarriesIsAWarning) {
  struct Caso {
    double espesor;
    double ancho; // the wardrobe's width: the shelf is 4 cm shorter
    bool dispara;
  } casos[] = {
      {1.9, 84, false}, {1.9, 84.04, false}, {1.9, 84.1, true},  {2, 88.2, false},
      {2, 88.3, true},  {2.4, 105.1, false}, {2.4, 105.2, true}, {2, 300, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.espesor) + " x " + std::to_string(c.ancho));
    doc.espesorBalda = c.espesor;
    nuevoArmario(c.ancho + 2 * (c.espesor - 2), 250);
    baldas(*raiz);
    const std::vector<Problema> p = comprobarVanoBaldas(doc);
    ASSERT_EQ(p.size(), c.dispara ? 1u : 0u);
    if (!c.dispara) continue;
    EXPECT_EQ(p[0].gravedad, Gravedad::Aviso);
    EXPECT_EQ(p[0].objeto, (ObjetoDiseno{Tipo::Tablero, {}, -1}));
  }
  EXPECT_DOUBLE_EQ(vanoMaximoBalda(1.9), 80);
}

TEST_F(ComprobacionesTest, ColumnsShortenTheShelvesUnderTheSpan) {
  baldas(*raiz);
  EXPECT_EQ(comprobarVanoBaldas(doc).size(), 1u);
  nuevoArmario(300, 250);
  dividir(*raiz, 4); // columns of 72,5 cm
  for (Hueco* h : {raiz->first.get(), raiz->second.get()})
    ASSERT_TRUE(h);
  clicEnHueco(doc, *raiz);
  EXPECT_TRUE(comprobarVanoBaldas(doc).empty());
}

// The bar stands on the floor of its compartment when inserted; the free height under it is
// its gap, which a drag changes.
TEST_F(ComprobacionesTest, HangingBarNeedsDepthAndFreeHeight) {
  struct Caso {
    const char* nombre;
    double fondo; // the wardrobe's depth
    int modelo;
    double hueco; // free height under the bar
    std::vector<std::string> codigos;
  } casos[] = {
      {"deep enough, high enough", 64, BarraNormal, 100, {}},
      {"a millimetre too low", 64, BarraNormal, 99.9, {"barra-poco-alto"}},
      {"less than half a millimetre too low", 64, BarraNormal, 99.96, {}},
      {"on the floor", 64, BarraNormal, 0, {"barra-poco-alto"}},
      {"folding bar at its own height", 64, BarraAbatible, 95, {}},
      {"folding bar a millimetre low", 64, BarraAbatible, 94.9, {"barra-poco-alto"}},
      {"55 cm inside the back", 57, BarraNormal, 100, {}},
      {"less than 55 inside", 56.9, BarraNormal, 100, {"barra-poco-fondo"}},
      {"pull-out bar hangs clothes facing the user", 50, 10, 100, {}},
      {"a drawer is no bar", 40, CajonGrande24, 0, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    nuevoArmario(300, 250, c.fondo);
    insertar(*raiz, c.modelo);
    raiz->instances[0].gap = c.hueco;
    const std::vector<Problema> p = comprobarBarras(doc);
    EXPECT_EQ(codigos(p), c.codigos);
    for (const Problema& q : p) {
      EXPECT_EQ(q.gravedad, Gravedad::Aviso);
      EXPECT_EQ(q.objeto, (ObjetoDiseno{Tipo::Accesorio, {}, 0}));
    }
  }
}

TEST_F(ComprobacionesTest, FreeHeightUnderABarEndsOnTheAccessoryBelow) {
  insertar(*raiz, CajonGrande24);
  insertar(*raiz, BarraNormal);
  raiz->instances[1].gap = 100;
  EXPECT_TRUE(comprobarBarras(doc).empty());
  raiz->instances[1].gap = 90;
  const std::vector<Problema> p = comprobarBarras(doc);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].objeto, (ObjetoDiseno{Tipo::Accesorio, {}, 1}));
  EXPECT_TRUE(contiene(p[0].arreglo, "Súbala 10 cm")) << p[0].arreglo;
}

TEST_F(ComprobacionesTest, DoorSizesAndCountAreWarnings) {
  struct Caso {
    double ancho;
    int puertas;
    std::vector<std::string> codigos;
    const char* arreglo;
  } casos[] = {
      {300, 2, {"puerta-ancha"}, "Use tres puertas en lugar de dos"},
      {300, 3, {}, nullptr},
      {300, 6, {}, nullptr},
      {300, 7, {"puerta-estrecha"}, "Use seis puertas en lugar de siete"},
      {300, 1, {"una-puerta"}, "Use tres puertas en lugar de una"},
      {150, 1, {"una-puerta"}, "Use dos puertas en lugar de una"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.puertas) + " on " + std::to_string(c.ancho));
    nuevoArmario(c.ancho, 250);
    layDoors(doc, c.puertas);
    const std::vector<Problema> p = comprobarPuertas(doc);
    EXPECT_EQ(codigos(p), c.codigos);
    if (c.arreglo && !p.empty()) {
      EXPECT_TRUE(contiene(p[0].arreglo, c.arreglo)) << p[0].arreglo;
    }
  }
}

// The limits themselves are good widths; past them by a millimetre is not.
TEST_F(ComprobacionesTest, DoorWidthLimitsAreInclusive) {
  struct Caso {
    double ancho;
    const char* codigo;
  } casos[] = {{45, nullptr}, {44.9, "puerta-estrecha"}, {120, nullptr}, {120.1, "puerta-ancha"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ancho);
    nuevoArmario(300, 250);
    layDoors(doc, 3);
    doc.puertas[1].size.x = c.ancho;
    const std::vector<Problema> p = comprobarPuertas(doc);
    ASSERT_EQ(p.size(), c.codigo ? 1u : 0u);
    if (!c.codigo) continue;
    EXPECT_EQ(p[0].codigo, c.codigo);
    EXPECT_TRUE(contiene(p[0].texto, "La puerta 2 mide")) << p[0].texto;
    EXPECT_EQ(p[0].objeto, (ObjetoDiseno{Tipo::Puerta, {}, 1}));
  }
}

TEST_F(ComprobacionesTest, CompartmentTooSmallOrNegativeIsAnError) {
  struct Caso {
    const char* nombre;
    double ancho, alto;
    const char* codigo;
  } casos[] = {
      {"ten by ten", 10, 10, nullptr},
      {"half a millimetre under ten, which the sentence gives as ten", 9.96, 50, nullptr},
      {"narrower than ten", 9.9, 50, "hueco-pequeno"},
      {"lower than ten", 50, 9.9, "hueco-pequeno"},
      {"negative width", -1, 50, "hueco-negativo"},
      {"negative height", 50, -0.5, "hueco-negativo"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    nuevoArmario(300, 250);
    raiz->size.x = c.ancho;
    raiz->size.y = c.alto;
    const std::vector<Problema> p = comprobarHuecos(doc);
    ASSERT_EQ(p.size(), c.codigo ? 1u : 0u);
    if (!c.codigo) continue;
    EXPECT_EQ(p[0].codigo, c.codigo);
    EXPECT_EQ(p[0].gravedad, Gravedad::Error);
    EXPECT_EQ(p[0].objeto, (ObjetoDiseno{Tipo::Hueco, {}, -1}));
  }
  EXPECT_DOUBLE_EQ(huecoMinimo(), kHuecoMinimo);
}

// The folding bar fits a compartment as tall as itself, but its 7 cm gap below does not.
TEST_F(ComprobacionesTest, AccessoriesTallerThanTheirCompartmentAreAnError) {
  nuevoArmario(300, 111); // 100 cm inside: the bar and its gap just fit
  insertar(*raiz, BarraAbatible);
  EXPECT_TRUE(codigos(comprobarHuecos(doc)).empty());
  nuevoArmario(300, 108); // 97 cm inside
  insertar(*raiz, BarraAbatible);
  ASSERT_EQ(raiz->instances.size(), 1u);
  const std::vector<Problema> p = comprobarHuecos(doc);
  ASSERT_EQ(codigos(p), std::vector<std::string>{"hueco-negativo"});
  EXPECT_TRUE(contiene(p[0].texto, "3 cm más que el hueco")) << p[0].texto;
  EXPECT_EQ(p[0].objeto, (ObjetoDiseno{Tipo::Hueco, {}, -1}));
}

TEST_F(ComprobacionesTest, SplittingIntoMorePartsThanFitGivesNegativeCompartments) {
  nuevoArmario(30, 250);
  dividir(*raiz, 20);
  const std::vector<std::string> c = codigos(comprobarHuecos(doc));
  EXPECT_FALSE(c.empty());
  EXPECT_TRUE(std::all_of(c.begin(), c.end(), [](const std::string& s) {
    return s == "hueco-negativo" || s == "hueco-pequeno";
  }));
}

TEST_F(ComprobacionesTest, DoorPanelWithNoHeightIsAnError) {
  layDoors(doc, 2);
  HuecoP& panel = *doc.puertas[1].rootPanel;
  EXPECT_TRUE(comprobarHuecos(doc).empty());
  panel.size.y = 0;
  const std::vector<Problema> p = comprobarHuecos(doc);
  ASSERT_EQ(codigos(p), std::vector<std::string>{"panel-sin-medida"});
  EXPECT_EQ(p[0].objeto, (ObjetoDiseno{Tipo::PanelPuerta, {}, 1}));
}

TEST_F(ComprobacionesTest, OrderWithoutChoicesOrWithWrongCountsIsAWarning) {
  // A whole wardrobe: doors and a split interior.
  dividir(*raiz);
  layDoors(doc, 2);
  doc.tipoPedido = 1;
  std::vector<std::string> c = codigos(comprobarPedido(doc));
  // A fresh order: nothing chosen, no panel counted, no panel finished.
  EXPECT_EQ(c, (std::vector<std::string>{"paneles-no-suman", "sin-madera", "sin-perfil",
                                         "panel-sin-acabado", "panel-sin-acabado"}));

  // Filled in: the two doors counted, wood, finish and profile chosen, panels finished.
  for (const CuentaPaneles& cuenta : cuentasPaneles())
    doc.*cuenta.campo = 0;
  doc.*cuentasPaneles().front().campo = 2;
  doc.madera = 1;
  doc.terminal = 1;
  doc.perfilEsAluminio = true;
  for (Puerta& p : doc.puertas)
    p.rootPanel->texture = 0;
  EXPECT_TRUE(comprobarPedido(doc).empty());

  // One door too many in the counts; the finish missing.
  doc.*cuentasPaneles().front().campo = 3;
  doc.terminal = 0;
  c = codigos(comprobarPedido(doc));
  EXPECT_EQ(c, (std::vector<std::string>{"paneles-no-suman", "sin-acabado"}));

  // An order of the interior (a design without doors) asks nothing of doors.
  doc.puertas.clear();
  doc.tipoPedido = 2;
  EXPECT_EQ(codigos(comprobarPedido(doc)), std::vector<std::string>{"sin-acabado"});
}

TEST_F(ComprobacionesTest, ErrorsComeBeforeWarningsAndEmptyDesignHasNone) {
  doc.reiniciar(host);
  EXPECT_TRUE(comprobarDiseno(doc).empty()) << "no wardrobe, nothing to check";
  armarioEnPared();
  layDoors(doc, 2);
  insertar(*raiz, CajonGrande24);
  const std::vector<Problema> p = comprobarDiseno(doc);
  ASSERT_FALSE(p.empty());
  const auto primerAviso = std::find_if(
      p.begin(), p.end(), [](const Problema& q) { return q.gravedad == Gravedad::Aviso; });
  EXPECT_TRUE(std::all_of(primerAviso, p.end(),
                          [](const Problema& q) { return q.gravedad == Gravedad::Aviso; }));
  EXPECT_EQ(p[0].codigo, "extraible-mas-ancho-que-abertura");
  const std::vector<FilaComprobacion> filas = filasComprobaciones(doc);
  ASSERT_EQ(filas.size(), p.size());
  EXPECT_EQ(filas[0][0], "Error");
  EXPECT_EQ(filas[0][1], p[0].texto);
  EXPECT_EQ(filas[0][2], p[0].arreglo);
}

// Every problem's object is one the design holds, and every sentence ends as a sentence.
TEST_F(ComprobacionesTest, StoredRichProjectNamesObjectsItHolds) {
  doc.archivo = std::string(QUARVEL_TEST_DATA_DIR) + "/proyectos/rico.qvp";
  ASSERT_TRUE(abrirArchivoProyecto(doc, doc.archivo, host));
  for (const Problema& p : comprobarDiseno(doc)) {
    SCOPED_TRACE(p.texto);
    EXPECT_FALSE(p.texto.empty());
    EXPECT_EQ(p.texto.back(), '.');
    EXPECT_EQ(p.arreglo.back(), '.');
    const bool enInterior = p.objeto.tipo == Tipo::Hueco || p.objeto.tipo == Tipo::Tablero ||
                            p.objeto.tipo == Tipo::Accesorio;
    if (enInterior) {
      EXPECT_NE(huecoEn(doc, p.objeto.ruta), nullptr);
    }
  }
}

} // namespace
