// The top view draws walls in their highlight colours with tape dimensions, the rubber band
// of the wall tool, the guide, and cajeados in outline.
#include <GL/gl.h>
#include <GL/glu.h>

#include <QLocale>

#include "base/cotas.h"
#include "base/pases.h"
#include "draw/plano_draw.h"
#include "draw/plano_pick.h"
#include "tests/gui/retorno_gl.h"
#include "tests/gui/vistas_fixture.h"

namespace {

class PlanoTest : public VistasTest {
protected:
  // A horizontal wall from (50, 100) to (250, 100): its normal points up the screen, so its
  // 10 cm thickness covers plan y 90 to 100.
  void muro() {
    MPunto a(50, 100), b(250, 100);
    doc_.anadirPunto(a);
    doc_.anadirPunto(b);
  }
  bool esGrisFondo(QRgb c) { return colorCercano(c, 0.7f, 0.73f, 0.88f, 6); }
  // One-pixel lines land within a pixel of where they are aimed.
  bool lineaCerca(const QImage& img, int x, int y, float r, float g, float b) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (colorCercano(img.pixel(x + dx, y + dy), r, g, b, 40)) return true;
    return false;
  }
};

TEST_F(PlanoTest, WallColourFollowsSelectionAndHover) {
  muro();
  const struct {
    bool seleccionada;
    int resaltado;
    float r, g, b;
  } casos[] = {{false, -1, 0, 0, 0}, {false, 1, 1, 0, 0}, {true, -1, 1, 1, 0}, {true, 1, 0, 1, 0}};
  // Hover survives the paint only while the select tool is on.
  host_.setTag(Accion::HerramientasSeleccionar, 1);
  for (const auto& c : casos) {
    doc_.puntos[1].seleccionado = c.seleccionada;
    doc_.resaltadoPlano = c.resaltado;
    const QImage img = capturar();
    EXPECT_TRUE(colorCercano(img.pixel(150, 95), c.r, c.g, c.b)) << c.seleccionada << c.resaltado;
    EXPECT_TRUE(esGrisFondo(img.pixel(150, 104))); // the other side of the wall is bare
  }
}

TEST_F(PlanoTest, TapeDimensionStandsOffByTheMedidasBar) {
  muro();
  host_.escala = 20;
  QImage img = capturar();
  // The dimension line runs 20 out on the normal's side, at plan y 80.
  EXPECT_TRUE(colorCercano(img.pixel(150, 80), 0, 0, 0, 40));
  EXPECT_TRUE(esGrisFondo(img.pixel(150, 70)));
  host_.escala = 30;
  img = capturar();
  EXPECT_TRUE(colorCercano(img.pixel(150, 70), 0, 0, 0, 40));
  host_.setTag(Accion::HerramientasCinta, 0);
  img = capturar();
  EXPECT_TRUE(esGrisFondo(img.pixel(150, 70)));
}

TEST_F(PlanoTest, RubberBandShowsTheNextWallsFootprint) {
  muro();
  doc_.puntoActual = doc_.puntos.back();
  doc_.dibujando = true;
  host_.setTag(Accion::CrearPared, 1);
  estado_.mouseX = 250;
  estado_.mouseY = 250;
  const QImage img = capturar();
  // The wall would run down the screen: its normal is +x, so the outline spans x 250..260.
  EXPECT_TRUE(lineaCerca(img, 260, 180, 1, 0, 0));
  EXPECT_EQ(doc_.puntoCursor.x, 250);
  EXPECT_EQ(doc_.puntoCursor.y, 250);
  EXPECT_NEAR(doc_.anguloActual, 270, 1e-3);
  EXPECT_FLOAT_EQ(doc_.longitudActual, 150);
  EXPECT_FLOAT_EQ(doc_.normalActual.x, 1);
}

TEST_F(PlanoTest, GuideCrossesThePlanAtTheMouse) {
  doc_.verGuia = true;
  estado_.mouseX = 120;
  estado_.mouseY = 80;
  const QImage img = capturar();
  ASSERT_TRUE(doc_.guia);
  EXPECT_EQ(doc_.guia->horizontal.fin, Punto(doc_.anchoPlano, 0, 80));
  EXPECT_EQ(doc_.guia->vertical.fin, Punto(120, 0, doc_.altoPlano));
  EXPECT_TRUE(lineaCerca(img, 310, 80, 0.9f, 0.9f, 0.4f)); // between grid lines
  EXPECT_TRUE(lineaCerca(img, 120, 260, 0.9f, 0.9f, 0.4f));
}

