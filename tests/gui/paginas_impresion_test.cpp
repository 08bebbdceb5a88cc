// The print pages read back from their framebuffer: white paper, no grid, black walls, the
// doors and their widths, the interior with its sizes and without the selection, and no
// interior for an order of the front only.
#include <QApplication>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include "checks/comprobaciones.h"
#include "dialogs/juego_impresion.h"
#include "gl/data_dir.h"
#include "tests/model/proyecto_rico.h"
#include "views/paginas_impresion.h"

namespace {

using Pixel = std::function<bool(QRgb)>;

int contar(const QImage& img, const Pixel& es, QRect zona = {}) {
  if (zona.isNull()) zona = img.rect();
  int n = 0;
  for (int y = zona.top(); y <= zona.bottom(); ++y)
    for (int x = zona.left(); x <= zona.right(); ++x)
      if (es(img.pixel(x, y))) ++n;
  return n;
}

bool cerca(QRgb p, int r, int g, int b, int tolerancia = 24) {
  return std::abs(qRed(p) - r) <= tolerancia && std::abs(qGreen(p) - g) <= tolerancia &&
         std::abs(qBlue(p) - b) <= tolerancia;
}

const Pixel kBlanco = [](QRgb p) { return qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240; };
const Pixel kDibujo = [](QRgb p) { return !kBlanco(p); };
const Pixel kNegro = [](QRgb p) { return cerca(p, 0, 0, 0, 30); };
// The frame pieces of the doors.
const Pixel kMarcoPuerta = [](QRgb p) { return cerca(p, 176, 105, 56); };
// The dimension arrows and labels of the compartments.
const Pixel kCotaHueco = [](QRgb p) { return cerca(p, 26, 0, 26, 20); };
// Blue well above red: door dimensions, a compartment's selection highlight.
const Pixel kAzul = [](QRgb p) { return qBlue(p) - qRed(p) > 60 && qBlue(p) > 150; };

// The inside of a page, leaving out the faint frame drawn over every view.
QRect interior(const QImage& img) {
  const int mx = img.width() / 20, my = img.height() / 20;
  return img.rect().adjusted(mx, my, -mx, -my);
}

class PaginasImpresionTest : public ::testing::Test {
protected:
  void SetUp() override {
    datos = carpetaDatos(QUARVEL_BUILD_DIR);
    ASSERT_EQ(cargarBibliotecaAccesorios(biblioteca, datos), 0);
    ajustes.carpetaDatos = datos;
    ajustes.fuente = QApplication::font();
    doc.reiniciar(host);
  }

  // A room of 400 x 300 with 12 cm walls, a wardrobe against its top wall with two plain
  // doors and its interior split in two, the split compartment still selected as the
  // "Division" press leaves it.
  void salaConArmario(int dx = 0, int dy = 0, bool dividido = true) {
    doc.grosor = 12;
    for (auto [x, y] : {std::pair{50, 50}, {450, 50}, {450, 350}, {50, 350}, {50, 50}}) {
      MPunto p(x + dx, y + dy);
      doc.anadirPunto(p);
    }
    doc.puntos[1].seleccionado = true;
    crearArmario(doc, host);
    ASSERT_TRUE(doc.armario);
    anadirPuerta(doc);
    anadirPuerta(doc);
    if (dividido) proyecto_rico::dividir(doc, host, *doc.armario->rootCompartment, 2);
    ASSERT_EQ(elegirAlcancePedido(doc), dividido ? 1 : 3);
    // The window left the second wall selected and the first door under the last click.
    doc.puntos[2].seleccionado = true;
    doc.puertaSeleccionada = 0;
  }

  QImage pagina(int n, const Pagina& d) {
    PaginasImpresion paginas(d, biblioteca, ajustes);
    EXPECT_TRUE(paginas.valida()) << paginas.error();
    return paginas.pagina(n, QSize(640, 480), 96);
  }

  FakeHost host;
  Pagina doc;
  std::string datos;
  BibliotecaAccesorios biblioteca;
  AjustesImpresion ajustes;
};

} // namespace

