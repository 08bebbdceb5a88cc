// The 3-D view's framing eye: where it opens, how fast it turns, how close it may come.
#include <gtest/gtest.h>

#include <cmath>

#include "document/pagina.h"
#include "draw/camara_3d.h"
#include "files/proyecto_archivo.h"
#include "tests/fake_host.h"
#include "wardrobe/armario.h"

namespace {

constexpr double kRad = 3.14159265358979323846 / 180;
// The main view maximised on a 1366 x 768 screen, and a tall narrow one.
constexpr double kAspectos[] = {1137.0 / 649, 0.6};

Punto menos(const Punto& a, const Punto& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double punto(const Punto& a, const Punto& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Punto cruz(const Punto& a, const Punto& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Punto unidad(const Punto& a) {
  const double n = std::sqrt(punto(a, a));
  return {a.x / n, a.y / n, a.z / n};
}

// The corners of the wardrobe's box, in the room.
std::vector<Punto> esquinas(const Armario& a) {
  std::vector<Punto> r;
  const double g = a.rotation.y * kRad;
  for (double x : {0.0, a.size.x})
    for (double y : {0.0, a.size.y})
      for (double z : {0.0, a.size.z})
        r.push_back({a.position.x + x * std::cos(g) + z * std::sin(g), a.position.y + y,
                     a.position.z - x * std::sin(g) + z * std::cos(g)});
  return r;
}

// Whether a point shows in the view: in front of the near plane and inside the field.
bool seVe(const Pagina& doc, const Camara3D& c, double aspecto, const Punto& p) {
  const Punto ojo = ojoCamara3D(c);
  const Punto f = unidad(menos(c.centro, ojo));
  const Punto r = unidad(cruz(f, {0, 1, 0}));
  const Punto u = cruz(r, f);
  const Punto v = menos(p, ojo);
  const double z = punto(v, f), t = std::tan(c.fovy / 2 * kRad);
  return z > doc.zNear && std::fabs(punto(v, u)) <= t * z + 1e-6 &&
         std::fabs(punto(v, r)) <= t * aspecto * z + 1e-6;
}

// Whether a point lies inside the wardrobe's box, doors included.
bool dentroDelArmario(const Pagina& doc, const Armario& a, const Punto& p) {
  const double g = -a.rotation.y * kRad;
  const Punto d = menos(p, a.position);
  const double x = d.x * std::cos(g) + d.z * std::sin(g),
               z = -d.x * std::sin(g) + d.z * std::cos(g);
  return x > 0 && x < a.size.x && d.y > 0 && d.y < a.size.y && z > 0 &&
         z < a.size.z + doc.espacioPuertas;
}

// Whether plan point (x, z) lies inside the room the walls close.
bool dentroDeLaSala(const Pagina& doc, double x, double z) {
  bool dentro = false;
  for (int i = 1; i < doc.numPuntos(); ++i) {
    const MPunto &a = doc.puntos[i - 1], &b = doc.puntos[i];
    if ((a.y > z) != (b.y > z) && x < a.x + (z - a.y) * (b.x - a.x) / double(b.y - a.y))
      dentro = !dentro;
  }
  return dentro;
}

class Camara3DTest : public ::testing::Test {
protected:
  void SetUp() override {
    doc.reiniciar(host);
    ASSERT_TRUE(abrirArchivoProyecto(
        doc, std::string(QUARVEL_TEST_DATA_DIR) + "/proyectos/rico.qvp", host));
    ASSERT_TRUE(doc.armario);
  }
  FakeHost host;
  Pagina doc;
};

} // namespace

// The view of a four-wall room opens in the room, in front of the wardrobe and facing it,
// with the wardrobe in sight, whole in a view as wide as the window's (the room is shallower
// than the view's angle needs: the eye sees wider); shown alone, the wardrobe is whole in the view,
// also turned on its wall.
TEST_F(Camara3DTest, OpensInsideTheRoomFramingTheWardrobe) {
  for (double aspecto : kAspectos) {
    SCOPED_TRACE(aspecto);
    const Camara3D c = encuadreCamara3D(doc, true, aspecto);
    ASSERT_TRUE(c.activa);
    const Punto ojo = ojoCamara3D(c);
    EXPECT_TRUE(dentroDeLaSala(doc, ojo.x, ojo.z)) << ojo.x << ", " << ojo.z;
    const Armario& a = *doc.armario;
    const double g = a.rotation.y * kRad;
    EXPECT_GT(punto(menos(ojo, c.centro), {std::sin(g), 0, std::cos(g)}), a.size.z / 2)
        << "in front of the wardrobe";
    EXPECT_TRUE(seVe(doc, c, aspecto, c.centro));
    // In a view as wide as the window's, the whole wardrobe.
    if (aspecto > 1) {
      for (const Punto& p : esquinas(a))
        EXPECT_TRUE(seVe(doc, c, aspecto, p)) << p.x << ", " << p.y << ", " << p.z;
    }
  }
  for (double giro : {0.0, 90.0, -33.0}) {
    doc.armario->rotation.y = giro;
    for (double aspecto : kAspectos) {
      SCOPED_TRACE(::testing::Message() << giro << " degrees, aspect " << aspecto);
      const Camara3D c = encuadreCamara3D(doc, false, aspecto);
      for (const Punto& p : esquinas(*doc.armario))
        EXPECT_TRUE(seVe(doc, c, aspecto, p)) << p.x << ", " << p.y << ", " << p.z;
    }
  }
}

// Without a wardrobe the view frames the walls; with nothing drawn it keeps its fixed eye.
TEST_F(Camara3DTest, WithoutAWardrobeFramesTheRoomAndWithNothingKeepsTheFixedEye) {
  doc.armario = nullptr;
  const Camara3D c = encuadreCamara3D(doc, true, 1.5);
  ASSERT_TRUE(c.activa);
  for (const MPunto& p : doc.puntos)
    EXPECT_TRUE(seVe(doc, c, 1.5, {double(p.x), 0, double(p.y)}));
  doc.puntos.clear();
  EXPECT_FALSE(encuadreCamara3D(doc, true, 1.5).activa);
}

// A drag of 100 pixels turns the eye by 40 degrees, not 100; however far the user zooms in,
// from any side, the eye stops outside the wardrobe with the near plane clear of it.
TEST_F(Camara3DTest, TurnsGentlyAndZoomStopsBeforeTheWardrobe) {
  Camara3D c = encuadreCamara3D(doc, true, 1.5);
  const double giro = c.giro, inclinacion = c.inclinacion;
  girarCamara3D(c, doc, 100, 0);
  EXPECT_NEAR(std::remainder(giro - c.giro, 360), 100 * kGradosPorPixel3D, 1e-9);
  girarCamara3D(c, doc, 0, 20);
  EXPECT_NEAR(c.inclinacion, inclinacion + 20 * kGradosPorPixel3D, 1e-9);
  for (double vuelta : {0.0, 150.0, 300.0, 450.0, 600.0, 750.0}) {
    SCOPED_TRACE(vuelta);
    Camara3D z = encuadreCamara3D(doc, true, 1.5);
    girarCamara3D(z, doc, vuelta, vuelta / 10);
    for (int i = 0; i < 200; ++i)
      acercarCamara3D(z, doc, 0.5);
    const Punto ojo = ojoCamara3D(z);
    EXPECT_FALSE(dentroDelArmario(doc, *doc.armario, ojo));
    const Punto f = unidad(menos(z.centro, ojo));
    // The near plane's middle, and every point of it a little off the axis, stay outside.
    const Punto cerca{ojo.x + f.x * doc.zNear, ojo.y + f.y * doc.zNear, ojo.z + f.z * doc.zNear};
    EXPECT_FALSE(dentroDelArmario(doc, *doc.armario, cerca));
    EXPECT_GT(z.distancia, doc.zNear);
  }
}
