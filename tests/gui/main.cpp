// Window and OpenGL tests: one application object with our GL format, then GoogleTest.
#include <QApplication>
#include <gtest/gtest.h>

#include "render/gl_panel_widget.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  configurarFormatoGL();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
