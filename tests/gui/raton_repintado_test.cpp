// A mouse move repaints the main view once when it changes what the view shows and not at
// all when it does not, and always leaves the document as a repaint would.
#include <array>
#include <string>

#include "tests/gui/frontal_fixture.h"

namespace {

class RepintadoRaton : public FrontalVentanaTest {
protected:
  void SetUp() override {
    FrontalVentanaTest::SetUp();
    form->abrirProyecto(std::string(QUARVEL_TEST_DATA_DIR) + "/proyectos/rico.qvp");
    ASSERT_TRUE(doc().armario);
    pulsar("SeleccionarBoton");
    ASSERT_TRUE(form->tag(Accion::HerramientasSeleccionar));
    GLPanel* v = vista();
    pintarAntes_ = v->onPaint;
    v->onPaint = [this] {
      ++pintados;
      pintarAntes_();
    };
  }

  // Pixels over the whole view, a coarse grid.
  std::vector<QPoint> rejilla() {
    std::vector<QPoint> p;
    for (int y = 5; y < vista()->height(); y += 23)
      for (int x = 5; x < vista()->width(); x += 31)
        p.emplace_back(x, y);
    return p;
  }

  int pintados = 0;

private:
  std::function<void()> pintarAntes_;
};

// Whatever the move did or skipped, a paint now would change nothing: the flags the commands
// read are the ones the picture shows.
TEST_F(RepintadoRaton, AfterEveryMoveTheDocumentIsAsARepaintLeavesIt) {
  for (const char* boton : {"FrontalBoton", "PuertasBoton"}) {
    pulsar(boton);
    for (const QPoint& p : rejilla()) {
      mover(p);
      const Pagina trasMover = doc();
      vista()->repintar();
      ASSERT_TRUE(doc() == trasMover) << boton << " at " << p.x() << ", " << p.y();
    }
  }
}

// A hover that repaints only the parts it changed leaves the picture a whole repaint draws,
// and the document a whole repaint leaves: with the tape's measures and without, with nothing
// selected, a compartment selected and a board selected (which the board under the mouse
// takes from it, changing a part far from the mouse).
TEST_F(RepintadoRaton, HoverPictureIsTheWholeRepaintPicture) {
  struct Caso {
    const char* vista;
    bool cinta;
    double clicX, clicY; // where to click first, in the wardrobe's frame (-1: no click)
  };
  const double ancho = doc().armario->size.x, alto = doc().armario->size.y;
  const Caso casos[] = {
      {"FrontalBoton", true, -1, -1},
      {"FrontalBoton", false, ancho / 2, alto / 2},
      {"FrontalBoton", true, ancho / 3, alto * 0.8},
      {"PuertasBoton", true, -1, -1},
  };
  for (const Caso& caso : casos) {
    pulsar(caso.vista);
    if (form->tagOn(Accion::HerramientasCinta) != caso.cinta) pulsar("CintaBoton");
    ASSERT_EQ(form->tagOn(Accion::HerramientasCinta), caso.cinta);
    if (caso.clicX >= 0) clic(pixel(caso.clicX, caso.clicY));
    const std::string que = std::string(caso.vista) + (caso.cinta ? " with the tape" : "");
    int pequenos = 0, repintados = 0;
    // Across the wardrobe at three heights and down it, over boards, compartments,
    // accessories and panels, a few pixels a step.
    std::vector<QPoint> camino;
    for (int fila = 1; fila <= 3; ++fila)
      for (int x = 3; x < vista()->width(); x += 13)
        camino.emplace_back(x, vista()->height() * fila / 4 + x % 7);
    for (int y = 3; y < vista()->height(); y += 11)
      camino.emplace_back(vista()->width() / 2 + y % 5, y);
    for (const QPoint& p : camino) {
      pintados = 0;
      mover(p);
      const QImage trasMover = vista()->grabFramebuffer();
      const Pagina docTrasMover = doc();
      const std::array<int, 4> dibujado = form->vistas().ultimoDibujado();
      form->vistas().repintadoParcial = false;
      vista()->repintar();
      form->vistas().repintadoParcial = true;
      ASSERT_TRUE(trasMover == vista()->grabFramebuffer())
          << que << " at " << p.x() << ", " << p.y();
      ASSERT_TRUE(doc() == docTrasMover) << que << " at " << p.x() << ", " << p.y();
      if (pintados == 0) continue;
      ++repintados;
      pequenos += dibujado[2] * dibujado[3] * 4 < vista()->width() * vista()->height();
    }
    if (std::string(caso.vista) == "FrontalBoton") {
      EXPECT_GT(repintados, 20) << que;
      EXPECT_GT(pequenos * 2, repintados) << que << ": most hovers draw a small part of the view";
    }
  }
}

TEST_F(RepintadoRaton, MoveOverTheSameThingDoesNotRepaint) {
  pulsar("FrontalBoton");
  // The middle of the wardrobe, then a pixel beside it, over the same part.
  const QPoint p = pixel(doc().armario->size.x / 2, doc().armario->size.y / 2);
  mover(p);
  const int resaltado = doc().resaltadoFrontal;
  ASSERT_NE(resaltado, -1);
  pintados = 0;
  mover(p + QPoint(1, 0));
  ASSERT_EQ(doc().resaltadoFrontal, resaltado);
  EXPECT_EQ(pintados, 0) << "the picture already showed this";

  // Off the wardrobe: something else under the mouse, and the view paints it.
  mover(QPoint(2, 2));
  EXPECT_EQ(doc().resaltadoFrontal, -1);
  EXPECT_GE(pintados, 1);
}

TEST_F(RepintadoRaton, MoveAfterAPressRepaintsSoTheSelectionShows) {
  pulsar("FrontalBoton");
  const QPoint p = pixel(doc().armario->size.x / 2, doc().armario->size.y / 2);
  mover(p);
  const int resaltado = doc().resaltadoFrontal;
  ASSERT_NE(resaltado, -1);
  // The press selects without painting; the move over the same part must paint it.
  QTest::mousePress(vista(), Qt::LeftButton, Qt::NoModifier, p);
  QTest::mouseRelease(vista(), Qt::LeftButton, Qt::NoModifier, p);
  ASSERT_EQ(doc().seleccionFrontal, resaltado);
  pintados = 0;
  mover(p + QPoint(1, 0));
  EXPECT_EQ(pintados, 1);
  const Pagina trasMover = doc();
  vista()->repintar();
  EXPECT_TRUE(doc() == trasMover);
}

TEST_F(RepintadoRaton, ThreeDViewRepaintsOnlyWhileTurning) {
  pulsar("Ver3DBoton");
  ASSERT_TRUE(form->tag(Accion::Ver_3D));
  mover(QPoint(100, 100));
  pintados = 0;
  mover(QPoint(140, 120));
  EXPECT_EQ(pintados, 0) << "no button held: the scene has not turned";

  QTest::mousePress(vista(), Qt::LeftButton, Qt::NoModifier, QPoint(140, 120));
  mover(QPoint(180, 120), Qt::LeftButton);
  EXPECT_EQ(pintados, 1);
  QTest::mouseRelease(vista(), Qt::LeftButton, Qt::NoModifier, QPoint(180, 120));
}

} // namespace
