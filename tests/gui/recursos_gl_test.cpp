// The views' OpenGL objects are freed in their own context before it goes, not left to it.
#include <GL/gl.h>

#include <QOpenGLContext>
#include <memory>

#include "tests/gui/vistas_fixture.h"

// Fonts, grids and textures made in the panel's context are deleted there, and their names
// cleared so that nothing draws or deletes a stale one; freeing twice is harmless.
TEST_F(VistasTest, FreeingTheViewsObjectsDeletesTheirListsAndTexturesInTheirContext) {
  panel_.makeCurrent();
  RecursosGL& gl = vistas_->recursos();
  ASSERT_NE(gl.fuente, nullptr);
  const unsigned listas[] = {gl.fuente->base,       gl.fuenteGrande->base, gl.smallFont[0]->base,
                             gl.smallFont[1]->base, gl.listaRejilla,       gl.listaSuelo};
  const unsigned char pixel[4] = {255, 0, 0, 255};
  subirTextura(gl.texturas.symbolTextures[3], 1, 1, pixel);
  subirTextura(gl.texturas.overlayTexture, 1, 1, pixel);
  const unsigned texturas[] = {gl.texturas.symbolTextures[3], gl.texturas.overlayTexture};
  for (unsigned l : listas)
    ASSERT_TRUE(glIsList(l)) << l;

  gl.liberar();
  for (unsigned l : listas)
    EXPECT_FALSE(glIsList(l)) << l;
  for (unsigned t : texturas)
    EXPECT_FALSE(glIsTexture(t)) << t;
  EXPECT_EQ(gl.fuente, nullptr);
  EXPECT_EQ(gl.fuenteGrande, nullptr);
  EXPECT_EQ(gl.smallFont[0], nullptr);
  EXPECT_EQ(gl.smallFont[1], nullptr);
  EXPECT_EQ(gl.listaRejilla, 0u);
  EXPECT_EQ(gl.listaSuelo, 0u);
  EXPECT_EQ(gl.texturas.symbolTextures[3], 0u);
  EXPECT_EQ(gl.texturas.overlayTexture, 0u);
  gl.liberar();

  // A new init in the same context makes them all again.
  vistas_->OGLP1Init(W, H);
  EXPECT_NE(gl.fuente, nullptr);
  EXPECT_NE(gl.listaRejilla, 0u);
  panel_.doneCurrent();
}

// A panel that goes runs its clean-up once, with its own context current, so that what was
// made there can still be deleted.
TEST(GLPanelLimpieza, APanelThatGoesCleansUpOnceWithItsContextCurrent) {
  auto panel = std::make_unique<GLPanel>();
  panel->setFixedSize(64, 64);
  panel->show();
  QApplication::processEvents();
  ASSERT_TRUE(panel->hacerActual());
  const QOpenGLContext* suyo = panel->context();
  panel->doneCurrent();

  int veces = 0;
  bool actual = false;
  panel->onCleanup = [&] {
    ++veces;
    actual = QOpenGLContext::currentContext() == suyo;
  };
  panel.reset();
  EXPECT_EQ(veces, 1);
  EXPECT_TRUE(actual);
}
