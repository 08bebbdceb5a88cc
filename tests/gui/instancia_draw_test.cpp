// An accessory seen in the front view: drawn in its box, raised by its gap, on the side its
// alignment gives, in red while under the mouse.
#include <algorithm>

#include "commands/comandos.h"
#include "tests/gui/vistas_fixture.h"
#include "wardrobe/armario.h"
#include "wardrobe/biblioteca.h"

namespace {

const std::string kDatos = QUARVEL_BUILD_DIR;

class InstanciaDrawTest : public VistasTest {
protected:
  void SetUp() override {
    VistasTest::SetUp();
    cargarBibliotecaAccesorios(estado_.accessoryModels, kDatos);
    doc_.armario = std::make_unique<Armario>(doc_, 300, 250, 64, 2, 8);
    host_.vista(Accion::VerFrontal);
    host_.setTag(Accion::HerramientasSeleccionar, 1);
  }

  Hueco& raiz() { return *doc_.armario->rootCompartment; }

  // The accessory button with the whole interior selected.
  void insertar(int modelo) {
    raiz().selected = true;
    doc_.seleccionFrontal = 4;
    insertarAccesorio(doc_, host_, estado_.accessoryModels, modelo);
    doc_.seleccionFrontal = -1;
    ASSERT_EQ(raiz().instances.size(), 1u) << "the accessory must fit";
  }

  // Red pixels of the hovered accessory inside the wardrobe-frame box (x0, y0)-(x1, y1).
  int rojos(const QImage& img, double x0, double y0, double x1, double y1) {
    const CamaraFrontal c = vistas_->camaraFrontal(VistaFrontal::Interior, W, H);
    auto px = [&](double x, double y) {
      return QPoint(static_cast<int>((x + c.sx - c.left) / (c.right - c.left) * W),
                    static_cast<int>(H - (y + c.sy - c.bottom) / (c.top - c.bottom) * H));
    };
    const QPoint a = px(x0, y1), b = px(x1, y0);
    int n = 0;
    for (int y = std::max(0, a.y()); y <= std::min(H - 1, b.y()); ++y)
      for (int x = std::max(0, a.x()); x <= std::min(W - 1, b.x()); ++x)
        if (colorCercano(img.pixel(x, y), 1, 0, 0, 10)) ++n;
    return n;
  }
};

// A tie rack takes the left quarter of the compartment; flipped, the right quarter.
TEST_F(InstanciaDrawTest, FlippedTieRackDrawsAgainstTheRightSide) {
  ASSERT_NO_FATAL_FAILURE(insertar(14));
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
  ASSERT_NO_FATAL_FAILURE(insertar(8)); // plain bar, 8 high
  raiz().instances[0].gap = 40;
  doc_.resaltadoFrontal = 5;
  const QImage img = capturar();
  EXPECT_EQ(rojos(img, 10, 5, 290, 45), 0);
  EXPECT_GT(rojos(img, 10, 46, 290, 54), 0);
}

} // namespace
