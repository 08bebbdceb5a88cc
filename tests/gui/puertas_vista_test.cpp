// The doors view in a real window: picking panels, splitting them, giving them finishes, the
// highlight of the selected panel, dragging rails, and the tape's dimensions.
#include <GL/gl.h>
#include <GL/glu.h>

#include <QApplication>
#include <QImage>
#include <QLocale>

#include "base/cotas.h"
#include "base/pases.h"
#include "commands/comandos.h"
#include "draw/puertas_pick.h"
#include "gl/fuente2d.h"
#include "gl/tga.h"
#include "tests/gui/puertas_fixture.h"
#include "tests/gui/retorno_gl.h"

namespace {

struct Media {
  double r = 0, g = 0, b = 0;
};

// Mean colour of the pixels inside a rectangle (corners in window pixels, a margin left out).
Media mediaRegion(const QImage& img, QPoint a, QPoint b, int margen = 4) {
  const int x0 = std::min(a.x(), b.x()) + margen, x1 = std::max(a.x(), b.x()) - margen;
  const int y0 = std::min(a.y(), b.y()) + margen, y1 = std::max(a.y(), b.y()) - margen;
  Media m;
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const QRgb c = img.pixel(x, y);
      m.r += qRed(c), m.g += qGreen(c), m.b += qBlue(c);
      ++n;
    }
  if (n) m.r /= n, m.g /= n, m.b /= n;
  return m;
}

Media mediaTextura(const std::string& ruta) {
  ImagenTGA img;
  EXPECT_EQ(leerTGA(ruta, img), 0) << ruta;
  Media m;
  const size_t n = static_cast<size_t>(img.width) * img.height;
  for (size_t i = 0; i < n; ++i) {
    m.r += img.pixels[i * 4], m.g += img.pixels[i * 4 + 1], m.b += img.pixels[i * 4 + 2];
  }
  if (n) m.r /= n, m.g /= n, m.b /= n;
  return m;
}

::testing::AssertionResult mediaCercana(const Media& a, const Media& b, double tol) {
  if (std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << a.r << ", " << a.g << ", " << a.b << "), expected (" << b.r << ", " << b.g
         << ", " << b.b << ")";
}

} // namespace

class PuertasPickTest : public PuertasVistaTest {
protected:
  // What the window does on a mouse move and a press: pick under the mouse, then the press
  // command; the paint that follows turns the selection into flags.
  int clic(QPoint p) {
    panel_.makeCurrent();
    ContextoDibujo ctx = vistas_->contexto();
    const int hits = pickPuertas(ctx, p.x(), p.y());
    panel_.doneCurrent();
    pulsarEnPuertas(doc_, host_);
    return hits;
  }
  // The mouse leaves the doors: no hover left.
  void sinRaton() { doc_.resaltadoPuertas = -1; }
};

