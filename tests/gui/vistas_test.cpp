// The view paths in a real OpenGL context: clear colours, popups, overlay, boxes and picking.
#include <GL/gl.h>
#include <GL/glu.h>

#include "base/pases.h"
#include "tests/gui/vistas_fixture.h"

namespace {

struct CasoVista {
  const char* nombre;
  Accion vista;
  float r, g, b;
  Popup popup;
};

} // namespace

// Each view clears to its own colour and puts its own popup menu on the panel; with no overlay
// image loaded the overlay must not cover the view (it would draw an opaque white quad).
TEST_F(VistasTest, EachViewClearsToItsColourAndSetsItsPopup) {
  const CasoVista casos[] = {
      {"superior", Accion::VerSuperior, 0.7f, 0.73f, 0.88f, Popup::OGLP1_S},
      {"frontal", Accion::VerFrontal, 1, 1, 0.8f, Popup::OGLP1_F_S},
      {"puertas", Accion::VerPuertas, 0.88f, 0.9f, 0.8f, Popup::OGLP1_F_S_P},
      {"3D", Accion::Ver_3D, 1, 0.85f, 0.7f, Popup::None},
  };
  for (const CasoVista& c : casos) {
    SCOPED_TRACE(c.nombre);
    host_.vista(c.vista);
    host_.popup = Popup::OGLP1_F_M;
    const QImage img = capturar();
    ASSERT_EQ(img.width(), W);
    // Away from the grid lines, the axis cross and the floor.
    EXPECT_TRUE(colorCercano(img.pixel(12, 12), c.r, c.g, c.b));
    EXPECT_TRUE(colorCercano(img.pixel(W - 13, 12), c.r, c.g, c.b));
    EXPECT_EQ(host_.popup, c.popup);
  }
}

TEST_F(VistasTest, FrontAndDoorsViewsTakeTheMovePopupOnlyWhileSelectIsOff) {
  host_.setTag(Accion::HerramientasMover, 1);
  for (Accion v : {Accion::VerFrontal, Accion::VerPuertas}) {
    host_.vista(v);
    capturar();
    EXPECT_EQ(host_.popup, Popup::OGLP1_F_M);
  }
  host_.setTag(Accion::HerramientasSeleccionar, 1);
  host_.vista(Accion::VerFrontal);
  capturar();
  EXPECT_EQ(host_.popup, Popup::OGLP1_F_S);
  host_.vista(Accion::VerPuertas);
  capturar();
  EXPECT_EQ(host_.popup, Popup::OGLP1_F_S_P);
}

TEST_F(VistasTest, PrintPanelClearsToWhiteWithoutGridAndLeavesSmallViewAlone) {
  pintar = [this](int w, int h) { vistas_->vistaSuperior(TipoPanel::Impresion, 0, w, h); };
  QImage img = capturar();
  // A grid line would run along x = 25 on screen.
  for (int y = 5; y < H; y += 37)
    EXPECT_TRUE(colorCercano(img.pixel(25, y), 1, 1, 1)) << y;

  pintar = [this](int w, int h) { vistas_->vistaFrontal(TipoPanel::Impresion, w, h); };
  img = capturar();
  EXPECT_TRUE(colorCercano(img.pixel(W / 2, 20), 1, 1, 1));
  EXPECT_EQ(host_.repintadosOGLP2, 0);

  pintar = nullptr;
  host_.vista(Accion::VerFrontal);
  capturar();
  EXPECT_EQ(host_.repintadosOGLP2, 1);
}

TEST_F(VistasTest, TopViewShowsThePlanGridOnlyWhileTheGridToolIsOn) {
  QImage img = capturar();
  // Plan x = 25 is pixel column 25 at scale 1; the grid is grey (0.45).
  EXPECT_TRUE(colorCercano(img.pixel(25, 100), 0.45f, 0.45f, 0.45f));
  host_.setTag(Accion::HerramientasRejilla, 0);
  img = capturar();
  EXPECT_TRUE(colorCercano(img.pixel(25, 100), 0.7f, 0.73f, 0.88f));
}

