// Fuzz target of the project reader: any bytes end reading with a design or a clean new
// document, and a design read writes a file that reads back to the very same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/proyecto_reader.h"
#include "files/proyecto_writer.h"
#include "room/pagina.h"

namespace {

void fallo(const char* que) {
  std::fprintf(stderr, "%s\n", que);
  std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Pagina* doc = [] {
    pagina = new Pagina;
    return pagina;
  }();
  doc->reiniciar();
  const std::string entrada(reinterpret_cast<const char*>(data), size);
  if (!leerProyecto(*doc, entrada)) {
    if (doc->armario || !doc->puntos.empty() || !doc->cajeados.empty() || !doc->puertas.empty() ||
        doc->archivo != "ejemplo.qvp")
      fallo("a refused file left part of a design behind");
    return 0;
  }
  std::string primero, segundo;
  if (!textoProyecto(*doc, primero)) fallo("a design that was read cannot be written");
  doc->reiniciar();
  if (!leerProyecto(*doc, primero)) fallo("a written design cannot be read");
  if (!textoProyecto(*doc, segundo) || segundo != primero)
    fallo("a written design reads back different");
  return 0;
}