// The pick sees what the view draws: the box under a pixel is the box drawn there, also at
// the left end of the row and on a 3-unit rail.
TEST_F(PuertasPickTest, PickReturnsTheBoxDrawnUnderTheMouse) {
  armarioConPuertas(200, 250, 64, 2);
  Puerta& d0 = doc_.puertas[0];
  toggleDoorType(doc_, d0); // wide frame: stiles 5.5 wide
  d0.rootPanel->selected = true;
  d0.rootPanel->splitPanel(2, d0.type);
  d0.rootPanel->selected = false;
  capturar();
  const HuecoP& raiz0 = *d0.rootPanel;
  // Door 0: stiles 0, 1, rails 2, 3, then its panel tree: rail 4, lower 5, upper 6.
  // Door 1: frame 7 to 10, panel 11.
  struct Caso {
    const char* nombre;
    QPoint p;
    int esperado;
  } casos[] = {
      {"door 0 left stile, left end", pixelPuerta(0, 2.75, 100), 0},
      {"door 0 right stile", pixelPuerta(0, d0.size.x - 2.75, 100), 1},
      {"door 0 bottom rail, left end", pixelPuerta(0, 8, 1.5), 2},
      {"door 0 top rail", pixelPuerta(0, 40, d0.size.y - 1.5), 3},
      {"door 0 panel rail, left end", pixelPuerta(0, 8, raiz0.rail->position.y + 1.5), 4},
      {"door 0 lower panel", centro(0, *raiz0.lower), 5},
      {"door 0 upper panel", centro(0, *raiz0.upper), 6},
      {"door 1 panel, right end", pixelPuerta(1, doc_.puertas[1].size.x - 3, 100), 11},
      {"above the doors", pixelPuerta(0, 40, d0.size.y + 6), -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    doc_.puertaSeleccionada = 1;
    doc_.seleccionPuertas = -1;
    const int hits = clic(c.p);
    EXPECT_EQ(doc_.resaltadoPuertas, c.esperado);
    if (c.esperado == -1) {
      EXPECT_EQ(hits, 0);
      EXPECT_EQ(doc_.puertaSeleccionada, -1);
      EXPECT_EQ(doc_.movidoFrontal, -1);
    }
  }
}

TEST_F(PuertasPickTest, PickWithTheMoveToolAlsoNamesTheDraggedBox) {
  armarioConPuertas(200, 250, 64, 2);
  host_.setTag(Accion::HerramientasMover, 1);
  capturar();
  clic(pixelPuerta(1, 40, 1.5));
  EXPECT_EQ(doc_.resaltadoPuertas, 7);
  EXPECT_EQ(doc_.movidoFrontal, 7);
}

// Pick a panel, press "Balda" twice, pick one of its parts, give it a finish: the window
// shows the finish on that part only.
TEST_F(PuertasPickTest, PickedPanelSplitsIntoThreeAndTakesAFinishThatShows) {
  armarioConPuertas(200, 250, 64, 2);
  capturar();
  Puerta& d1 = doc_.puertas[1];
  clic(centro(1, *d1.rootPanel));
  EXPECT_EQ(doc_.seleccionPuertas, 9); // door 0: frame 0 to 3, panel 4; door 1: frame 5 to 8
  capturar();
  EXPECT_EQ(doc_.puertaSeleccionada, 1);
  EXPECT_TRUE(d1.rootPanel->selected);
  EXPECT_EQ(doc_.numBaldaPuerta, 1);

  crearBalda(doc_, host_);
  capturar();
  // The split panel stays the selection for the next press.
  EXPECT_EQ(doc_.puertaSeleccionada, 1);
  EXPECT_TRUE(d1.rootPanel->selected);
  crearBalda(doc_, host_);
  capturar();
  ASSERT_TRUE(d1.rootPanel->isSplit());
  ASSERT_TRUE(d1.rootPanel->upper->isSplit());
  EXPECT_FALSE(d1.rootPanel->upper->upper->isSplit());
  EXPECT_FALSE(d1.rootPanel->lower->isSplit());

  // The top part.
  HuecoP& arriba = *d1.rootPanel->upper->upper;
  sinRaton();
  clic(centro(1, arriba));
  capturar();
  EXPECT_TRUE(arriba.selected);
  EXPECT_FALSE(d1.rootPanel->selected);
  ASSERT_EQ(doc_.puertaSeleccionada, 1);
  asignarTextura(doc_, host_, 5); // "Espejo"
  // The bottom part gets a colour.
  sinRaton();
  clic(centro(1, *d1.rootPanel->lower));
  capturar();
  ASSERT_EQ(doc_.puertaSeleccionada, 1);
  asignarColor(doc_, host_, 0); // "Negro"
  EXPECT_EQ(arriba.texture, 5);
  EXPECT_EQ(d1.rootPanel->lower->colour, 0);

  // Nothing selected any more, so no highlight covers the finishes.
  doc_.seleccionPuertas = -1;
  sinRaton();
  const QImage img = capturar();
  auto esquinas = [&](const HuecoP& p) {
    return std::make_pair(pixelPuerta(1, p.position.x, p.position.y),
                          pixelPuerta(1, p.position.x + p.size.x, p.position.y + p.size.y));
  };
  const std::string datos = QUARVEL_BUILD_DIR;
  const auto a = esquinas(arriba);
  EXPECT_TRUE(mediaCercana(mediaRegion(img, a.first, a.second),
                           mediaTextura(datos + "/simbolos/espejo.tga"), 12));
  const auto b = esquinas(*d1.rootPanel->lower);
  EXPECT_TRUE(mediaCercana(mediaRegion(img, b.first, b.second),
                           mediaTextura(datos + "/colores/negroBN.tga"), 12));
  // The middle part and the other door stay plain white.
  const auto m = esquinas(*d1.rootPanel->upper->lower);
  EXPECT_TRUE(mediaCercana(mediaRegion(img, m.first, m.second), Media{255, 255, 255}, 2));
  EXPECT_TRUE(colorCercano(img.pixel(centro(0, *doc_.puertas[0].rootPanel)), 1, 1, 1));
}

// The selected panel is veiled in blue over its finish, without lowering the window's alpha.
TEST_F(PuertasPickTest, SelectedPanelShowsBlueHighlightAndKeepsTheWindowOpaque) {
  armarioConPuertas(200, 250, 64, 2);
  capturar();
  const HuecoP& p = *doc_.puertas[0].rootPanel;
  clic(centro(0, p));
  sinRaton(); // a panel under the mouse is red
  capturar();
  const QImage img = panel_.grabFramebuffer().convertToFormat(QImage::Format_ARGB32);
  // A quarter of the way across, off the red cross.
  const QPoint q = pixelPuerta(0, p.position.x + p.size.x / 4, p.position.y + p.size.y / 2);
  EXPECT_TRUE(colorCercano(img.pixel(q), 0.65f, 0.65f, 1));
  EXPECT_EQ(qAlpha(img.pixel(q)), 255);
  // The cross runs through the centre: red under the blue veil, however its smoothed lines
  // fall on the pixels there.
  const QRgb cruz = img.pixel(centro(0, p));
  EXPECT_TRUE(qRed(cruz) >= 126 && qGreen(cruz) <= 40 && qBlue(cruz) >= 215)
      << qRed(cruz) << ", " << qGreen(cruz) << ", " << qBlue(cruz);
  // The other door is white.
  EXPECT_TRUE(colorCercano(img.pixel(centro(1, *doc_.puertas[1].rootPanel)), 1, 1, 1));
}

// A colour slot set together with a texture (only a file can do that) shows the colour.
TEST_F(PuertasVistaTest, ColourBindsLastWhenAPanelHasBoth) {
  armarioConPuertas(200, 250, 64, 1);
  HuecoP& p = *doc_.puertas[0].rootPanel;
  p.texture = 5;
  p.colour = 0;
  const QImage img = capturar();
  const QPoint a = pixelPuerta(0, p.position.x, p.position.y);
  const QPoint b = pixelPuerta(0, p.position.x + p.size.x, p.position.y + p.size.y);
  const std::string negro = std::string(QUARVEL_BUILD_DIR) + "/colores/negroBN.tga";
  EXPECT_TRUE(mediaCercana(mediaRegion(img, a, b), mediaTextura(negro), 12));
}

TEST_F(PuertasVistaTest, FinishSlotOutsideTheTablesDrawsAPlainPanel) {
  armarioConPuertas(200, 250, 64, 1);
  HuecoP& p = *doc_.puertas[0].rootPanel;
  p.texture = 40;
  const QImage img = capturar();
  EXPECT_TRUE(colorCercano(img.pixel(centro(0, p)), 1, 1, 1));
}

// With the move tool, a rail under the mouse follows the mouse: 30 pixels up move it up by
// 30 times the vertical scale of the view.
TEST_F(PuertasVistaTest, DraggedRailFollowsTheMouseInTheDoorsView) {
  armarioConPuertas(200, 250, 64, 1);
  HuecoP& raiz = *doc_.puertas[0].rootPanel;
  raiz.selected = true;
  raiz.splitPanel(2, 12);
  raiz.selected = false;
  const double y0 = raiz.rail->position.y;
  host_.setTag(Accion::HerramientasSeleccionar, 0);
  host_.setTag(Accion::HerramientasMover, 1);
  doc_.movidoFrontal = 4; // stiles 0, 1, rails 2, 3, then the panel rail
  doc_.moviendoFrontal = true;
  estado_.mouseX = 100;
  estado_.mouseY = 150;
  capturar(); // the rail takes the drag
  capturar(); // the drag starts from here
  EXPECT_FALSE(doc_.moviendoFrontal);
  EXPECT_TRUE(raiz.rail->selected);
  estado_.mouseY = 120;
  capturar();
  const double paso = 30 * doc_.escalaFrontalY;
  EXPECT_NEAR(raiz.rail->position.y, y0 + paso, 1e-9);
  EXPECT_NEAR(raiz.lower->size.y + raiz.upper->size.y, raiz.size.y - 3, 1e-9);
  // Far beyond the top: the upper panel goes flat against the top rail.
  estado_.mouseY = -2000;
  capturar();
  EXPECT_NEAR(raiz.upper->size.y, 0, 1e-9);
  EXPECT_NEAR(raiz.rail->position.y + 3, raiz.position.y + raiz.size.y, 1e-9);
}

// The tape shows the width of every door below it and their height beside the first; the
// doors view draws nothing of the kind without it.
TEST_F(PuertasVistaTest, TapeShowsDoorWidthsAndHeight) {
  armarioConPuertas(200, 250, 64, 2);
  auto azules = [&](const QImage& img, QPoint a, QPoint b) {
    int n = 0;
    for (int y = std::min(a.y(), b.y()); y <= std::max(a.y(), b.y()); ++y)
      for (int x = std::min(a.x(), b.x()); x <= std::max(a.x(), b.x()); ++x) {
        const QRgb c = img.pixel(x, y);
        if (qBlue(c) > 150 && qRed(c) < 100 && qGreen(c) < 100) ++n;
      }
    return n;
  };
  const Puerta& d0 = doc_.puertas[0];
  const Puerta& d1 = doc_.puertas[1];
  for (int cinta : {0, 1}) {
    SCOPED_TRACE(cinta);
    host_.setTag(Accion::HerramientasCinta, cinta);
    // Below each door (the arrow and the label hanging under it), and left of the first one,
    // where the view puts them (it makes room for the labels while the tape is on).
    const QPoint anchoA0 = pixelPuerta(0, 10, -1), anchoB0 = pixelPuerta(0, d0.size.x - 10, -20);
    const QPoint anchoA1 = pixelPuerta(1, 10, -1), anchoB1 = pixelPuerta(1, d1.size.x - 10, -20);
    const QPoint altoA = pixelPuerta(0, -4, 20), altoB = pixelPuerta(0, -2, d0.size.y - 20);
    const QImage img = capturar();
    EXPECT_EQ(azules(img, anchoA0, anchoB0) > 0, cinta == 1);
    EXPECT_EQ(azules(img, anchoA1, anchoB1) > 0, cinta == 1);
    EXPECT_EQ(azules(img, altoA, altoB) > 0, cinta == 1);
    // The view gives the tape back as it found it.
    EXPECT_EQ(host_.tag(Accion::HerramientasCinta), cinta);
  }
}

// Every door and every label of the tape is inside the doors view, whatever the wardrobe's
// width, the number of doors, the panel's size and the locale's numbers: the row of doors,
// spaced apart, is wider than the wardrobe, and the labels stand below and to the left of it.
// Every character of every label is drawn whole, and no door reaches past an edge. When the
// view frames the row, everything stays clear of the light border the overlay lays over the
// edges (9/256 of the view each way), where it would look cut.
TEST_F(PuertasVistaTest, EveryDoorAndEveryLabelIsInsideTheDoorsView) {
  vistas_->recursos().texturas.overlayTexture = 0; // the overlay covers the whole view
  host_.setTag(Accion::HerramientasCinta, 1);
  struct Caso {
    double ancho, alto;
    int puertas;
  } casos[] = {{120, 250, 1}, {200, 250, 2},  {300, 250, 4},  {330, 250, 5}, {534, 249.5, 4},
               {700, 250, 6}, {900, 250, 10}, {2000, 250, 3}, {80, 260, 1}};
  // The doors view of the main window at 1024 x 768 (its first size on a 1366 x 768 screen)
  // and maximised there, the fixture's, and a tall narrow one.
  const QSize tamanos[] = {{795, 649}, {1137, 649}, {W, H}, {260, 520}};
  const QLocale locales[] = {QLocale(QLocale::Spanish, QLocale::Spain), QLocale::c()};
  for (const QLocale& locale : locales)
    for (const QSize& t : tamanos) {
      QLocale::setDefault(locale);
      panel_.setFixedSize(t);
      QApplication::processEvents();
      for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message()
                     << locale.name().toStdString() << ", " << t.width() << " x " << t.height()
                     << ", " << c.ancho << " x " << c.alto << " cm, " << c.puertas << " doors");
        armarioConPuertas(c.ancho, c.alto, 64, c.puertas, 100, 100);
        size_t letras = QString::fromStdString(textoCotaAltura(doc_.puertas[0].size.y)).size();
        for (const Puerta& p : doc_.puertas)
          letras += QString::fromStdString(textoCotaAncho(p.size.x)).size();
        RetornoGL r;
        pintar = [&](int w, int h) {
          r = retornoDe([&] { vistas_->vistaPuertas(TipoPanel::Principal, w, h); });
        };
        capturar();
        const double w = t.width(), h = t.height();
        const CamaraFrontal propia = calcularCamaraFrontal(
            VistaFrontal::Puertas, t.width(), t.height(), doc_.altura, doc_.armario.get(), W, H);
        const bool encuadra =
            vistas_->camaraFrontal(VistaFrontal::Puertas, t.width(), t.height()).right !=
            propia.right;
        const double mx = encuadra ? w * 8 / 256 : 0.5, my = encuadra ? h * 8 / 256 : 0.5;
        EXPECT_GE(r.glifos.size(), letras) << "every character of every label";
        // Every label ends in "c": no glyph may start closer to the right edge than its width.
        const Fuente2D* fuente = vistas_->recursos().fuente.get();
        ASSERT_NE(fuente, nullptr);
        for (const QPointF& g : r.glifos) {
          EXPECT_GE(g.x(), mx) << "cut at the left edge";
          EXPECT_LE(g.x() + anchoTexto2D(fuente, "c"), w - mx) << "cut at the right edge";
          EXPECT_GE(g.y() - fuente->descent, my) << "cut at the bottom edge";
          EXPECT_LE(g.y() + fuente->ascent, h - my) << "cut at the top edge";
        }
        ASSERT_FALSE(r.esquinas.empty());
        for (const QPointF& e : r.esquinas) {
          EXPECT_GT(e.x(), mx) << "cut at the left edge";
          EXPECT_LT(e.x(), w - mx) << "cut at the right edge";
          EXPECT_GT(e.y(), my) << "cut at the bottom edge";
          EXPECT_LT(e.y(), h - my) << "cut at the top edge";
        }
        pintar = nullptr; // r goes
      }
    }
  QLocale::setDefault(QLocale::system());
  panel_.setFixedSize(W, H);
}