TEST_F(PaginasImpresionTest, EveryPageIsWhitePaperWithItsViewAndNoGrid) {
  salaConArmario();
  PaginasImpresion paginas(doc, biblioteca, ajustes);
  ASSERT_TRUE(paginas.valida()) << paginas.error();
  struct Caso {
    int pagina;
    const char* que;
    Pixel dibujo; // what the page must show
    int minimo;   // at least this many pixels of it
  };
  const Caso casos[] = {
      {PaginaPlano, "walls in black", kNegro, 3000},
      {PaginaPuertas, "door frames", kMarcoPuerta, 2000},
      {PaginaPuertasSinCotas, "door frames", kMarcoPuerta, 500},
      {PaginaInterior, "compartment sizes", kCotaHueco, 200},
      {Pagina3DConPuertas, "the wardrobe", kDibujo, 5000},
      {Pagina3DSinPuertas, "the wardrobe", kDibujo, 5000},
  };
  for (const Caso& c : casos) {
    const QImage img = paginas.pagina(c.pagina, QSize(640, 480), 96);
    ASSERT_FALSE(img.isNull()) << "page " << c.pagina;
    const QSize panel = paginas.tamanoPanel(c.pagina, QSize(640, 480));
    EXPECT_NEAR(static_cast<double>(img.width()) / img.height(),
                static_cast<double>(panel.width()) / panel.height(), 0.02)
        << "page " << c.pagina << " keeps its panel's shape";
    EXPECT_GE(contar(img, c.dibujo), c.minimo) << "page " << c.pagina << " shows " << c.que;
    // White paper around the design: the corners inside the frame, and the rows below the
    // wardrobe, where the floor grid of the 3-D views and the plan's grid would run.
    const QRect dentro = interior(img);
    for (const QPoint& p :
         {dentro.topLeft(), dentro.topRight(), dentro.bottomLeft(), dentro.bottomRight()})
      EXPECT_TRUE(kBlanco(img.pixel(p))) << "page " << c.pagina << " at " << p.x() << "," << p.y();
    const QRect abajo(dentro.left(), dentro.bottom() - dentro.height() / 10, dentro.width(),
                      dentro.height() / 10);
    if (c.pagina == Pagina3DConPuertas || c.pagina == Pagina3DSinPuertas) {
      EXPECT_EQ(contar(img, kDibujo, abajo), 0) << "page " << c.pagina << " has no floor grid";
    }
  }
}

TEST_F(PaginasImpresionTest, PlanPrintsEveryWallBlackWhateverTheSelectionAndWithoutAGrid) {
  // Near the plan's origin, and far from it: the plan is framed on the room either way.
  for (const QPoint desplazamiento : {QPoint(0, 0), QPoint(1500, 900)}) {
    SCOPED_TRACE(desplazamiento.x());
    doc.reiniciar(host);
    salaConArmario(desplazamiento.x(), desplazamiento.y());
    doc.resaltadoPlano = 3; // under the mouse: red on screen
    PaginasImpresion paginas(doc, biblioteca, ajustes);
    const QImage img = paginas.pagina(PaginaPlano, QSize(800, 600), 96);
    ASSERT_FALSE(img.isNull());
    const double pxPorCm = static_cast<double>(img.width()) /
                           paginas.tamanoPanel(PaginaPlano, QSize(800, 600)).width();
    // Four walls 12 cm thick around 400 x 300, the wardrobe drawn over part of the first one.
    const double paredes = (400 + 300 + 400 + 300) * 12 * pxPorCm * pxPorCm;
    EXPECT_GE(contar(img, kNegro), 0.8 * paredes);
    EXPECT_EQ(contar(img, [](QRgb p) { return cerca(p, 255, 255, 0, 40); }), 0) << "no yellow";
    EXPECT_EQ(contar(img, [](QRgb p) { return cerca(p, 255, 0, 0, 40); }), 0) << "no red wall";
    // The middle of the room is bare floor: white, with no grid lines across it.
    const QPoint centro(img.width() / 2, img.height() * 2 / 3);
    const QRect suelo(centro - QPoint(60, 20), centro + QPoint(60, 20));
    EXPECT_EQ(contar(img, kDibujo, suelo), 0);
  }
}

TEST_F(PaginasImpresionTest, ThreeDPagesShowTheWholeWardrobeWhereverItStands) {
  salaConArmario(1500, 900);
  PaginasImpresion paginas(doc, biblioteca, ajustes);
  for (int n : {Pagina3DConPuertas, Pagina3DSinPuertas}) {
    const QImage img = paginas.pagina(n, QSize(500, 370), 96);
    const QRect dentro = interior(img);
    EXPECT_GE(contar(img, kDibujo, dentro), 2500) << "page " << n;
    // Nothing of it runs off the picture: its edges, inside the faint frame, are paper.
    for (const QRect& borde : {QRect(dentro.left(), dentro.top(), dentro.width(), 1),
                               QRect(dentro.left(), dentro.bottom(), dentro.width(), 1),
                               QRect(dentro.left(), dentro.top(), 1, dentro.height()),
                               QRect(dentro.right(), dentro.top(), 1, dentro.height())})
      EXPECT_EQ(contar(img, kDibujo, borde), 0) << "page " << n;
  }
}