// Once the overlay image exists it is drawn over the whole view, tinted by white.
TEST_F(VistasTest, LoadedOverlayCoversTheView) {
  panel_.makeCurrent();
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  const unsigned char verde[4] = {0, 255, 0, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, 4, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, verde);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  panel_.doneCurrent();
  vistas_->recursos().texturas.overlayTexture = tex;

  for (Accion v : {Accion::VerSuperior, Accion::VerFrontal, Accion::VerPuertas, Accion::Ver_3D}) {
    host_.vista(v);
    const QImage img = capturar();
    EXPECT_TRUE(colorCercano(img.pixel(W / 2, H / 2), 0, 1, 0));
    EXPECT_TRUE(colorCercano(img.pixel(3, H - 3), 0, 1, 0));
  }
}

TEST_F(VistasTest, InitLoadsResourcesForTheMainPanelAndMakesTheFonts) {
  // The panel was initialised before the hook was set; re-run the init in its context.
  std::vector<TipoPanel> cargados;
  vistas_->cargarRecursos = [&](TipoPanel p) { cargados.push_back(p); };
  panel_.makeCurrent();
  vistas_->OGLP1Init(W, H);
  panel_.doneCurrent();
  ASSERT_EQ(cargados.size(), 1u);
  EXPECT_EQ(cargados[0], TipoPanel::Principal);
  const RecursosGL& gl = vistas_->recursos();
  EXPECT_NE(gl.fuente, nullptr);
  EXPECT_NE(gl.fuenteGrande, nullptr);
  EXPECT_NE(gl.smallFont[0], nullptr);
  EXPECT_NE(gl.smallFont[1], nullptr);
  EXPECT_NE(gl.listaRejilla, 0u);
  EXPECT_NE(gl.listaSuelo, 0u);
  EXPECT_EQ(vistas_->fontTemplate.pointSize(), 7);
}

// Hover numbers live only while the select tool is on; the move tool also drops the selections.
TEST_F(VistasTest, PaintClearsHoverWithoutSelectToolAndSelectionsWithMoveTool) {
  auto marcar = [this] {
    doc_.resaltadoPlano = doc_.resaltadoFrontal = doc_.resaltadoPuertas = 4;
    doc_.seleccionFrontal = doc_.seleccionPuertas = 5;
  };
  host_.vista(Accion::VerFrontal);
  marcar();
  host_.setTag(Accion::HerramientasSeleccionar, 1);
  capturar();
  EXPECT_EQ(doc_.resaltadoPlano, 4);
  EXPECT_EQ(doc_.resaltadoPuertas, 4);
  EXPECT_EQ(doc_.seleccionPuertas, 5);

  host_.setTag(Accion::HerramientasSeleccionar, 0);
  capturar();
  EXPECT_EQ(doc_.resaltadoPlano, -1);
  EXPECT_EQ(doc_.resaltadoFrontal, -1);
  EXPECT_EQ(doc_.resaltadoPuertas, -1);
  EXPECT_EQ(doc_.seleccionPuertas, 5);

  marcar();
  host_.setTag(Accion::HerramientasMover, 1);
  capturar();
  EXPECT_EQ(doc_.seleccionFrontal, -1);
  EXPECT_EQ(doc_.seleccionPuertas, -1);
  EXPECT_EQ(doc_.resaltadoPuertas, -1);
}

TEST_F(VistasTest, WardrobeDrawingSeesTheTapeOffAndTheTagComesBack) {
  host_.setTag(Accion::HerramientasCinta, 1);
  for (Accion v : {Accion::VerSuperior, Accion::VerFrontal, Accion::VerPuertas, Accion::Ver_3D}) {
    host_.vista(v);
    capturar();
    EXPECT_EQ(host_.tag(Accion::HerramientasCinta), 1);
  }
}
