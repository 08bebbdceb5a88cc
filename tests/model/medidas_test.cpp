// Exact measures: typed lengths and angles, walls edited by length and angle with the chain
// following, wardrobes resized with their compartments kept whole, boards placed by number.
#include <cmath>

#include "commands/entrada_medida.h"
#include "commands/medidas_armario.h"
#include "commands/medidas_pared.h"
#include "doors/puerta.h"
#include "tests/model/armario_fixture.h"
#include "tests/model/proyecto_rico.h"
#include "wardrobe/armario_medidas.h"

namespace {

TEST(LeerMedida, ReadsLengthsWithEitherDecimalMarkAndAnOptionalAngle) {
  struct Caso {
    const char* texto;
    bool valida;
    double longitud;
    double angulo; // -1: no angle given
  } casos[] = {
      {"350", true, 350, -1},
      {"1,5", true, 1.5, -1},
      {"1.5", true, 1.5, -1},
      {"350;90", true, 350, 90},
      {" 120,5 ; -90 ", true, 120.5, 270},
      {"100;450", true, 100, 90},
      {"", false, 0, 0},
      {";90", false, 0, 0},
      {"350;", false, 0, 0},
      {"0", false, 0, 0},
      {"-5", false, 0, 0},
      {"1e3", false, 0, 0},
      {"nan", false, 0, 0},
      {"3,5,5", false, 0, 0},
      {"12a", false, 0, 0},
      {"350;90;10", false, 0, 0},
      {"200000", false, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const std::optional<EntradaMedida> m = leerMedida(c.texto);
    ASSERT_EQ(m.has_value(), c.valida);
    if (!c.valida) continue;
    EXPECT_DOUBLE_EQ(m->longitud, c.longitud);
    EXPECT_EQ(m->angulo.has_value(), c.angulo >= 0);
    if (m->angulo) {
      EXPECT_DOUBLE_EQ(*m->angulo, c.angulo);
    }
  }
}

TEST(DireccionHacia, FollowsThePointerAndSnapsToFifteenDegrees) {
  const MPunto desde(100, 100);
  struct Caso {
    double x, y;
    bool cada15;
    double angulo;
  } casos[] = {
      {200, 100, false, 0},   {100, 0, false, 90}, {0, 100, false, 180},
      {100, 200, false, 270}, {200, 96, true, 0},  {200, 0, true, 45},
      {200, 47, true, 30},    {200, 104, true, 0}, {101, 300, true, 270},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_NEAR(direccionHacia(desde, c.x, c.y, c.cada15), c.angulo, 1e-9);
  }
}

class MedidasParedTest : public ::testing::Test {
protected:
  FakeHost host;
  Pagina doc;
  void SetUp() override { doc.reiniciar(host); }
  void cadena(std::initializer_list<MPunto> pts) {
    for (MPunto p : pts)
      doc.anadirPunto(p);
  }
  void esperaPuntos(std::initializer_list<MPunto> pts) {
    ASSERT_EQ(doc.numPuntos(), static_cast<int>(pts.size()));
    int i = 0;
    for (const MPunto& p : pts) {
      EXPECT_EQ(doc.puntos[i].x, p.x) << "point " << i;
      EXPECT_EQ(doc.puntos[i].y, p.y) << "point " << i;
      ++i;
    }
  }
};

// The room of 350 x 280 cm drawn by typing: each wall exactly as long as typed, and the last
// point back on the first.
TEST_F(MedidasParedTest, TypedRoomClosesExactlyOnItsStart) {
  cadena({{100, 100}});
  ASSERT_TRUE(anadirPuntoAMedida(doc, 350, 0));
  ASSERT_TRUE(anadirPuntoAMedida(doc, 280, 270));
  ASSERT_TRUE(anadirPuntoAMedida(doc, 350, 180));
  ASSERT_TRUE(anadirPuntoAMedida(doc, 280, 90));
  esperaPuntos({{100, 100}, {450, 100}, {450, 380}, {100, 380}, {100, 100}});
  for (int i = 1; i <= 4; ++i)
    EXPECT_DOUBLE_EQ(doc.puntos[i].longitud, i % 2 ? 350 : 280) << i;
  // A diagonal goes to the nearest whole centimetre.
  ASSERT_TRUE(anadirPuntoAMedida(doc, 100, 45));
  esperaPuntos({{100, 100}, {450, 100}, {450, 380}, {100, 380}, {100, 100}, {171, 29}});
  // With no first point there is nothing to measure from.
  Pagina vacio;
  EXPECT_FALSE(anadirPuntoAMedida(vacio, 100, 0));
}

// A wall's new length or angle moves its end point, and the walls after it keep their lengths
// and angles; the walls before it do not change.
TEST_F(MedidasParedTest, EditedWallMovesTheRestOfTheChainUnchanged) {
  struct Caso {
    const char* nombre;
    int pared;
    bool longitud;
    double valor;
    std::initializer_list<MPunto> puntos;
  } casos[] = {
      {"first wall longer", 1, true, 150, {{0, 0}, {150, 0}, {150, 100}, {50, 100}}},
      {"middle wall shorter", 2, true, 40, {{0, 0}, {100, 0}, {100, 40}, {0, 40}}},
      {"last wall longer", 3, true, 130, {{0, 0}, {100, 0}, {100, 100}, {-30, 100}}},
      {"first wall turned up", 1, false, 90, {{0, 0}, {0, -100}, {0, 0}, {-100, 0}}},
      {"middle wall turned", 2, false, 0, {{0, 0}, {100, 0}, {200, 0}, {100, 0}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    SetUp();
    cadena({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    const Pagina antes = doc;
    ASSERT_TRUE(c.longitud ? fijarLongitudPared(doc, c.pared, c.valor)
                           : fijarAnguloPared(doc, c.pared, c.valor));
    esperaPuntos(c.puntos);
    for (int i = 1; i < doc.numPuntos(); ++i) {
      if (i == c.pared) {
        EXPECT_NEAR(c.longitud ? doc.puntos[i].longitud : doc.puntos[i].angulo, c.valor, 1e-4);
        continue;
      }
      EXPECT_NEAR(doc.puntos[i].longitud, antes.puntos[i].longitud, 1e-9) << i;
      EXPECT_NEAR(doc.puntos[i].angulo, antes.puntos[i].angulo, 1e-4) << i;
    }
  }
}

TEST_F(MedidasParedTest, EditsOfNoWallOrNoLengthChangeNothing) {
  cadena({{0, 0}, {100, 0}});
  const Pagina antes = doc;
  EXPECT_FALSE(fijarLongitudPared(doc, 0, 50));
  EXPECT_FALSE(fijarLongitudPared(doc, 2, 50));
  EXPECT_FALSE(fijarLongitudPared(doc, 1, 0));
  EXPECT_FALSE(fijarLongitudPared(doc, 1, -10));
  EXPECT_FALSE(fijarAnguloPared(doc, 1, NAN));
  EXPECT_EQ(doc, antes);
}

// A wardrobe standing on a wall after the edited one goes with its wall, at the same distance
// from the wall's start.
TEST_F(MedidasParedTest, WardrobeStaysOnItsWallWhenTheChainMoves) {
  cadena({{0, 0}, {100, 0}, {100, 300}});
  doc.puntos[2].seleccionado = true;
  ASSERT_TRUE(armarioDeParedesSeleccionadas(doc));
  doc.armario->position = Punto(100, 0, 40); // 40 cm along wall 2
  ASSERT_EQ(paredDelArmario(doc).pared, 2);
  EXPECT_NEAR(paredDelArmario(doc).distancia, 40, 1e-9);

  ASSERT_TRUE(fijarLongitudPared(doc, 1, 160));
  EXPECT_NEAR(doc.armario->position.x, 160, 1e-4);
  EXPECT_NEAR(doc.armario->position.z, 40, 1e-4);
  ASSERT_TRUE(fijarAnguloPared(doc, 2, 0));
  EXPECT_NEAR(doc.armario->position.x, 200, 1e-4);
  EXPECT_NEAR(doc.armario->position.z, 0, 1e-4);
  EXPECT_NEAR(doc.armario->rotation.y, 0, 1e-4);
  EXPECT_EQ(paredDelArmario(doc).pared, 2);
}

using MedidasArmarioTest = ArmarioFixture;

// Every compartment of the tree has a width and a height of at least zero, and the parts of
// each split node with its board fill the node.
void esperaArbolEntero(const Hueco& h, double ancho, double alto) {
  if (h.isLeaf()) {
    EXPECT_GE(h.size.x, 0);
    EXPECT_GE(h.size.y, 0);
    EXPECT_NEAR(h.size.x, ancho, 1e-6);
    EXPECT_NEAR(h.size.y + h.usedHeight, alto, 1e-6);
    EXPECT_EQ(h.box->size.y, h.size.y);
    return;
  }
  if (h.board->kind == Cubo::KindShelf) {
    const double abajo = h.board->position.y - (h.position.y);
    esperaArbolEntero(*h.first, ancho, abajo);
    esperaArbolEntero(*h.second, ancho, alto - abajo - h.board->size.y);
  } else {
    const double izquierda = h.board->position.x - h.position.x;
    esperaArbolEntero(*h.first, izquierda, alto);
    esperaArbolEntero(*h.second, ancho - izquierda - h.board->size.x, alto);
  }
}

// The default wardrobe (300 x 250 x 64) divided in two, its left part with two shelves and a
// 24 cm drawer, its right part with a bar: resized, every compartment stays whole and shares
// the new interior as before; past the smallest size, nothing changes.
TEST_F(MedidasArmarioTest, ResizeRefitsTheTreeWithEveryCompartmentWhole) {
  struct Caso {
    double ancho, alto, fondo;
    bool cabe;
  } casos[] = {
      {300, 250, 64, true}, {200, 250, 64, true}, {400, 250, 64, true}, {300, 200, 64, true},
      {300, 260, 50, true}, {150, 120, 40, true}, {6, 250, 64, true},   {5.9, 250, 64, false},
      {300, 250, 10, true}, {300, 250, 9, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.ancho << " x " << c.alto << " x " << c.fondo);
    SetUp();
    dividir(*raiz);
    baldas(*raiz->first, 3);
    insertar(*raiz->first->first, CajonGrande24);
    insertar(*raiz->second, BarraNormal);
    // The lowest height that holds the drawer and the bar fits; less does not.
    const double minimo = altoMinimoArmario(doc, *doc.armario);
    EXPECT_GT(minimo, 11 + 24);
    for (const auto& [alto, cabe] : {std::pair{minimo, true}, {minimo - 0.2, false}}) {
      Armario copia = *doc.armario;
      EXPECT_EQ(redimensionarArmario(doc, copia, 300, alto, 64), cabe) << alto;
    }
    const Armario antes = *doc.armario;
    ASSERT_EQ(redimensionarArmario(doc, *doc.armario, c.ancho, c.alto, c.fondo), c.cabe);
    if (!c.cabe) {
      EXPECT_EQ(*doc.armario, antes);
      continue;
    }
    const Armario& a = *doc.armario;
    raiz = a.rootCompartment.get(); // the wardrobe was replaced by its resized copy
    EXPECT_EQ(a.size, Punto(c.ancho, c.alto, c.fondo));
    EXPECT_EQ(a.rightSide.position.x, c.ancho - 2);
    EXPECT_EQ(a.topPanel.position.y, c.alto - 5);
    EXPECT_EQ(a.leftSide.size.y, c.alto - 11);
    EXPECT_EQ(raiz->size.z, c.fondo - 10);
    esperaArbolEntero(*raiz, c.ancho - 4, c.alto - 11);
    // The division keeps its share of the free width.
    EXPECT_NEAR(raiz->first->size.x, (c.ancho - 6) / 2, 0.05);
    // Accessories stand on their compartment's floor, as deep as it.
    const Instancia& cajon = raiz->first->first->instances.at(0);
    EXPECT_DOUBLE_EQ(cajon.position.y, 6);
    EXPECT_DOUBLE_EQ(cajon.size.z, c.fondo - 10);
  }
}

TEST_F(MedidasArmarioTest, SmallestSizesAreWhereACompartmentReachesZero) {
  dividir(*raiz);
  insertar(*raiz->first, CajonGrande24);
  // Two sides, the division: 6 cm; plinth, top panel and the drawer's stack; the back and the
  // door space: 10 cm.
  EXPECT_DOUBLE_EQ(anchoMinimoArmario(doc, *doc.armario), 6);
  EXPECT_DOUBLE_EQ(altoMinimoArmario(doc, *doc.armario), 11 + raiz->first->usedHeight);
  EXPECT_DOUBLE_EQ(fondoMinimoArmario(doc, *doc.armario), 10);
}

// The window's command refuses a size past a limit with a message that names it, and leaves
// the wardrobe as it was.
TEST_F(MedidasArmarioTest, SizesThatDoNotFitAreRefusedWithTheirLimit) {
  doc.puntos = {MPunto(0, 0), MPunto(300, 0)};
  doc.recalcularParedes(1);
  doc.puntos[1].seleccionado = true;
  ASSERT_TRUE(armarioDeParedesSeleccionadas(doc));
  raiz = doc.armario->rootCompartment.get();
  insertar(*raiz, CajonGrande24);
  const Armario antes = *doc.armario;
  struct Caso {
    double ancho, alto, fondo;
    const char* mensaje;
  } casos[] = {
      {301, 250, 64, "El valor máximo de Ancho del armario es 300 cm"},
      {3, 250, 64, "El valor mínimo de Ancho del armario es 4 cm"},
      {300, 251, 64, "El valor máximo de Alto del armario es 250 cm"},
      {300, 30, 64, "El valor mínimo de Alto del armario es 35 cm"},
      {300, 250, 5, "El valor mínimo de Fondo del armario es 10 cm"},
  };
  for (const Caso& c : casos) {
    host.messages.clear();
    EXPECT_FALSE(cambiarMedidasArmario(doc, host, c.ancho, c.alto, c.fondo));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], c.mensaje);
    EXPECT_EQ(*doc.armario, antes);
  }

  // 200 wide, 50 from the corner: it fits, and then it cannot go past the wall's end.
  EXPECT_TRUE(cambiarMedidasArmario(doc, host, 200, 250, 64));
  EXPECT_TRUE(cambiarDistanciaArmario(doc, host, 50));
  EXPECT_EQ(doc.armario->position, Punto(50, 0, 0));
  EXPECT_DOUBLE_EQ(paredDelArmario(doc).distancia, 50);
  host.messages.clear();
  EXPECT_FALSE(cambiarDistanciaArmario(doc, host, 101));
  EXPECT_EQ(host.messages.at(0), "El valor máximo de Distancia al inicio de la pared es 100 cm");
  EXPECT_FALSE(cambiarMedidasArmario(doc, host, 251, 250, 64));
  EXPECT_EQ(host.messages.at(1), "El valor máximo de Ancho del armario es 250 cm");
  EXPECT_EQ(doc.armario->size.x, 200);
  EXPECT_TRUE(host.questions.empty()) << "a wardrobe without doors has none to lose";
}

TEST_F(MedidasArmarioTest, DoorsAreLaidAgainAcrossTheNewFront) {
  anadirPuerta(doc);
  anadirPuerta(doc);
  ASSERT_EQ(doc.puertas.size(), 2u);
  ASSERT_TRUE(cambiarMedidasArmario(doc, host, 200, 250, 64));
  ASSERT_EQ(doc.puertas.size(), 2u);
  Pagina nuevo = doc;
  layDoors(nuevo, 2);
  EXPECT_EQ(doc.puertas, nuevo.puertas);
}

// A door's panels from the bottom up (where each starts, its height and finish) and the
// thickness of the rails between them.
struct Tramo {
  double y, alto;
  int textura, color;
};
void tramos(const HuecoP& p, std::vector<Tramo>& paneles, std::vector<double>& perfiles) {
  if (!p.isSplit()) {
    paneles.push_back({p.position.y, p.size.y, p.texture, p.colour});
    return;
  }
  tramos(*p.lower, paneles, perfiles);
  perfiles.push_back(p.rail->size.y);
  tramos(*p.upper, paneles, perfiles);
}

// Resized, the doors keep their profile, splits and finishes: every panel takes the new width,
// the rails keep their thickness and their place in proportion to the new height (three equal
// panels stay equal, a moved rail keeps its share), and sizes and places are those of a fresh
// row. Nothing is asked.
TEST_F(MedidasArmarioTest, ResizeKeepsEachDoorsSplitsAndFinishes) {
  using namespace proyecto_rico;
  anadirPuerta(doc);
  anadirPuerta(doc);
  Puerta& uno = doc.puertas[0];
  partirPanel(doc, host, uno, *uno.rootPanel, 3);
  texturaPanel(doc, host, uno, *uno.rootPanel->lower, 0);
  texturaPanel(doc, host, uno, *uno.rootPanel->upper->lower, 5);
  colorPanel(doc, host, uno, *uno.rootPanel->upper->upper, 2);
  doc.puertaSeleccionada = 1;
  cambiarTipo(doc, host);
  Puerta& dos = doc.puertas[1];
  partirPanel(doc, host, dos, *dos.rootPanel, 2);
  texturaPanel(doc, host, dos, *dos.rootPanel->upper, 7);
  // Its rail dragged 40 cm down.
  doc.moviendoFrontal = true;
  doc.desplazamiento = Punto(0, 0, -40);
  dos.rootPanel->dragRailAndRefit(doc);
  for (Puerta& p : doc.puertas)
    soltarPaneles(*p.rootPanel);
  const std::vector<Puerta> antes = doc.puertas;

  ASSERT_TRUE(cambiarMedidasArmario(doc, host, 240, 200, 60));
  EXPECT_TRUE(host.questions.empty());
  Pagina fresca = doc;
  layDoors(fresca, 2);
  ASSERT_EQ(doc.puertas.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const Puerta& p = doc.puertas[i];
    EXPECT_EQ(p.size, fresca.puertas[i].size);
    EXPECT_EQ(p.position, fresca.puertas[i].position);
    EXPECT_EQ(p.type, antes[i].type);
    const double r = Puerta::railHeight(p.type), s = Puerta::stileWidth(p.type);
    EXPECT_EQ(p.rootPanel->size, Punto(p.size.x - 2 * s, p.size.y - 2 * r, p.size.z - 1));
    std::vector<Tramo> viejos, nuevos;
    std::vector<double> perfilesViejos, perfilesNuevos;
    tramos(*antes[i].rootPanel, viejos, perfilesViejos);
    tramos(*p.rootPanel, nuevos, perfilesNuevos);
    ASSERT_EQ(nuevos.size(), viejos.size());
    EXPECT_EQ(perfilesNuevos, perfilesViejos);
    double perfiles = 0;
    for (double t : perfilesViejos)
      perfiles += t;
    const double k = (p.rootPanel->size.y - perfiles) / (antes[i].rootPanel->size.y - perfiles);
    double y = r;
    for (size_t j = 0; j < nuevos.size(); ++j) {
      EXPECT_NEAR(nuevos[j].y, y, 1e-9) << j;
      EXPECT_NEAR(nuevos[j].alto, viejos[j].alto * k, 1e-9) << j;
      EXPECT_EQ(nuevos[j].textura, viejos[j].textura) << j;
      EXPECT_EQ(nuevos[j].color, viejos[j].color) << j;
      y += nuevos[j].alto + (j < perfilesNuevos.size() ? perfilesNuevos[j] : 0);
    }
    EXPECT_NEAR(y, p.size.y - r, 1e-9) << "the panels fill the door";
  }
  const HuecoP& tresPaneles = *doc.puertas[0].rootPanel;
  EXPECT_NEAR(tresPaneles.lower->size.y, tresPaneles.upper->upper->size.y, 1e-9);
}

// Where the doors cannot stay as they are, the new size is asked about first. "Cancelar" keeps
// the wardrobe and its doors. "Cambiar medidas" takes the doors that no longer fit away as
// "Puerta -" does (the order form's door counts with them), and leaves a door whose rails no
// longer fit its height with one panel.
TEST_F(MedidasArmarioTest, SizesThatTakeDoorsOrTheirSplitsAwayAreAskedAboutFirst) {
  struct Caso {
    const char* nombre;
    int puertas;
    bool primeraAncha; // the first door with the wide frame
    int paneles;       // of the first door
    double ancho, alto;
    const char* pregunta;
    int quedan;
    bool primeraPartida; // the first door still split, after the change
  } casos[] = {
      {"four doors in 8 cm", 4, false, 3, 8, 250,
       "Con este ancho no caben 4 puertas, solo 3: se quitará la puerta 4.", 3, true},
      {"a wide door among two in 28 cm", 2, true, 1, 28, 250,
       "Con este ancho no caben 2 puertas, solo 1: se quitará la puerta 2.", 1, false},
      {"a wide door among four in 30 cm", 4, true, 1, 30, 250,
       "Con este ancho no caben 4 puertas, solo 2: se quitarán las puertas 3 y 4.", 2, false},
      {"two doors in 5 cm", 2, false, 1, 5, 250,
       "Con este ancho no cabe ninguna puerta: se quitarán las 2.", 0, false},
      {"one door in 6 cm", 1, false, 1, 6, 250, "Con este ancho no cabe la puerta: se quitará.", 0,
       false},
      {"ten panels 40 cm high", 2, false, 10, 300, 40,
       "Con este alto no caben los perfiles de la puerta 1, que quedará de un solo panel.", 2,
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    SetUp();
    host.questions.clear();
    for (int i = 0; i < c.puertas; ++i)
      anadirPuerta(doc);
    if (c.primeraAncha) {
      doc.puertaSeleccionada = 0;
      host.vista(Accion::VerPuertas);
      cambiarTipo(doc, host);
    }
    if (c.paneles > 1)
      proyecto_rico::partirPanel(doc, host, doc.puertas[0], *doc.puertas[0].rootPanel, c.paneles);
    proyecto_rico::soltarPaneles(*doc.puertas[0].rootPanel);
    doc.lNormal = 3;
    doc.conColor = true;
    const Pagina antes = doc;

    host.answers = {false, true};
    EXPECT_FALSE(cambiarMedidasArmario(doc, host, c.ancho, c.alto, 64));
    EXPECT_TRUE(doc == antes) << "Cancelar keeps the wardrobe and its doors";
    ASSERT_TRUE(cambiarMedidasArmario(doc, host, c.ancho, c.alto, 64));
    ASSERT_EQ(host.questions.size(), 2u);
    EXPECT_EQ(host.questions[0].text,
              std::string(c.pregunta) + " ¿Cambiar las medidas del armario?");
    EXPECT_EQ(host.questions[0].goOn, "Cambiar medidas");
    EXPECT_EQ(doc.armario->size, Punto(c.ancho, c.alto, 64));
    ASSERT_EQ(static_cast<int>(doc.puertas.size()), c.quedan);
    EXPECT_EQ(doc.numPuertas, c.quedan);
    Pagina fresca = doc;
    layDoors(fresca, c.quedan);
    for (int i = 0; i < c.quedan; ++i) {
      EXPECT_EQ(doc.puertas[i].size, fresca.puertas[i].size) << i;
      EXPECT_EQ(doc.puertas[i].position, fresca.puertas[i].position) << i;
    }
    if (c.quedan > 0) {
      EXPECT_EQ(doc.puertas[0].type, c.primeraAncha ? Puerta::TypeWide : Puerta::TypeSlim);
      EXPECT_EQ(doc.puertas[0].rootPanel->isSplit(), c.primeraPartida);
    }
    EXPECT_EQ(doc.lNormal, c.quedan < c.puertas ? 0 : 3);
    EXPECT_EQ(doc.conColor, c.quedan > 0);
  }
}

// A typed board position takes the board where a drag would, and stops at the drag's limits.
TEST_F(MedidasArmarioTest, TypedBoardPositionMatchesTheDrag) {
  struct Caso {
    const char* nombre;
    bool division;
    double valor;
    double esperado;
  } casos[] = {
      {"shelf at 180 over its compartment's floor", false, 180, 180},
      {"shelf past the top stops at the drag's limit", false, 500, 237},
      {"shelf below the floor stops on it", false, -20, 0},
      {"division 100 from the left", true, 100, 100},
      {"division past the right side stops there", true, 400, 294},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    SetUp();
    if (c.division)
      dividir(*raiz);
    else
      baldas(*raiz);
    raiz->board->selected = true;
    const std::optional<TablaSeleccionada> t = tablaSeleccionada(doc);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->esBalda, !c.division);
    EXPECT_DOUBLE_EQ(t->valor, c.division ? 147 : 118);
    EXPECT_DOUBLE_EQ(t->minimo, 0);
    EXPECT_NEAR(t->maximo, c.division ? 294 : 237, 0.1);

    // The same move dragged with the mouse, on a copy.
    Pagina arrastrado = doc;
    std::swap(doc, arrastrado);
    raiz = doc.armario->rootCompartment.get();
    const double delta = std::clamp(c.valor, t->minimo, t->maximo) - t->valor;
    arrastrarTabla(*raiz, c.division ? delta : 0, c.division ? 0 : delta);
    soltar();
    std::swap(doc, arrastrado);
    raiz = doc.armario->rootCompartment.get();

    ASSERT_TRUE(moverTablaA(doc, c.valor));
    EXPECT_NEAR(tablaSeleccionada(doc)->valor, c.esperado, 0.1);
    const Hueco& r = *arrastrado.armario->rootCompartment;
    EXPECT_NEAR(raiz->board->position.x, r.board->position.x, 0.1);
    EXPECT_NEAR(raiz->board->position.y, r.board->position.y, 1e-9);
    EXPECT_NEAR(raiz->first->size.x, r.first->size.x, 0.1);
    EXPECT_NEAR(raiz->first->size.y, r.first->size.y, 1e-9);
    EXPECT_NEAR(raiz->second->size.y, r.second->size.y, 1e-9);
  }
}

// A typed accessory height takes a bar where a drag would, with the bar above it riding on
// it, and stops at the drag's limits; a drawer, which the drag does not move, shows its
// height and keeps it.
TEST_F(MedidasArmarioTest, TypedAccessoryHeightMatchesTheDrag) {
  struct Caso {
    const char* nombre;
    double valor, esperado;
  } casos[] = {
      {"bar raised to 150", 150, 150},
      {"bar past the free space stops under the top", 900, -1},
      {"bar below its slot stops on the drawer", 0, 24},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    SetUp();
    insertar(*raiz, CajonGrande24);
    insertar(*raiz, BarraNormal);
    insertar(*raiz, BarraNormal);
    Hueco& h = *raiz;
    h.instances[1].selected = true;
    const std::optional<CaminoAccesorio> camino = caminoDeAccesorioSeleccionado(doc);
    ASSERT_TRUE(camino);
    EXPECT_EQ(camino->indice, 1);
    const std::optional<AccesorioSeleccionado> a = accesorioEn(doc, *camino);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->movible);
    EXPECT_DOUBLE_EQ(a->valor, 24); // on the drawer
    EXPECT_DOUBLE_EQ(a->minimo, 24);
    EXPECT_DOUBLE_EQ(a->maximo, 24 + h.size.y);

    // The same move dragged with the mouse, on a copy.
    Pagina arrastrado = doc;
    std::swap(doc, arrastrado);
    raiz = doc.armario->rootCompartment.get();
    arrastrarAccesorio(*raiz, 1, std::clamp(c.valor, a->minimo, a->maximo) - a->valor);
    soltar();
    std::swap(doc, arrastrado);
    raiz = doc.armario->rootCompartment.get();

    EXPECT_EQ(moverAccesorioA(doc, *camino, c.valor),
              std::clamp(c.valor, a->minimo, a->maximo) != a->valor);
    EXPECT_NEAR(accesorioEn(doc, *camino)->valor, c.esperado < 0 ? a->maximo : c.esperado, 1e-9);
    const Hueco& r = *arrastrado.armario->rootCompartment;
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(raiz->instances[i].position.y, r.instances[i].position.y, 1e-9);
      EXPECT_NEAR(raiz->instances[i].gap, r.instances[i].gap, 1e-9);
    }
    EXPECT_NEAR(raiz->size.y, r.size.y, 1e-9);
    EXPECT_NEAR(raiz->usedHeight, r.usedHeight, 1e-9);
    EXPECT_FALSE(doc.moviendoFrontal);
  }

  SetUp();
  insertar(*raiz, CajonGrande24);
  raiz->instances[0].selected = true;
  const CaminoAccesorio cajon = *caminoDeAccesorioSeleccionado(doc);
  const AccesorioSeleccionado a = *accesorioEn(doc, cajon);
  EXPECT_FALSE(a.movible);
  EXPECT_DOUBLE_EQ(a.minimo, a.valor);
  EXPECT_DOUBLE_EQ(a.maximo, a.valor);
  EXPECT_FALSE(moverAccesorioA(doc, cajon, 50));
}

} // namespace
