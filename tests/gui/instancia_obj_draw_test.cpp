// Drawing an accessory model on a real context, caught in feedback mode: which triangles
// and which colour reach OpenGL.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <cmath>
#include <set>
#include <vector>

#include "base/pases.h"
#include "draw/instancia_obj_draw.h"

namespace {

struct Triangulo {
  float v[3][2]; // window x, y of each vertex
  float color[3];
};

// Runs drawModel in feedback mode with a 100 x 100 viewport and identity matrices.
std::vector<Triangulo> capturar(const InstanciaOBJ& m, int mode, bool plain) {
  std::vector<GLfloat> buf(4096);
  glViewport(0, 0, 100, 100);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_CULL_FACE);
  glFeedbackBuffer(static_cast<GLsizei>(buf.size()), GL_3D_COLOR, buf.data());
  glRenderMode(GL_FEEDBACK);
  drawModel(m, mode, plain);
  const int n = glRenderMode(GL_RENDER);
  std::vector<Triangulo> out;
  // Each polygon: token, vertex count, then per vertex x, y, z and four colour values.
  for (int i = 0; i < n;) {
    EXPECT_EQ(buf[i], static_cast<GLfloat>(GL_POLYGON_TOKEN));
    const int count = static_cast<int>(buf[i + 1]);
    EXPECT_EQ(count, 3);
    Triangulo t{};
    for (int k = 0; k < count && k < 3; ++k) {
      const GLfloat* v = &buf[i + 2 + k * 7];
      t.v[k][0] = v[0];
      t.v[k][1] = v[1];
      for (int c = 0; c < 3; ++c)
        t.color[c] = v[3 + c]; // flat: every vertex has it
    }
    out.push_back(t);
    i += 2 + count * 7;
  }
  return out;
}

class DibujoModelo : public ::testing::Test {
protected:
  void SetUp() override {
    surface_.create();
    ASSERT_TRUE(ctx_.create());
    ASSERT_TRUE(ctx_.makeCurrent(&surface_));
    modelo_.colour = Punto(1, 1, 1);
    modelo_.vertices = {{-0.5, -0.5, 0}, {0.5, -0.5, 0}, {0.5, 0.5, 0}, {-0.5, 0.5, 0}};
    // The second face names a vertex the file never gave: it must not be drawn.
    modelo_.faces = {Cara{{0, 1, 2, 3}}, Cara{{0, 1, 7, 2}}, Cara{{2, 3, 0, 0}}};
  }
  void TearDown() override { ctx_.doneCurrent(); }

  QOffscreenSurface surface_;
  QOpenGLContext ctx_;
  InstanciaOBJ modelo_;
};

TEST_F(DibujoModelo, FaceDrawsItsFirstThreeVerticesAndBadFacesAreSkipped) {
  const std::vector<Triangulo> t = capturar(modelo_, SolidPass, true);
  ASSERT_EQ(t.size(), 2u);
  // Vertices 0..3 land at window (25, 25), (75, 25), (75, 75), (25, 75); feedback may start
  // a polygon at any of its corners, so compare corner sets.
  auto esquinas = [](const Triangulo& tr) {
    std::set<std::pair<int, int>> s;
    for (const auto& v : tr.v)
      s.insert({static_cast<int>(std::lround(v[0])), static_cast<int>(std::lround(v[1]))});
    return s;
  };
  EXPECT_EQ(esquinas(t[0]), (std::set<std::pair<int, int>>{{25, 25}, {75, 25}, {75, 75}}));
  EXPECT_EQ(esquinas(t[1]), (std::set<std::pair<int, int>>{{75, 75}, {25, 75}, {25, 25}}));
}

TEST_F(DibujoModelo, PassDecidesTheColour) {
  struct Caso {
    int mode;
    bool plain;
    float r, g, b;
  };
  for (const Caso& c : {Caso{SolidPass, false, 1, 0.92f, 0.84f}, Caso{SolidPass, true, 1, 1, 1},
                        Caso{SelectPass, false, 1, 0, 0}, Caso{OutlinePass, true, 0, 0, 0}}) {
    const std::vector<Triangulo> t = capturar(modelo_, c.mode, c.plain);
    ASSERT_FALSE(t.empty());
    EXPECT_NEAR(t[0].color[0], c.r, 0.01) << c.mode << "/" << c.plain;
    EXPECT_NEAR(t[0].color[1], c.g, 0.01) << c.mode << "/" << c.plain;
    EXPECT_NEAR(t[0].color[2], c.b, 0.01) << c.mode << "/" << c.plain;
  }
}

} // namespace
