// The cut list: every piece the workshop cuts for a design, a real piece of a real board with its
// finished size, named by where it is, its material from the order form, and identical pieces
// merged into one row.
#include <functional>
#include <numeric>

#include "commands/comandos.h"
#include "doors/puerta.h"
#include "order/lista_piezas.h"
#include "tests/model/armario_fixture.h"

namespace {

struct Fila {
  const char* nombre;
  double largo, ancho, grueso;
  const char* material;
  int cantidad;
  Corte corte = Corte::Tablero;
};

void esperaLista(const std::vector<Pieza>& piezas, const std::vector<Fila>& filas) {
  ASSERT_EQ(piezas.size(), filas.size());
  for (size_t i = 0; i < filas.size(); ++i) {
    const Fila& f = filas[i];
    SCOPED_TRACE(f.nombre);
    EXPECT_EQ(piezas[i].nombre, f.nombre);
    EXPECT_DOUBLE_EQ(piezas[i].largo, f.largo);
    EXPECT_DOUBLE_EQ(piezas[i].ancho, f.ancho);
    EXPECT_DOUBLE_EQ(piezas[i].grueso, f.grueso);
    EXPECT_EQ(piezas[i].material, f.material);
    EXPECT_EQ(piezas[i].cantidad, f.cantidad);
    EXPECT_EQ(piezas[i].corte, f.corte);
  }
}

Pieza pieza(const char* nombre, double largo, double ancho, double grueso, const char* material,
            Corte corte = Corte::Tablero) {
  Pieza p;
  p.nombre = nombre;
  p.largo = largo;
  p.ancho = ancho;
  p.grueso = grueso;
  p.material = material;
  p.corte = corte;
  return p;
}

// Rows of one kind of board, found by the start of their name.
std::vector<Pieza> filasDe(const std::vector<Pieza>& piezas, const std::string& inicio) {
  std::vector<Pieza> out;
  for (const Pieza& p : piezas)
    if (p.nombre.rfind(inicio, 0) == 0) out.push_back(p);
  return out;
}

using ListaPiezasTest = ArmarioFixture;

// The wardrobe of a 300 cm wall with the default settings (250 high, 64 deep, plinth 6, top 5,
// boards 2, back 2): the plinth is a box of 2 cm board (a floor on a 4 cm kickboard), the top
// another (a top board under a 3 cm frieze); the root (296 x 239 x 54 at (2, 6, 2)) divided in
// two, the division 2 thick through the back (56 deep), the left part (147 wide) split by two
// shelves, each as wide as that part and as deep as the interior.
TEST_F(ListaPiezasTest, SmallWardrobeGivesEveryPieceWithItsFinishedSize) {
  doc.madera = 11;
  dividir(*raiz);
  baldas(*raiz->first, 3);
  esperaLista(listaPiezas(doc), {
                                    {"Zócalo", 3000, 40, 20, "Roble", 1},
                                    {"Suelo", 3000, 640, 20, "Roble", 1},
                                    {"Techo", 3000, 640, 20, "Roble", 1},
                                    {"Friso", 3000, 30, 20, "Roble", 1},
                                    {"Costados izquierdo y derecho", 2390, 640, 20, "Roble", 2},
                                    {"Fondo de los huecos 1 y 2", 2390, 1470, 20, "Roble", 2},
                                    {"División 1", 2390, 560, 20, "Roble", 1},
                                    {"Baldas 1 y 2 del hueco 1", 1470, 540, 20, "Roble", 2},
                                });
}

// The boards are as thick as the wardrobe was built with: a shelf thickness of "1,9" gives
// 19 mm boards, and a taller plinth and top give wider kickboard and frieze.
TEST_F(ListaPiezasTest, CarcassBoardsTakeTheThicknessTheWardrobeWasBuiltWith) {
  doc.espesorBalda = 1.9;
  doc.zocalo = 10;
  doc.altillo = 20;
  nuevoArmario(200, 250);
  baldas(*raiz);
  esperaLista(listaPiezas(doc), {
                                    {"Zócalo", 2000, 81, 19, "", 1},
                                    {"Suelo", 2000, 640, 19, "", 1},
                                    {"Techo", 2000, 640, 19, "", 1},
                                    {"Friso", 2000, 181, 19, "", 1},
                                    {"Costados izquierdo y derecho", 2200, 640, 19, "", 2},
                                    {"Fondo", 2200, 1962, 20, "", 1},
                                    {"Balda 1", 1962, 540, 19, "", 1},
                                });
}

// The back fills the interior (296 x 239) and is cut by the divisions that run through it to
// the back of the wardrobe; a shelf stands in front of it, and the strip behind the shelf goes
// with the piece below. A division beside a dragged shelf stands in front of the back from then
// on, as the design keeps it, and no longer cuts it.
TEST_F(ListaPiezasTest, BackIsCutOnlyByTheDivisionsThatRunThroughIt) {
  struct Caso {
    const char* diseno;
    std::function<void()> hacer;
    std::vector<Fila> fondos;
  };
  const std::vector<Caso> casos = {
      {"shelves only", [&] { baldas(*raiz, 3); }, {{"Fondo", 2390, 2960, 20, "", 1}}},
      {"three columns",
       [&] { dividir(*raiz, 3); },
       {{"Fondo de los huecos 1, 2 y 3", 2390, 973.3, 20, "", 3}}},
      // Shelf at 124; the lower part (118 high) divided at 149.
      {"a divided lower part",
       [&] {
         baldas(*raiz);
         dividir(*raiz->first);
       },
       {{"Fondo de los huecos 1 y 2", 1200, 1470, 20, "", 2}, {"Fondo", 1190, 2960, 20, "", 1}}},
      {"the same after dragging the shelf",
       [&] {
         baldas(*raiz);
         dividir(*raiz->first);
         arrastrarTabla(*raiz, 0, 30);
         arrastrarTabla(*raiz, 0, 30, false);
         soltar();
       },
       {{"Fondo", 2390, 2960, 20, "", 1}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.diseno);
    SetUp();
    c.hacer();
    esperaLista(filasDe(listaPiezas(doc), "Fondo"), c.fondos);
  }
}

// The root divided in three (columns 97.33 wide) and every column split by two shelves: the six
// shelves are one row; a pull-out shelf and the two divisions are rows of their own. However
// they merge, the quantities add up to the boards of the design.
TEST_F(ListaPiezasTest, IdenticalBoardsAreOneRowThatNamesThemAll) {
  dividir(*raiz, 3);
  Hueco& centro = *raiz->second->first;
  for (Hueco* h : {raiz->first.get(), &centro, raiz->second->second.get()})
    baldas(*h, 3);
  soltarSeleccion(*raiz);
  centro.second->board->selected = true;
  doc.resaltadoFrontal = 1;
  doc.seleccionEsHueco = false;
  cambiarTipo(doc, host);

  const std::vector<Pieza> piezas = listaPiezas(doc);
  esperaLista(filasDe(piezas, "Divisi"), {{"Divisiones 1 y 2", 2390, 560, 20, "", 2}});
  esperaLista(filasDe(piezas, "Balda"),
              {{"Baldas 1 y 2 de los huecos 1 y 3, Balda 1 del hueco 2", 973.3, 540, 20, "", 5},
               {"Balda extraíble 2 del hueco 2", 973.3, 540, 20, "", 1}});
  // Kickboard, floor, top, frieze, two sides, three back pieces, two divisions, six shelves.
  const int tableros = std::accumulate(piezas.begin(), piezas.end(), 0,
                                       [](int n, const Pieza& p) { return n + p.cantidad; });
  EXPECT_EQ(tableros, 17);
}

// Huecos are numbered from the left; a part of a hueco that divisions cut holds huecos numbered
// on from its name; shelves count from the bottom within their hueco.
TEST_F(ListaPiezasTest, NamesSayInWhichHuecoEachBoardIs) {
  dividir(*raiz);
  Hueco& derecha = *raiz->second;
  baldas(derecha, 3);
  dividir(*derecha.second->second);
  baldas(*derecha.second->second->second);
  std::vector<std::string> nombres;
  for (const Pieza& p : listaPiezas(doc))
    nombres.push_back(p.nombre);
  const std::vector<std::string> esperados = {
      "Zócalo",
      "Suelo",
      "Techo",
      "Friso",
      "Costados izquierdo y derecho",
      "Fondo del hueco 1",
      "Fondo del hueco 2",
      "Fondo de los huecos 2.1 y 2.2",
      "División 1",
      "División 1 del hueco 2",
      "Baldas 1 y 2 del hueco 2",
      "Balda 1 del hueco 2.2",
  };
  EXPECT_EQ(nombres, esperados);
}

// A door is its profiles, cut to length, around the panels of its frame: the rails across the
// door, the stiles between them (the slim profile's, which the design draws flat, as wide as its
// rails), the intermediate rails between the stiles; each panel fills its opening and goes 1 cm
// into the groove of every profile around it, as thick as the glass, mirror or board its finish
// makes it of.
TEST_F(ListaPiezasTest, DoorsAreProfilesCutToLengthAroundPanelsOfGlassOrBoard) {
  doc.perfilEsAluminio = true;
  doc.perfilAluminio = 5;
  anadirPuerta(doc);
  anadirPuerta(doc);
  // Doors 147 wide and 233.4 high; the second turned into a wide frame (rails 10, stiles 5.5).
  toggleDoorType(doc, doc.puertas[1]);
  Puerta& p = doc.puertas[0];
  p.rootPanel->selected = true;
  ASSERT_TRUE(p.rootPanel->splitPanel(2, p.type));
  p.rootPanel->selected = false;
  p.rootPanel->lower->texture = 5;
  p.rootPanel->upper->texture = 0;
  doc.puertas[1].rootPanel->colour = 2;

  std::vector<Pieza> piezas;
  for (const Pieza& pz : listaPiezas(doc))
    if (pz.objeto.tipo == ObjetoDiseno::Tipo::Puerta ||
        pz.objeto.tipo == ObjetoDiseno::Tipo::PanelPuerta)
      piezas.push_back(pz);
  const char* fino = "Perfil fino Aluminio Plata";
  const char* ancho = "Marco ancho Aluminio Plata";
  esperaLista(
      piezas,
      {
          {"Travesaños inferior y superior de la puerta 1", 1470, 0, 0, fino, 2, Corte::Perfil},
          {"Montantes izquierdo y derecho de la puerta 1", 2274, 0, 0, fino, 2, Corte::Perfil},
          {"Travesaño intermedio 1 de la puerta 1", 1410, 0, 0, fino, 1, Corte::Perfil},
          // (227.4 - 3) / 2 = 112.2 high, 147 - 2 x 3 = 141 wide.
          {"Panel 1 de la puerta 1", 1142, 1430, 4, "Espejo", 1, Corte::Luna},
          {"Panel 2 de la puerta 1", 1142, 1430, 10, "Madera", 1},
          {"Travesaños inferior y superior de la puerta 2", 1470, 0, 0, ancho, 2, Corte::Perfil},
          {"Montantes izquierdo y derecho de la puerta 2", 2134, 0, 0, ancho, 2, Corte::Perfil},
          {"Panel 1 de la puerta 2", 2154, 1380, 4, "Luna en color Rojo", 1, Corte::Luna},
      });
  EXPECT_EQ(piezas[3].objeto, (ObjetoDiseno{ObjetoDiseno::Tipo::PanelPuerta, {0}, 0}));
}

// A panel whose rail was dragged down onto it has no height: no piece, though the panels keep
// the numbers the design gives them; a panel with no finish has no thickness yet.
TEST_F(ListaPiezasTest, BoxesWithoutSizeAreNoPieces) {
  anadirPuerta(doc);
  anadirPuerta(doc);
  Puerta& p = doc.puertas[0];
  p.rootPanel->selected = true;
  ASSERT_TRUE(p.rootPanel->splitPanel(2, p.type));
  p.rootPanel->selected = false;
  HuecoP& abajo = *p.rootPanel->lower;
  abajo.size.y = 0;
  const std::vector<Pieza> piezas = listaPiezas(doc);
  // Door width (300 - 4 + 3) / 2 - 2.5 = 147, height 250 - 11 - 5.6 = 233.4, panels 227.4 high
  // in a slim frame (rails 3 high); the first door's lower panel is gone.
  esperaLista(filasDe(piezas, "Panel"),
              {{"Panel 2 de la puerta 1", 1142, 1430, 0, "", 1, Corte::SinAcabado},
               {"Panel 1 de la puerta 2", 2294, 1430, 0, "", 1, Corte::SinAcabado}});

  // A shelf a damaged project made a thousand kilometres long is no board either.
  baldas(*raiz);
  ASSERT_EQ(filasDe(listaPiezas(doc), "Balda").size(), 1u);
  raiz->board->size.x = 1e8;
  EXPECT_TRUE(filasDe(listaPiezas(doc), "Balda").empty());

  doc.armario.reset();
  doc.puertas.clear();
  EXPECT_TRUE(listaPiezas(doc).empty());
}

// Carcass boards take the order's wood, the interior ones the interior's text when one was
// typed, door frames the profile, door panels their own finish or colour.
TEST_F(ListaPiezasTest, MaterialsComeFromTheOrderForm) {
  anadirPuerta(doc);
  struct Caso {
    std::function<void(Pagina&)> pedir;
    const char *carcasa, *interior, *perfil, *panel;
  };
  const Caso casos[] = {
      {[](Pagina&) {}, "", "", "Perfil fino", ""},
      {[](Pagina& d) { d.madera = 1; }, "Castaño", "Castaño", "Perfil fino", ""},
      {[](Pagina& d) {
         d.madera = 15;
         d.interior = "Haya vaporizada";
       },
       "Mel. Blanca", "Haya vaporizada", "Perfil fino", ""},
      {[](Pagina& d) {
         d.madera = 11;
         d.interior = "------"; // what the form stores when nothing was typed
       },
       "Roble", "Roble", "Perfil fino", ""},
      {[](Pagina& d) {
         d.madera = 99; // from a damaged project
         d.perfilEsAluminio = true;
         d.puertas[0].rootPanel->texture = 5;
       },
       "", "", "Perfil fino Aluminio", "Espejo"},
      {[](Pagina& d) {
         d.perfilEsAluminio = true;
         d.perfilAluminio = 5;
         d.puertas[0].rootPanel->colour = 6;
       },
       "", "", "Perfil fino Aluminio Plata", "Luna en color Blanco"},
      {[](Pagina& d) {
         d.perfilEsMadera = true;
         d.perfilMadera = 11;
       },
       "", "", "Perfil fino Madera Roble", ""},
  };
  baldas(*raiz);
  for (const Caso& c : casos) {
    Pagina pedido = doc;
    c.pedir(pedido);
    const std::vector<Pieza> piezas = listaPiezas(pedido);
    SCOPED_TRACE(pedido.madera);
    EXPECT_EQ(filasDe(piezas, "Zócalo").at(0).material, c.carcasa);
    EXPECT_EQ(filasDe(piezas, "Costado").at(0).material, c.carcasa);
    EXPECT_EQ(filasDe(piezas, "Balda").at(0).material, c.interior);
    EXPECT_EQ(filasDe(piezas, "Fondo").at(0).material, c.interior);
    EXPECT_EQ(filasDe(piezas, "Travesaño").at(0).material, c.perfil);
    EXPECT_EQ(filasDe(piezas, "Panel").at(0).material, c.panel);
    EXPECT_EQ(filasDe(piezas, "Suelo").at(0).material, c.carcasa);
  }
}

// The workshop's rows: sizes to a tenth of a millimetre with a decimal comma, whole ones
// without decimals, nothing for a size the piece has not (a profile is a length); the header
// says the unit.
TEST(ListaPiezasTexto, MillimetresAreWrittenToATenthWithADecimalComma) {
  const std::pair<double, const char*> casos[] = {
      {2445, "2445"}, {1091.7, "1091,7"}, {0.5, "0,5"},
      {60, "60"},     {12.04, "12"},      {973.36, "973,4"},
  };
  for (const auto& [mm, texto] : casos)
    EXPECT_EQ(textoMilimetros(mm), texto) << mm;
  EXPECT_EQ(cabeceraPiezas(), (FilaPiezas{"Pieza", "Largo (mm)", "Ancho (mm)", "Grueso (mm)",
                                          "Material", "Cantidad"}));
  Pieza balda = pieza("Balda 1", 1470, 540, 20, "Roble");
  balda.cantidad = 2;
  const Pieza perfil =
      pieza("Travesaño inferior de la puerta 1", 1470, 0, 0, "Perfil fino", Corte::Perfil);
  EXPECT_EQ(filasPiezas({balda, perfil}),
            (std::vector<FilaPiezas>{
                {"Balda 1", "1470", "540", "20", "Roble", "2"},
                {"Travesaño inferior de la puerta 1", "1470", "", "", "Perfil fino", "1"}}));
}

// The sheet a piece comes from, and whether it comes out of one either way round.
TEST(ListaPiezasTexto, PiecesComeFromTheSheetOfTheirBoard) {
  const Pieza techo = pieza("Techo", 3000, 640, 20, "");
  const Pieza fondo = pieza("Fondo", 2390, 1470, 20, "");
  const Pieza trasera = pieza("Fondo", 2390, 1470, 4, "");
  const Pieza luna = pieza("Panel 1 de la puerta 1", 2294, 1430, 4, "Espejo", Corte::Luna);
  EXPECT_EQ(hojaDe(techo), &kHojaTablero);
  EXPECT_EQ(hojaDe(trasera), &kHojaTrasera);
  EXPECT_EQ(hojaDe(luna), nullptr) << "glass is the glazier's";
  EXPECT_FALSE(cabeEnHoja(techo, kHojaTablero));
  EXPECT_TRUE(cabeEnHoja(fondo, kHojaTablero));
  EXPECT_TRUE(cabeEnHoja(pieza("Costado", 1830, 2750, 20, ""), kHojaTablero)) << "turned";
  EXPECT_FALSE(cabeEnHoja(trasera, kHojaTrasera));
}

} // namespace