// The doors view keeps its own camera while that camera cuts nothing, even with a door a few
// pixels from an edge, and frames the row only when something drawn would be cut: a door past
// the top, or with the tape on, the width labels hanging below the doors.
TEST_F(PuertasVistaTest, DoorsViewFramesOnlyWhatItsCameraWouldCut) {
  struct Caso {
    double ancho, alto;
    int puertas;
    bool cinta, encuadra;
  } casos[] = {
      {200, 200, 2, false, false}, {330, 250, 2, false, false}, // 3 px right, 8 px above
      {330, 250, 3, false, true},  {320, 260, 1, false, true},  {200, 200, 2, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.ancho << " x " << c.alto << " cm, " << c.puertas
                                      << " doors, tape " << c.cinta);
    host_.setTag(Accion::HerramientasCinta, c.cinta ? 1 : 0);
    armarioConPuertas(c.ancho, c.alto, 64, c.puertas, 100, 100);
    const CamaraFrontal propia =
        calcularCamaraFrontal(VistaFrontal::Puertas, W, H, doc_.altura, doc_.armario.get(), W, H);
    const CamaraFrontal vista = vistas_->camaraFrontal(VistaFrontal::Puertas, W, H);
    const bool igual = vista.left == propia.left && vista.right == propia.right &&
                       vista.top == propia.top && vista.sx == propia.sx && vista.sy == propia.sy;
    EXPECT_EQ(igual, !c.encuadra);
  }
}

