// The views' OpenGL objects: the quadric lives as long as they do; the names made in a
// context are freed before it goes.
#include "gl/recursos_gl.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <iterator>

RecursosGL::RecursosGL() : cuadrica(gluNewQuadric()) {}

RecursosGL::~RecursosGL() {
  if (cuadrica) gluDeleteQuadric(cuadrica);
}

namespace {

void liberarTexturas(unsigned* nombres, int n) {
  for (int i = 0; i < n; ++i) {
    if (nombres[i] != 0) glDeleteTextures(1, &nombres[i]);
    nombres[i] = 0;
  }
}

} // namespace

void RecursosGL::liberar() {
  for (std::unique_ptr<Fuente2D>* f : {&fuente, &fuenteGrande, &smallFont[0], &smallFont[1]})
    liberarFuente2D(f->release());
  for (unsigned* lista : {&listaRejilla, &listaSuelo}) {
    if (*lista != 0) glDeleteLists(*lista, 1);
    *lista = 0;
  }
  extensionRejilla = 0;
  liberarTexturas(texturas.symbolTextures, static_cast<int>(std::size(texturas.symbolTextures)));
  liberarTexturas(texturas.materialTextures,
                  static_cast<int>(std::size(texturas.materialTextures)));
  liberarTexturas(texturas.plainColourTextures,
                  static_cast<int>(std::size(texturas.plainColourTextures)));
  liberarTexturas(texturas.colourTextures, static_cast<int>(std::size(texturas.colourTextures)));
  liberarTexturas(&texturas.overlayTexture, 1);
  mallas.liberar();
}
