// The front and doors cameras: default height, centring and fitting a wide wardrobe.
#include <gtest/gtest.h>

#include "draw/vistas_camaras.h"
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

// What a view must show whole is framed only when the camera would cut some of it: marks the
// camera shows, even a pixel from its edge, leave it as it is. With one outside, the view takes
// one scale across and up, shows every mark with the pixels it needs and clear of the
// overlay's border (9/256 of the view each way, 10 pixels at least), centres them, and the
// drag scales follow the new scale.
TEST(CamaraFrontal, MarksOutsideTheCameraAreFramedWithOneScaleAndCentred) {
  const Armario a = armario(200, 240, 30);
  const CamaraFrontal base =
      calcularCamaraFrontal(VistaFrontal::Puertas, 400, 300, 250, &a, 800, 600);
  // The camera shows x from left - sx to right - sx and y from 0 to 250, 400 x 300 pixels.
  const double bx0 = base.left - base.sx, bx1 = base.right - base.sx;
  const double px = (bx1 - bx0) / 400, py = 250.0 / 300;
  const std::vector<MarcaVista> dentro = {{bx0 + 3 * px, 2 * py, 2, 0, 1, 0},
                                          {bx1 - 60 * px, 250 - 9 * py, 0, 59, 0, 8}};
  const CamaraFrontal igual =
      calcularCamaraFrontal(VistaFrontal::Puertas, 400, 300, 250, &a, 800, 600, dentro);
  EXPECT_DOUBLE_EQ(igual.right, base.right);
  EXPECT_DOUBLE_EQ(igual.top, base.top);
  EXPECT_DOUBLE_EQ(igual.sx, base.sx);
  EXPECT_DOUBLE_EQ(igual.sy, base.sy);
  EXPECT_DOUBLE_EQ(igual.escalaFrontalX, base.escalaFrontalX);

  // A label 60 pixels wide starting at x = 900, and one 20 below the floor.
  const std::vector<MarcaVista> fuera = {
      {30, 0, 0, 0, 0, 0}, {900, 100, 1, 60, 1, 10}, {-10, -20, 1, 40, 1, 10}};
  const CamaraFrontal c =
      calcularCamaraFrontal(VistaFrontal::Puertas, 400, 300, 250, &a, 800, 600, fuera);
  const double s = (c.right - c.left) / 400;
  EXPECT_NEAR((c.top - c.bottom) / 300, s, 1e-9) << "one scale across and up";
  const double mx = 400 * 9.0 / 256, my = 10;
  const double x0 = c.left - c.sx, x1 = c.right - c.sx, y0 = c.bottom - c.sy, y1 = c.top - c.sy;
  for (const MarcaVista& m : fuera) {
    EXPECT_GE(m.x - (m.izquierda + mx) * s, x0 - 1e-6);
    EXPECT_LE(m.x + (m.derecha + mx) * s, x1 + 1e-6);
    EXPECT_GE(m.y - (m.abajo + my) * s, y0 - 1e-6);
    EXPECT_LE(m.y + (m.arriba + my) * s, y1 + 1e-6);
  }
  // Width decides here: the marks and their margins reach both sides, and the same room is
  // left above as below.
  EXPECT_NEAR(-10 - (1 + mx) * s, x0, 1e-6);
  EXPECT_NEAR(900 + (60 + mx) * s, x1, 1e-6);
  EXPECT_NEAR((-20 - s - y0), (y1 - (100 + 10 * s)), 1e-6);
  EXPECT_DOUBLE_EQ(c.escalaFrontalX, (c.right - c.left) / 800);
  EXPECT_DOUBLE_EQ(c.escalaFrontalY, (c.top - c.bottom) / 600);
}