// The pick follows the view when it frames a row wider than the wardrobe: a click near the
// right end of any door's panel picks that panel, on the sixth of six doors too.
TEST_F(PuertasPickTest, EveryPanelOfAWideRowPicksWhereItIsDrawn) {
  armarioConPuertas(700, 250, 64, 6, 100, 100);
  const QImage img = capturar();
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const HuecoP& panel = *doc_.puertas[i].rootPanel;
    const QPoint p =
        pixelPuerta(i, panel.position.x + panel.size.x - 4, panel.position.y + panel.size.y / 2);
    ASSERT_TRUE(QRect(0, 0, W, H).contains(p));
    EXPECT_TRUE(colorCercano(img.pixel(p), 1, 1, 1)) << "the panel is drawn there";
    doc_.seleccionPuertas = -1;
    clic(p);
    EXPECT_EQ(doc_.resaltadoPuertas, 5 * i + 4); // four frame pieces, then the panel
  }
}

// The door drawings leave the matrix stack as they found it in every mode, and the skip mode
// draws nothing and numbers nothing.
TEST_F(PuertasVistaTest, EveryModeLeavesTheMatrixStackAndSkipDrawsNothing) {
  armarioConPuertas(200, 250, 64, 1);
  Puerta& d = doc_.puertas[0];
  d.rootPanel->selected = true;
  d.rootPanel->splitPanel(3, d.type);
  const CamaraFrontal c = vistas_->camaraFrontal(VistaFrontal::Puertas, W, H);
  struct Caso {
    int mode;
    bool tresD;
  } casos[] = {{SolidPass, false}, {OutlinePass, false}, {DoorPickPass, false}, {SkipPass, false},
               {SolidPass, true},  {OutlinePass, true},  {SkipPass, true}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(::testing::Message() << caso.mode << (caso.tresD ? " 3-D" : ""));
    GLint antes = -1, despues = -2;
    int contador = 0;
    pintar = [&](int w, int h) {
      glViewport(0, 0, w, h);
      glClearColor(0, 1, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      glMatrixMode(GL_PROJECTION);
      glLoadIdentity();
      proyectarCamaraFrontal(c);
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();
      glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &antes);
      doc_.contadorPuertas = -1;
      ContextoDibujo ctx = vistas_->contexto();
      if (caso.tresD)
        drawDoor3D(ctx, d, caso.mode);
      else
        drawDoor(ctx, d, caso.mode);
      contador = doc_.contadorPuertas;
      glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &despues);
    };
    const QImage img = capturar();
    EXPECT_EQ(antes, despues);
    const bool verde = colorCercano(img.pixel(pixelPuerta(0, d.size.x / 2, d.size.y / 2)), 0, 1, 0);
    EXPECT_EQ(verde, caso.mode == SkipPass);
    if (!caso.tresD) {
      EXPECT_EQ(contador, caso.mode == SkipPass ? -1 : 4 + 5 - 1);
    }
  }
}

