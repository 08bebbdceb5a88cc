// make_data: writes the installation data (accessory models, door finishes, colours and the
// overlay) into the given folder. The output depends on nothing but this program.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "modelos.h"
#include "texturas_gen.h"
#include "tga_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_data OUTPUT_FOLDER\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path out = argv[1];
  for (const char* d : {"instancias", "simbolos", "texturas", "colores"}) fs::create_directories(out / d);

  int errores = 0;
  for (const ModeloGenerado& m : generarModelos()) {
    if (!m.dentro) {
      std::fprintf(stderr, "make_data: %s reaches outside its box\n", m.archivo.c_str());
      ++errores;
    }
    std::ofstream f(out / "instancias" / m.archivo, std::ios::binary);
    f << m.texto;
    if (!f) {
      std::fprintf(stderr, "make_data: cannot write %s\n", m.archivo.c_str());
      ++errores;
    }
  }
  for (const ImagenGenerada& g : generarImagenes())
    if (!escribirTGA((out / g.ruta).string(), g.imagen, g.bits, g.compresion)) {
      std::fprintf(stderr, "make_data: cannot write %s\n", g.ruta.c_str());
      ++errores;
    }
  return errores ? 1 : 0;
}
