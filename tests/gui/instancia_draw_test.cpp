// An accessory seen in the front view: drawn in its box, raised by its gap, on the side its
// alignment gives, in red while under the mouse.
#include <algorithm>

#include "commands/comandos.h"
#include "tests/gui/armario_vista_fixture.h"

namespace {

class InstanciaDrawTest : public ArmarioVistaTest {
protected:
  // Red pixels of the hovered accessory inside the wardrobe-frame box (x0, y0)-(x1, y1).
  int rojos(const QImage& img, double x0, double y0, double x1, double y1) {
    const QPoint a = pixel(x0, y1), b = pixel(x1, y0);
    int n = 0;
    for (int y = std::max(0, a.y()); y <= std::min(H - 1, b.y()); ++y)
      for (int x = std::max(0, a.x()); x <= std::min(W - 1, b.x()); ++x)
        if (colorCercano(img.pixel(x, y), 1, 0, 0, 10)) ++n;
    return n;
  }
};

// A tie rack takes the left quarter of the compartment; flipped, the right quarter.
TEST_F(InstanciaDrawTest, FlippedTieRackDrawsAgainstTheRightSide) {
  ASSERT_NO_FATAL_FAILURE(insertar(raiz(), 14));
  doc_.resaltadoFrontal = 5;
  QImage img = capturar();
  ASSERT_TRUE(raiz().instances[0].selected);
  EXPECT_GT(rojos(img, 2, 6, 76, 31), 0);
  EXPECT_EQ(rojos(img, 80, 6, 298, 31), 0);

  voltearAccesorios(doc_);
  img = capturar();
  EXPECT_EQ(rojos(img, 2, 6, 220, 31), 0);
  EXPECT_GT(rojos(img, 224, 6, 298, 31), 0);
}

// A bar is drawn its gap above the bottom of its slot: nothing of it shows below.
TEST_F(InstanciaDrawTest, BarIsDrawnItsGapAboveItsSlot) {
  ASSERT_NO_FATAL_FAILURE(insertar(raiz(), 8)); // plain bar, 8 high
  raiz().instances[0].gap = 40;
  doc_.resaltadoFrontal = 5;
  const QImage img = capturar();
  EXPECT_EQ(rojos(img, 10, 5, 290, 45), 0);
  EXPECT_GT(rojos(img, 10, 46, 290, 54), 0);
}

} // namespace