// The 3-D view takes the coloured colour image, the doors view the black-and-white symbol.
TEST_F(PuertasVistaTest, ThreeDViewShowsTheRealColourAndTheDoorsViewItsSymbol) {
  armarioConPuertas(200, 250, 64, 1);
  Puerta& d = doc_.puertas[0];
  d.rootPanel->colour = 2; // "Rojo"
  const CamaraFrontal c = vistas_->camaraFrontal(VistaFrontal::Puertas, W, H);
  pintar = [&](int w, int h) {
    glViewport(0, 0, w, h);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    proyectarCamaraFrontal(c);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    drawDoor3D(vistas_->contexto(), d, SolidPass);
  };
  const HuecoP& p = *d.rootPanel;
  const QPoint a = pixelPuerta(0, p.position.x, p.position.y);
  const QPoint b = pixelPuerta(0, p.position.x + p.size.x, p.position.y + p.size.y);
  const Media tresD = mediaRegion(capturar(), a, b);
  // The panel grey tints the colour image.
  Media esperado = mediaTextura(std::string(QUARVEL_BUILD_DIR) + "/colores/rojo.tga");
  esperado.r *= 0.85, esperado.g *= 0.85, esperado.b *= 0.85;
  EXPECT_TRUE(mediaCercana(tresD, esperado, 12));

  pintar = nullptr;
  const Media puertas = mediaRegion(capturar(), a, b);
  const std::string simbolo = std::string(QUARVEL_BUILD_DIR) + "/colores/rojoBN.tga";
  EXPECT_TRUE(mediaCercana(puertas, mediaTextura(simbolo), 12));
}

