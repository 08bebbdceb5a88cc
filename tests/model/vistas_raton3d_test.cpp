// Turning the 3-D scene with the mouse: the wrap rules and the right-button move.
#include <gtest/gtest.h>

#include "views/vistas_raton3d.h"

namespace {

EventoRaton evento(BotonRaton b, int x, int y) {
  EventoRaton ev;
  ev.boton = b;
  ev.x = x;
  ev.y = y;
  return ev;
}

} // namespace

// The wrap replaces the step: at 360 or more a move up drops a full turn, at 0 or less a move
// down adds one; the angle can therefore pass 360 or go below 0 by one step.
TEST(Raton3D, TurnWrapsOnlyOnceTheAngleHasReachedTheEnd) {
  struct Caso {
    double angulo, anterior, nuevo, esperado;
  } casos[] = {
      {10, 100, 130, 40}, {355, 100, 110, 365}, {360, 100, 110, 0},
      {365, 100, 101, 5}, {10, 100, 90, 0},     {0, 100, 90, 360},
      {-5, 100, 99, 355}, {3, 100, 80, -17},    {200, 100, 100, 200},
  };
  for (const Caso& c : casos) {
    EXPECT_DOUBLE_EQ(girarConRaton(c.angulo, c.anterior, c.nuevo), c.esperado)
        << c.angulo << " from " << c.anterior << " to " << c.nuevo;
  }
}

TEST(Raton3D, LeftDragTurnsYawWithXAndPitchWithY) {
  EstadoVentana e;
  float distancia = 0;
  raton3DPulsar(e, evento(BotonRaton::Izquierdo, 100, 100));
  raton3DMover(e, distancia, evento(BotonRaton::Izquierdo, 130, 90));
  EXPECT_DOUBLE_EQ(e.yaw3D, 30);
  EXPECT_DOUBLE_EQ(e.pitch3D, 360); // pitch was 0 and the mouse went up: a full turn
  EXPECT_DOUBLE_EQ(e.mouseX, 130);
  EXPECT_DOUBLE_EQ(e.mouseY, 90);
  EXPECT_EQ(distancia, 0);
}

TEST(Raton3D, RightDragMovesTheSceneTenUnitsPerPixel) {
  EstadoVentana e;
  float distancia = 50;
  raton3DPulsar(e, evento(BotonRaton::Derecho, 100, 100));
  raton3DMover(e, distancia, evento(BotonRaton::Derecho, 103, 98));
  EXPECT_FLOAT_EQ(distancia, 50 + 30 - 20);
  EXPECT_DOUBLE_EQ(e.yaw3D, 0);
  EXPECT_DOUBLE_EQ(e.mouseX, 103);
}

TEST(Raton3D, MiddleDragAndMovesAfterReleaseChangeNothing) {
  EstadoVentana e;
  float distancia = 0;
  raton3DPulsar(e, evento(BotonRaton::Medio, 100, 100));
  raton3DMover(e, distancia, evento(BotonRaton::Medio, 150, 150));
  EXPECT_DOUBLE_EQ(e.mouseX, 100);

  raton3DPulsar(e, evento(BotonRaton::Izquierdo, 100, 100));
  raton3DSoltar(e, evento(BotonRaton::Izquierdo, 100, 100));
  EXPECT_TRUE(e.mouseReleased);
  raton3DMover(e, distancia, evento(BotonRaton::Izquierdo, 150, 150));
  EXPECT_DOUBLE_EQ(e.yaw3D, 0);
  EXPECT_DOUBLE_EQ(e.pitch3D, 0);
  EXPECT_EQ(distancia, 0);
}