TEST_F(PlanoTest, CajeadoOutlineIsYellowWhenSelected) {
  doc_.cajeados.push_back(Pilar::desdeEsquinas({110, 160}, {210, 260}, 250));
  QImage img = capturar();
  EXPECT_TRUE(lineaCerca(img, 110, 210, 0, 0, 0));
  EXPECT_TRUE(esGrisFondo(img.pixel(160, 210))); // an outline, not a filled box
  doc_.cajeados[0].seleccionado = true;
  img = capturar();
  EXPECT_TRUE(lineaCerca(img, 110, 210, 1, 1, 0));
}

TEST_F(PlanoTest, WallPickReturnsTheWallNumber) {
  muro();
  MPunto c(250, 250);
  doc_.anadirPunto(c);
  pintar = [this](int w, int h) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    GLuint buffer[64];
    glSelectBuffer(64, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(~0u);
    GLint vp[4] = {0, 0, w, h};
    // The wall going down the screen, at plan (255, 200).
    gluPickMatrix(255, h - 200, 5, 5, vp);
    glOrtho(0, doc_.anchoPlano, doc_.altoPlano, 0, 1, 1000);
    gluLookAt(0, -1, 0, 0, 0, 0, 0, 0, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    dibujarParedes(vistas_->contexto(), SelectPass);
    const int hits = glRenderMode(GL_RENDER);
    ASSERT_EQ(hits, 1);
    EXPECT_EQ(buffer[3], 2u);
  };
  capturar();
}

// The tape labels a wall of 12 m in full whatever the user's language: in French the
// thousands are grouped with a space the label fonts hold.
TEST_F(PlanoTest, LongWallsShowTheirWholeLengthInEveryLocale) {
  doc_.escala = 4;
  doc_.anchoPlano = W * 4;
  doc_.altoPlano = H * 4;
  MPunto a(100, 600), b(1300, 600);
  doc_.anadirPunto(a);
  doc_.anadirPunto(b);
  const QLocale locales[] = {QLocale(QLocale::French, QLocale::France),
                             QLocale(QLocale::Spanish, QLocale::Spain),
                             QLocale(QLocale::German, QLocale::Switzerland), QLocale::c()};
  for (const QLocale& l : locales) {
    SCOPED_TRACE(l.name().toStdString());
    QLocale::setDefault(l);
    RetornoGL r;
    pintar = [&](int w, int h) {
      r = retornoDe([&] { vistas_->vistaSuperior(TipoPanel::Principal, 0, w, h); });
    };
    capturar();
    const QString etiqueta = QString::fromStdString(textoCotaPlano(1200));
    EXPECT_EQ(r.glifos.size(), static_cast<size_t>(etiqueta.size())) << etiqueta.toStdString();
    if (l.language() == QLocale::French) {
      EXPECT_EQ(etiqueta, "1 200 cm");
    }
  }
  QLocale::setDefault(QLocale::system());
  pintar = nullptr;
}

// Hovering a wall highlights it wherever it lies in the view: the pick sees the plan as the
// view draws it, along the bottom edge as much as at the top, and at any zoom.
TEST_F(PlanoTest, PlanPickFindsTheWallUnderThePointerDownToTheBottomEdge) {
  host_.setTag(Accion::HerramientasCinta, 0); // walls only, no dimension lines
  for (double escala : {1.0, 2.0}) {
    SCOPED_TRACE(escala);
    doc_.reiniciar(host_);
    doc_.escala = escala;
    doc_.anchoPlano = static_cast<int>(W * escala);
    doc_.altoPlano = static_cast<int>(H * escala);
    // Three walls across the view, each 10 cm thick on the side the chain turns to: wall 1
    // covers plan y 20..30, wall 3 y0..y0 + 10 mid-way down, and wall 5 the last rows of the
    // view, from 12 to 2 units above its bottom edge.
    const int x0 = 50, x1 = doc_.anchoPlano - 50, medio = doc_.altoPlano / 2,
              abajo = doc_.altoPlano - 2;
    const int puntos[][2] = {{x0, 30},    {x1, 30},    {x1, medio},
                             {x0, medio}, {x0, abajo}, {x1, abajo}};
    for (const auto& q : puntos) {
      MPunto p(q[0], q[1]);
      doc_.anadirPunto(p);
    }
    capturar();
    struct Caso {
      int y, pared;
    } casos[] = {{25, 1},        {medio + 5, 3}, {medio + 40, -1}, {abajo - 25, -1},
                 {abajo - 9, 5}, {abajo - 5, 5}, {abajo - 1, 5}};
    for (const Caso& c : casos) {
      panel_.makeCurrent();
      ContextoDibujo ctx = vistas_->contexto();
      pickPlano(ctx, doc_.anchoPlano / 2, c.y);
      panel_.doneCurrent();
      EXPECT_EQ(doc_.resaltadoPlano, c.pared) << "pointer at plan y " << c.y;
    }
  }
}

} // namespace
