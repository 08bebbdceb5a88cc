// Drag offsets computed by the views on each repaint while the move tool drags something.
#include <gtest/gtest.h>

#include "tests/fake_host.h"
#include "views/vistas_arrastre.h"

namespace {

class ArrastreTest : public ::testing::Test {
protected:
  void SetUp() override {
    doc.reiniciar(host);
    host.setTag(Accion::HerramientasMover, 1);
  }
  FakeHost host;
  Pagina doc;
  EstadoVentana estado;
};

} // namespace

TEST_F(ArrastreTest, FrontDragRecordsItsStartThenScalesPixelsToModelUnits) {
  doc.movidoFrontal = 3;
  doc.moviendoFrontal = true;
  doc.escalaFrontalX = 0.5;
  doc.escalaFrontalY = 2;
  estado.mouseX = 100;
  estado.mouseY = 200;
  arrastreFrontal(doc, estado, host);
  EXPECT_EQ(doc.inicioArrastre.x, 100);
  EXPECT_EQ(doc.inicioArrastre.z, 200);
  EXPECT_EQ(doc.desplazamiento.x, 0);

  doc.moviendoFrontal = false; // the dragged object has taken its start
  estado.mouseX = 140;
  estado.mouseY = 180; // 20 pixels up
  arrastreFrontal(doc, estado, host);
  EXPECT_DOUBLE_EQ(doc.desplazamiento.x, 20);
  EXPECT_DOUBLE_EQ(doc.desplazamiento.z, 40);
}

TEST_F(ArrastreTest, FineDragMovesOneHundredthPerEventWhateverTheDistance) {
  doc.movidoFrontal = 0;
  doc.precision = true;
  doc.desplazamiento.z = 1;
  estado.mouseY = 300;
  arrastreFrontal(doc, estado, host); // first event only takes the position
  EXPECT_DOUBLE_EQ(doc.desplazamiento.z, 1);
  EXPECT_EQ(estado.fineLastY, 300);
  estado.mouseY = 200; // 100 pixels up
  arrastreFrontal(doc, estado, host);
  EXPECT_DOUBLE_EQ(doc.desplazamiento.z, 1.01);
  estado.mouseY = 300; // 100 pixels down
  arrastreFrontal(doc, estado, host);
  EXPECT_DOUBLE_EQ(doc.desplazamiento.z, 1.0);
}

TEST_F(ArrastreTest, NoFrontDragWithoutMoveToolOrDraggedBox) {
  doc.desplazamiento = Punto(7, 0, 7);
  estado.mouseX = 500;
  doc.movidoFrontal = -1;
  arrastreFrontal(doc, estado, host);
  doc.movidoFrontal = 2;
  host.setTag(Accion::HerramientasMover, 0);
  arrastreFrontal(doc, estado, host);
  EXPECT_EQ(doc.desplazamiento, Punto(7, 0, 7));
}

TEST_F(ArrastreTest, WallMoveKeepsStartPointsAndOffsetIsStartMinusMouse) {
  doc.puntos = {MPunto(0, 0), MPunto(100, 0), MPunto(100, 80)};
  doc.movidoPlano = 2;
  doc.moviendoPlano = true;
  estado.mouseX = 50;
  estado.mouseY = 60;
  EXPECT_EQ(arrastrePlano(doc, estado, host), ArrastrePlano::Pared);
  EXPECT_FALSE(doc.moviendoPlano);
  EXPECT_EQ(doc.origenMovido.x, 100);
  EXPECT_EQ(doc.origenMovido.y, 0);
  EXPECT_EQ(doc.finMovido.x, 100);
  EXPECT_EQ(doc.finMovido.y, 80);
  EXPECT_TRUE(doc.puntos[2].seleccionado);
  EXPECT_EQ(doc.desplazamiento, Punto());

  estado.mouseX = 70;
  estado.mouseY = 55;
  arrastrePlano(doc, estado, host);
  EXPECT_DOUBLE_EQ(doc.desplazamiento.x, -20);
  EXPECT_DOUBLE_EQ(doc.desplazamiento.z, 5);
  EXPECT_EQ(doc.origenMovido.x, 100); // the start is taken once
}

TEST_F(ArrastreTest, CajeadoMoveSelectsItAndStartsFromItsTruncatedPosition) {
  doc.puntos = {MPunto(0, 0), MPunto(100, 0)};
  doc.cajeados.resize(2);
  doc.cajeados[1].posicion = Punto(40.7, 0, -12.9);
  doc.movidoPlano = 3; // number of points + 1
  doc.moviendoPlano = true;
  EXPECT_EQ(arrastrePlano(doc, estado, host), ArrastrePlano::Cajeado);
  EXPECT_EQ(doc.cajeadoSeleccionado, 1);
  EXPECT_TRUE(doc.cajeados[1].seleccionado);
  EXPECT_EQ(doc.origenMovido.x, 40);
  EXPECT_EQ(doc.origenMovido.y, -12);
  // The cajeado panel shows and follows the moved cajeado.
  EXPECT_TRUE(host.panelCajeados);
  EXPECT_EQ(host.cajeadoCargado, 1);
}

// Pick numbers that name no wall (0 is the chain's first point) or a cajeado that is gone
// must not index outside the lists.
TEST_F(ArrastreTest, StalePlanPickMovesNothing) {
  doc.puntos = {MPunto(0, 0), MPunto(100, 0)};
  for (int m : {0, 2, 7}) {
    doc.movidoPlano = m;
    doc.moviendoPlano = true;
    EXPECT_EQ(arrastrePlano(doc, estado, host), ArrastrePlano::Nada) << m;
    EXPECT_TRUE(doc.moviendoPlano);
  }
  EXPECT_EQ(host.cajeadoCargado, -1) << "no cajeado panel loaded from a stale pick";
}
