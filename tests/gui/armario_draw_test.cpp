// The wardrobe in the front view: pick numbers through a real selection pass, the highlight
// of the selected compartment, and how the selection follows the splits.
#include <GL/gl.h>
#include <GL/glu.h>

#include <QApplication>

#include "base/pases.h"
#include "commands/comandos.h"
#include "draw/armario_draw.h"
#include "gl/fuente2d.h"
#include "tests/gui/armario_vista_fixture.h"
#include "tests/gui/retorno_gl.h"

namespace {

// The light grey of a compartment box seen through the highlight: (0, 0.1, 0.6) plus three
// quarters of what lies under it.
constexpr float kGris = 0.85f;
constexpr float kResaltadoR = 0.75f * kGris, kResaltadoG = 0.1f + 0.75f * kGris, kResaltadoB = 1;

constexpr int kCajon = 0; // the library's first model: a drawer 24 high, fixed

} // namespace

class ArmarioDrawTest : public ArmarioVistaTest {
protected:
  // A repaint of the front view, as after every command and mouse move.
  QImage pintarFrontal() { return capturar(); }

  // The first name of the first hit record under world point (x, y), as the front pick takes
  // it; -1 without a hit.
  int pick(double x, double y) {
    const CamaraFrontal c = vistas_->camaraFrontal(VistaFrontal::Interior, W, H);
    const QPoint p = aPixel(c, x, y, W, H);
    panel_.makeCurrent();
    GLuint buffer[512] = {};
    GLint viewport[4] = {0, 0, W, H};
    glViewport(0, 0, W, H);
    glSelectBuffer(512, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(static_cast<GLuint>(-1));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPickMatrix(p.x(), H - p.y(), doc_.espesorBalda, doc_.espesorBalda, viewport);
    proyectarCamaraFrontal(c);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    ContextoDibujo ctx = vistas_->contexto();
    drawFront(ctx, *doc_.armario, SelectPass, FrontViewCode);
    const GLint hits = glRenderMode(GL_RENDER);
    panel_.doneCurrent();
    if (hits <= 0 || buffer[0] == 0) return -1;
    return static_cast<int>(buffer[3]);
  }
};

// Pick numbers run in drawing order: the four carcass pieces, then the tree depth first, for
// a split node its board, then its first part, then its second; for a leaf its box, then its
// accessories. The mouse code stores these numbers, so a shift selects the wrong piece.
TEST_F(ArmarioDrawTest, PickNumbersFollowTheDrawingOrder) {
  struct Punto2 {
    const char* que;
    double x, y;
    int numero;
  };
  const Punto2 nuevo[] = {{"left side", 1, 100, 0},  {"right side", 299, 100, 1},
                          {"plinth", 150, 3, 2},     {"top panel", 150, 247.5, 3},
                          {"root box", 150, 100, 4}, {"outside", 320, 100, -1}};
  for (const Punto2& p : nuevo) {
    SCOPED_TRACE(p.que);
    EXPECT_EQ(pick(p.x, p.y), p.numero);
  }

  raiz().selected = true;
  crearDivision(doc_, host_);
  ASSERT_NO_FATAL_FAILURE(insertar(*raiz().first, kCajon));
  const Punto2 dividido[] = {{"division", 150, 100, 4},
                             {"left box", 75, 100, 5},
                             {"drawer", 75, 18, 6},
                             {"right box", 225, 100, 7},
                             {"right box low", 225, 18, 7}};
  for (const Punto2& p : dividido) {
    SCOPED_TRACE(p.que);
    EXPECT_EQ(pick(p.x, p.y), p.numero);
  }
}

TEST_F(ArmarioDrawTest, TopViewLeavesTheInteriorOutOfTheNumbering) {
  host_.setTag(Accion::VerSuperior, 1);
  EXPECT_EQ(pick(150, 100), -1);
  EXPECT_EQ(pick(1, 100), 0);
  EXPECT_EQ(doc_.contadorFrontal, 3);
}

TEST_F(ArmarioDrawTest, EveryPassStartsItsNumbersAtZero) {
  doc_.contadorFrontal = 40;
  pintarFrontal();
  EXPECT_EQ(doc_.contadorFrontal, 4); // the last box of the outline pass
  EXPECT_EQ(pick(150, 100), 4);
}

// The clicked compartment shows under the translucent blue quad; the others keep their grey.
TEST_F(ArmarioDrawTest, SelectedCompartmentShowsItsBlueHighlight) {
  raiz().selected = true;
  crearDivision(doc_, host_);
  struct Caso {
    const char* nombre;
    int seleccion;
    bool izquierda, derecha;
  } casos[] = {{"nothing", -1, false, false}, {"left", 5, true, false}, {"right", 6, false, true}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    doc_.seleccionFrontal = caso.seleccion;
    const QImage img = pintarFrontal();
    // Away from the red cross of the selected box: a third of the way up, near a side.
    const QRgb izq = img.pixel(pixel(20, 160)), der = img.pixel(pixel(170, 160));
    if (caso.izquierda)
      EXPECT_TRUE(colorCercano(izq, kResaltadoR, kResaltadoG, kResaltadoB, 6));
    else
      EXPECT_TRUE(colorCercano(izq, kGris, kGris, kGris));
    if (caso.derecha)
      EXPECT_TRUE(colorCercano(der, kResaltadoR, kResaltadoG, kResaltadoB, 6));
    else
      EXPECT_TRUE(colorCercano(der, kGris, kGris, kGris));
    EXPECT_EQ(raiz().first->selected, caso.izquierda);
    EXPECT_EQ(raiz().second->selected, caso.derecha);
  }
}

// After "Division" the split compartment is still the target of the next press, and its
// highlight lies over its parts and the new board; clicking another compartment ends that.
TEST_F(ArmarioDrawTest, SplitCompartmentStaysSelectedUntilAnotherIsClicked) {
  doc_.seleccionFrontal = 4;
  pintarFrontal();
  ASSERT_TRUE(raiz().selected);
  EXPECT_EQ(doc_.numDivision, 1);

  crearDivision(doc_, host_);
  QImage img = pintarFrontal();
  EXPECT_TRUE(raiz().selected);
  // The division is about two pixels wide between its outlines: one of them shows the wood
  // under the highlight, none shows it plain.
  int tenidos = 0, llanos = 0;
  for (int x = pixel(148, 160).x(); x <= pixel(152, 160).x(); ++x) {
    const QRgb c = img.pixel(x, pixel(150, 160).y());
    if (colorCercano(c, 0.75f * 0.69f, 0.1f + 0.75f * 0.41f, 0.6f + 0.75f * 0.22f, 6)) ++tenidos;
    if (colorCercano(c, 0.69f, 0.41f, 0.22f, 6)) ++llanos;
  }
  EXPECT_GT(tenidos, 0);
  EXPECT_EQ(llanos, 0);
  EXPECT_TRUE(colorCercano(img.pixel(pixel(20, 160)), kResaltadoR, kResaltadoG, kResaltadoB, 6));

  // A second press re-splits the same compartment into three.
  crearDivision(doc_, host_);
  pintarFrontal();
  EXPECT_TRUE(raiz().selected);
  int n = 0;
  for (Hueco* h = &raiz(); !h->isLeaf(); h = h->second.get())
    ++n;
  EXPECT_EQ(n, 2);

  doc_.seleccionFrontal = 5; // the left part
  img = pintarFrontal();
  EXPECT_FALSE(raiz().selected);
  EXPECT_TRUE(raiz().first->selected);
  EXPECT_EQ(doc_.numDivision, 1);
  EXPECT_TRUE(colorCercano(img.pixel(pixel(150, 160)), kGris, kGris, kGris));
}

TEST_F(ArmarioDrawTest, MoveToolWithoutADragTakesTheSelectionFromASplitCompartment) {
  doc_.seleccionFrontal = 4;
  pintarFrontal();
  crearDivision(doc_, host_);
  host_.setTag(Accion::HerramientasSeleccionar, 0);
  host_.setTag(Accion::HerramientasMover, 1);
  pintarFrontal();
  EXPECT_FALSE(raiz().selected);
  EXPECT_FALSE(raiz().box->selected);
}

// After "Balda" on a compartment holding a drawer the node keeps the free space while it is
// the selection, and gets its full height back once another compartment is clicked.
TEST_F(ArmarioDrawTest, ShelfOverADrawerGivesTheFullHeightBackOnTheNextClick) {
  ASSERT_NO_FATAL_FAILURE(insertar(raiz(), kCajon));
  doc_.seleccionFrontal = 4;
  pintarFrontal();
  ASSERT_TRUE(raiz().selected);
  crearBalda(doc_, host_);
  pintarFrontal();
  EXPECT_DOUBLE_EQ(raiz().position.y, 30);
  EXPECT_DOUBLE_EQ(raiz().size.y, 215);

  doc_.seleccionFrontal = 7; // the upper part: shelf 4, lower box 5, drawer 6, upper box 7
  pintarFrontal();
  EXPECT_TRUE(raiz().second->selected);
  EXPECT_FALSE(raiz().selected);
  EXPECT_DOUBLE_EQ(raiz().position.y, 6);
  EXPECT_DOUBLE_EQ(raiz().size.y, 239);
}

TEST_F(ArmarioDrawTest, AccessoryUnderTheMouseIsSelectedAndDrawnRed) {
  ASSERT_NO_FATAL_FAILURE(insertar(raiz(), kCajon));
  doc_.resaltadoFrontal = 5;
  QImage img = pintarFrontal();
  EXPECT_TRUE(raiz().instances[0].selected);
  int rojos = 0;
  for (int x = 30; x < 270; x += 10)
    if (colorCercano(img.pixel(pixel(x, 18)), 1, 0, 0, 10)) ++rojos;
  EXPECT_GT(rojos, 0);

  doc_.resaltadoFrontal = -1;
  img = pintarFrontal();
  EXPECT_FALSE(raiz().instances[0].selected);
  for (int x = 30; x < 270; x += 10)
    EXPECT_FALSE(colorCercano(img.pixel(pixel(x, 18)), 1, 0, 0, 10)) << x;
}

// The compartment dimensions are drawn in the solid pass with the tape tool on: dark, or
// red when the compartment is narrower than nothing.
TEST_F(ArmarioDrawTest, NegativeCompartmentShowsItsDimensionsInRed) {
  pintar = [this](int w, int h) {
    const CamaraFrontal c = vistas_->camaraFrontal(VistaFrontal::Interior, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    proyectarCamaraFrontal(c);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    host_.setTag(Accion::HerramientasCinta, 1);
    glEnable(GL_DEPTH_TEST);
    ContextoDibujo ctx = vistas_->contexto();
    drawFront(ctx, *doc_.armario, SolidPass, FrontViewCode);
  };
  auto rojos = [&] {
    const QImage img = capturar();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (colorCercano(img.pixel(x, y), 1, 0, 0, 20)) ++n;
    return n;
  };
  EXPECT_EQ(rojos(), 0);
  doc_.armario = std::make_unique<Armario>(doc_, 3, 250, 64, 2, 8); // interior 1 cm too narrow
  ASSERT_LT(raiz().size.x, 0);
  EXPECT_GT(rojos(), 0);
}

// The 3-D view draws without numbering or selecting: what the front view left stays.
// A cajeado raised off the floor (a beam across the room) shows the height of its base beside
// the wardrobe in the front view, whole, inside the view and clear of the wardrobe's left side,
// whose outline would cross its first digit: also when the wardrobe is wider than the default
// view and fills it from side to side, and in a small view.
TEST_F(ArmarioDrawTest, RaisedCajeadoShowsItsHeightLabelInsideTheFrontView) {
  // The tape's compartment sizes off: the cajeado's label is the only text written.
  host_.setTag(Accion::HerramientasCinta, 0);
  const Fuente2D* fuente = vistas_->recursos().fuente.get();
  ASSERT_NE(fuente, nullptr);
  for (const QSize t : {QSize(W, H), QSize(260, 200), QSize(180, 300)})
    for (double ancho : {300.0, 500.0, 1200.0}) {
      SCOPED_TRACE(::testing::Message() << ancho << " cm, " << t.width() << " x " << t.height());
      panel_.setFixedSize(t);
      host_.width = t.width();
      host_.height = t.height();
      QApplication::processEvents();
      doc_.armario = std::make_unique<Armario>(doc_, ancho, 250, 64, 2, 8);
      doc_.cajeados = {Pilar::desdeEsquinas({50, 10}, {100, 40}, 250)};
      doc_.cajeados[0].posicion.y = 80;
      RetornoGL r;
      pintar = [&](int w, int h) {
        r = retornoDe([&] { vistas_->vistaFrontal(TipoPanel::Principal, w, h); });
      };
      capturar();
      pintar = nullptr; // r goes
      // Its characters, after the empty bitmap that steps the raster position past the side.
      const size_t letras = std::string("80.0 c").size();
      ASSERT_GE(r.glifos.size(), letras);
      r.glifos.erase(r.glifos.begin(), r.glifos.end() - letras);
      const Armario& a = *doc_.armario;
      const CamaraFrontal c = vistas_->camaraFrontal(VistaFrontal::Interior, t.width(), t.height());
      const double lado = aPixel(c, a.position.x + a.leftSide.size.x, 0, t.width(), t.height()).x();
      EXPECT_GE(r.glifos.front().x(), lado + 1) << "clear of the wardrobe's side";
      EXPECT_LE(r.glifos.back().x() + anchoTexto2D(fuente, "c"), t.width());
      for (const QPointF& g : r.glifos) {
        EXPECT_GE(g.y() - fuente->descent, 0);
        EXPECT_LE(g.y() + fuente->ascent, t.height());
      }
    }
  panel_.setFixedSize(W, H);
  host_.width = W;
  host_.height = H;
}

TEST_F(ArmarioDrawTest, ThreeDViewLeavesNumbersAndSelectionAlone) {
  ASSERT_NO_FATAL_FAILURE(insertar(raiz(), kCajon));
  doc_.seleccionFrontal = 4;
  pintarFrontal();
  ASSERT_TRUE(raiz().selected);
  doc_.contadorFrontal = 77;
  host_.vista(Accion::Ver_3D);
  host_.setTag(Accion::VerParedes, 0);
  pintarFrontal();
  EXPECT_EQ(doc_.contadorFrontal, 77);
  EXPECT_TRUE(raiz().selected);
  EXPECT_TRUE(raiz().box->selected);
  EXPECT_FALSE(raiz().instances[0].selected);
}
