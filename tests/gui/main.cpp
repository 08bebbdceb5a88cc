// Window and OpenGL tests: one application object with our GL format, then GoogleTest.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "render/gl_panel_widget.h"
#include "tests/gui/ventana_hija.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#include <string_view>
#endif

namespace {

// The leak check runs after the application object is gone, and with it the display: by
// then Mesa has unloaded its OpenGL driver, and a leak inside the driver would show as an
// address in no library at all. Under the sanitizers every library loaded stays loaded to the
// end, so that such a leak is reported under its library's name.
int retenerBibliotecas(int resultado) {
#if defined(__SANITIZE_ADDRESS__)
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && !std::string_view(info->dlpi_name).empty())
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
#endif
  return resultado;
}

} // namespace

int main(int argc, char** argv) {
  // The user's settings, recent projects and recovery copies go to a folder of this run: no
  // test ever touches the real user's files. A child window started by a test shares it.
  QTemporaryDir usuario;
  if (qEnvironmentVariableIsEmpty("QUARVEL_TEST_USUARIO")) {
    qputenv("QUARVEL_TEST_USUARIO", usuario.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (usuario.path() + "/datos").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (usuario.path() + "/config").toLocal8Bit());
  }
  ::testing::InitGoogleTest(&argc, argv);
  configurarFormatoGL();
  QApplication app(argc, argv);
  if (esVentanaHija(argc, argv)) return retenerBibliotecas(ventanaHija(argc, argv));
  if (esHijaGuardando(argc, argv)) return retenerBibliotecas(hijaGuardando(argc, argv));
  return retenerBibliotecas(RUN_ALL_TESTS());
}