TEST_F(PaginasImpresionTest, DoorWidthsPrintOnTheDoorsPageAndNotOnItsSmallPicture) {
  salaConArmario();
  PaginasImpresion paginas(doc, biblioteca, ajustes);
  const QImage conCotas = paginas.pagina(PaginaPuertas, QSize(640, 480), 96);
  const QImage sinCotas = paginas.pagina(PaginaPuertasSinCotas, QSize(640, 480), 96);
  EXPECT_GE(contar(conCotas, kAzul), 100);
  EXPECT_EQ(contar(sinCotas, kAzul), 0);
}

TEST_F(PaginasImpresionTest, JustSplitCompartmentPrintsWithoutItsHighlight) {
  salaConArmario();
  ASSERT_TRUE(doc.armario->rootCompartment->box->selected) << "selected as on screen";
  ASSERT_NE(doc.numDivision, 1);
  EXPECT_EQ(contar(pagina(PaginaInterior, doc), kAzul), 0);
}

// The order is for the front only when the design has doors before an empty interior,
// whatever scope was stored before the design got there.
TEST_F(PaginasImpresionTest, InteriorPageShowsNothingOnlyForAFrontOnlyOrder) {
  for (bool dividido : {true, false}) {
    doc.reiniciar(host);
    salaConArmario(0, 0, dividido);
    for (int tipoPedido = 0; tipoPedido <= 3; ++tipoPedido) {
      doc.tipoPedido = tipoPedido;
      EXPECT_EQ(!pagina(PaginaInterior, doc).isNull(), dividido)
          << "divided " << dividido << ", tipoPedido " << tipoPedido;
      const std::vector<int> juego = paginasConDibujo(doc);
      EXPECT_EQ(std::count(juego.begin(), juego.end(), PaginaInterior), dividido ? 1 : 0)
          << "divided " << dividido << ", tipoPedido " << tipoPedido;
    }
  }
}

TEST_F(PaginasImpresionTest, PagesWithNothingToShowAreLeftOutOfTheSet) {
  struct Caso {
    const char* diseno;
    std::function<void()> hacer;
    std::vector<int> paginas;
  };
  const Caso casos[] = {
      {"nothing", [] {}, {}},
      {"walls",
       [&] {
         for (auto [x, y] : {std::pair{50, 50}, {450, 50}}) {
           MPunto p(x, y);
           doc.anadirPunto(p);
         }
       },
       {PaginaPlano}},
      {"a wardrobe",
       [&] {
         doc.puntos[1].seleccionado = true;
         crearArmario(doc, host);
       },
       {PaginaPlano, PaginaInterior, Pagina3DSinPuertas}},
      {"doors",
       [&] {
         anadirPuerta(doc);
         elegirAlcancePedido(doc);
       },
       {PaginaPlano, PaginaPuertas, Pagina3DConPuertas, Pagina3DSinPuertas}},
  };
  for (const Caso& c : casos) {
    c.hacer();
    EXPECT_EQ(paginasConDibujo(doc), c.paginas) << c.diseno;
  }
}

TEST_F(PaginasImpresionTest, PagesDrawACopyAndLeaveTheDesignAlone) {
  proyecto_rico::construir(doc);
  proyecto_rico::marcarSeleccion(doc);
  doc.seleccionFrontal = 5;
  doc.resaltadoPlano = 2;
  const Pagina antes = doc;
  PaginasImpresion paginas(doc, biblioteca, ajustes);
  for (int n = 0; n < 6; ++n)
    paginas.pagina(n, QSize(320, 240), 96);
  EXPECT_TRUE(doc == antes);
  EXPECT_EQ(paginas.documento().seleccionFrontal, -1);
}

// The order sheet lists the design's problems: the set carries them as the checks give them,
// and a sheet with many of them still paints (the ones that do not fit are counted).
TEST_F(PaginasImpresionTest, OrderSheetCarriesTheProblemsOfTheDesign) {
  salaConArmario();
  // A pillar against the wardrobe and a drawer behind the doors' meeting.
  doc.cajeados.push_back(Pilar::desdeEsquinas(MPunto(200, 50), MPunto(240, 80), doc.altura));
  const JuegoImpresion juego(doc, biblioteca, ajustes);
  ASSERT_TRUE(juego.valido()) << juego.error();
  const std::vector<FilaComprobacion> esperadas = filasComprobaciones(doc);
  ASSERT_FALSE(esperadas.empty());
  EXPECT_EQ(juego.problemas(), esperadas);
  EXPECT_EQ(juego.problemas()[0][0], "Error");

  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  QPdfWriter pdf(carpeta.filePath("juego.pdf"));
  pdf.setPageLayout(disenoHojaImpresa());
  juego.pintar(pdf);
  EXPECT_GT(QFileInfo(carpeta.filePath("juego.pdf")).size(), 0);
}
