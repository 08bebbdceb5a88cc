// Window and OpenGL tests: one application object with our GL format, then GoogleTest.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/retener_bibliotecas.h"
#include "tests/gui/fuentes_prueba.h"
#include "tests/gui/ventana_hija.h"
#include "views/gl_panel_widget.h"

int main(int argc, char** argv) {
  // The user's settings, recent projects and recovery copies go to a folder of this run: no
  // test ever touches the real user's files. A child window started by a test shares it.
  QTemporaryDir usuario;
  if (qEnvironmentVariableIsEmpty("QUARVEL_TEST_USUARIO")) {
    qputenv("QUARVEL_TEST_USUARIO", usuario.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (usuario.path() + "/datos").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (usuario.path() + "/config").toLocal8Bit());
    usarFuentesDePrueba(usuario.path());
  }
  ::testing::InitGoogleTest(&argc, argv);
  configurarFormatoGL();
  QApplication app(argc, argv);
  if (esVentanaHija(argc, argv)) return retenerBibliotecas(ventanaHija(argc, argv));
  if (esHijaGuardando(argc, argv)) return retenerBibliotecas(hijaGuardando(argc, argv));
  return retenerBibliotecas(RUN_ALL_TESTS());
}
