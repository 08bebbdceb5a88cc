// Keeping every loaded library loaded until the leak check, in the sanitizer build.
#include "app/retener_bibliotecas.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#include <string_view>
#endif

// The leak check runs after the application object is gone, and with it the display: by then
// Mesa has unloaded its OpenGL driver, and a leak inside the driver would show as an address in
// no library at all, which no suppression can name.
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
