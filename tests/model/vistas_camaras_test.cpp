// The front and doors cameras: default height, centring and fitting a wide wardrobe.
#include <gtest/gtest.h>

#include "render/vistas_camaras.h"
#include "wardrobe/armario.h"

namespace {

Armario armario(double ancho, double alto, double x0) {
  Armario a;
  a.size = Punto(ancho, alto, 64);
  a.position = Punto(x0, 0, 0);
  return a;
}

} // namespace

TEST(CamaraFrontal, WithoutWardrobeShowsTheDefaultExtentPlusTen) {
  const CamaraFrontal c =
      calcularCamaraFrontal(VistaFrontal::Interior, 400, 300, 250, nullptr, 400, 300);
  EXPECT_DOUBLE_EQ(c.left, 0);
  EXPECT_DOUBLE_EQ(c.right, 250 * 4.0 / 3 + 10);
  EXPECT_DOUBLE_EQ(c.bottom, 0);
  EXPECT_DOUBLE_EQ(c.top, 260);
  EXPECT_FALSE(c.conArmario);
  const CamaraFrontal p =
      calcularCamaraFrontal(VistaFrontal::Puertas, 400, 300, 250, nullptr, 400, 300);
  EXPECT_DOUBLE_EQ(p.top, 250); // the doors view has no margin above
}

TEST(CamaraFrontal, NarrowWardrobeIsCentredAtTheDefaultHeight) {
  const Armario a = armario(200, 240, 30);
  const CamaraFrontal c =
      calcularCamaraFrontal(VistaFrontal::Interior, 400, 300, 250, &a, 800, 600);
  const double wV = 250 * 4.0 / 3;
  EXPECT_DOUBLE_EQ(c.hV, 250);
  EXPECT_DOUBLE_EQ(c.sx, (wV - 200) / 2);
  EXPECT_DOUBLE_EQ(c.sy, 0);
  EXPECT_EQ(c.izquierdaFrontal, 10);
  EXPECT_DOUBLE_EQ(c.left, 10);
  EXPECT_DOUBLE_EQ(c.right, wV + 30 + 10);
  EXPECT_DOUBLE_EQ(c.top, 260);
  // The drag scales are per pixel of the main view, not of this panel.
  EXPECT_DOUBLE_EQ(c.escalaFrontalX, (wV + 30) / 800);
  EXPECT_DOUBLE_EQ(c.escalaFrontalY, 250.0 / 600);

  const CamaraFrontal p = calcularCamaraFrontal(VistaFrontal::Puertas, 400, 300, 250, &a, 800, 600);
  EXPECT_DOUBLE_EQ(p.sx, (wV - 200) / 2 + 10);
  EXPECT_DOUBLE_EQ(p.top, 250);
}

TEST(CamaraFrontal, WideWardrobeFitsTheWidthAndIsCentredVertically) {
  const Armario a = armario(900, 240, -10.5);
  for (VistaFrontal v : {VistaFrontal::Interior, VistaFrontal::Puertas}) {
    const CamaraFrontal c = calcularCamaraFrontal(v, 400, 300, 250, &a, 400, 300);
    EXPECT_DOUBLE_EQ(c.wV, 900);
    EXPECT_DOUBLE_EQ(c.hV, 675);
    EXPECT_DOUBLE_EQ(c.sx, 0);
    EXPECT_DOUBLE_EQ(c.sy, (675 - 240) / 2.0);
    EXPECT_EQ(c.izquierdaFrontal, -30); // truncated towards zero
    EXPECT_DOUBLE_EQ(c.right, 900 - 10.5 + 10);
  }
}
