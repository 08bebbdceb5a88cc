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

// What a view must show whole is framed: with marks the default camera shows, it stays as
// it is; with one outside, the view takes one scale across and up, shows every mark with
// the pixels it needs, centres them, and the drag scales follow the new scale.
TEST(CamaraFrontal, MarksOutsideTheCameraAreFramedWithOneScaleAndCentred) {
  const Armario a = armario(200, 240, 30);
  const std::vector<MarcaVista> dentro = {{40, 10, 2, 2, 2, 2}, {220, 240, 2, 2, 2, 2}};
  const CamaraFrontal base =
      calcularCamaraFrontal(VistaFrontal::Puertas, 400, 300, 250, &a, 800, 600);
  const CamaraFrontal igual =
      calcularCamaraFrontal(VistaFrontal::Puertas, 400, 300, 250, &a, 800, 600, dentro);
  EXPECT_DOUBLE_EQ(igual.right, base.right);
  EXPECT_DOUBLE_EQ(igual.top, base.top);
  EXPECT_DOUBLE_EQ(igual.sx, base.sx);
  EXPECT_DOUBLE_EQ(igual.sy, base.sy);

  // A label 60 pixels wide starting at x = 900, and one 20 below the floor.
  const std::vector<MarcaVista> fuera = {
      {30, 0, 0, 0, 0, 0}, {900, 100, 1, 60, 1, 10}, {-10, -20, 1, 40, 1, 10}};
  const CamaraFrontal c =
      calcularCamaraFrontal(VistaFrontal::Puertas, 400, 300, 250, &a, 800, 600, fuera);
  const double s = (c.right - c.left) / 400;
  EXPECT_NEAR((c.top - c.bottom) / 300, s, 1e-9) << "one scale across and up";
  const double x0 = c.left - c.sx, x1 = c.right - c.sx, y0 = c.bottom - c.sy, y1 = c.top - c.sy;
  for (const MarcaVista& m : fuera) {
    EXPECT_GE(m.x - m.izquierda * s, x0 - 1e-6);
    EXPECT_LE(m.x + m.derecha * s, x1 + 1e-6);
    EXPECT_GE(m.y - m.abajo * s, y0 - 1e-6);
    EXPECT_LE(m.y + m.arriba * s, y1 + 1e-6);
  }
  // Width decides here: the marks reach both sides, and the same room is left above as below.
  EXPECT_NEAR(-10 - 1 * s, x0, 1e-6);
  EXPECT_NEAR(900 + 60 * s, x1, 1e-6);
  EXPECT_NEAR((-20 - s - y0), (y1 - (100 + 10 * s)), 1e-6);
  EXPECT_DOUBLE_EQ(c.escalaFrontalX, (c.right - c.left) / 800);
  EXPECT_DOUBLE_EQ(c.escalaFrontalY, (c.top - c.bottom) / 600);
}