// With the tape on, a panel drawn in the solid pass shows its height and width in dark grey
// across its front; outlines and the plain view show none.
TEST_F(PuertasVistaTest, PanelDimensionsShowOnlyWithTheTapeInTheSolidPass) {
  armarioConPuertas(200, 250, 64, 1);
  Puerta& d = doc_.puertas[0];
  const HuecoP& p = *d.rootPanel;
  const CamaraFrontal c = vistas_->camaraFrontal(VistaFrontal::Puertas, W, H);
  int modo = SolidPass;
  pintar = [&](int w, int h) {
    glViewport(0, 0, w, h);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    proyectarCamaraFrontal(c);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    doc_.contadorPuertas = -1;
    ContextoDibujo ctx = vistas_->contexto();
    drawDoor(ctx, d, modo);
    glDisable(GL_DEPTH_TEST);
  };
  // Along the height arrow, which stands 0.15 of the width in from the left edge.
  auto oscuros = [&](const QImage& img) {
    int n = 0;
    const int x = pixelPuerta(0, p.position.x + 0.15 * p.size.x, 0).x();
    for (int y = centro(0, p).y() - 40; y <= centro(0, p).y() + 40; ++y)
      for (int dx = -3; dx <= 3; ++dx)
        if (colorCercano(img.pixel(x + dx, y), 0.1f, 0.1f, 0.1f, 20)) ++n;
    return n;
  };
  struct Caso {
    int cinta, modo;
    bool cotas;
  } casos[] = {{1, SolidPass, true}, {0, SolidPass, false}, {1, DoorPickPass, false}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(::testing::Message() << caso.cinta << " " << caso.modo);
    host_.setTag(Accion::HerramientasCinta, caso.cinta);
    modo = caso.modo;
    EXPECT_EQ(oscuros(capturar()) > 0, caso.cotas);
  }
}
