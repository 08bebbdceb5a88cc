// make_data: writes the installation data (accessory models, door finishes, colours and the
// overlay) into the given folder. The output depends on nothing but this program.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "modelos.h"
#include "texturas_gen.h"
#include "tga_writer.h"

namespace {

// Door panels map their texture right to left and top to bottom, and the reader puts the
// file's first row last: stored turned half a turn, finishes and colours show upright.
bool vaEnPuertas(const std::string& ruta) {
  return ruta.rfind("simbolos/", 0) == 0 || ruta.rfind("texturas/", 0) == 0 ||
         ruta.rfind("colores/", 0) == 0;
}

Imagen mediaVuelta(const Imagen& img) {
  Imagen r(img.width(), img.height());
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      r.at(img.width() - 1 - x, img.height() - 1 - y) = img.at(x, y);
  return r;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_data OUTPUT_FOLDER\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path out = argv[1];
  for (const char* d : {"instancias", "simbolos", "texturas", "colores"})
    fs::create_directories(out / d);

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
    if (!escribirTGA((out / g.ruta).string(),
                     vaEnPuertas(g.ruta) ? mediaVuelta(g.imagen) : g.imagen, g.bits,
                     g.compresion)) {
      std::fprintf(stderr, "make_data: cannot write %s\n", g.ruta.c_str());
      ++errores;
    }
  return errores ? 1 : 0;
}
