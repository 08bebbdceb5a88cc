// The door finishes, colours and the overlay as images, with how each is stored.
#pragma once

#include <string>
#include <vector>

#include "imagen.h"
#include "tga_writer.h"

struct ImagenGenerada {
  std::string ruta; // relative to the data folder, e.g. "simbolos/madera.tga"
  Imagen imagen;
  int bits;
  CompresionTGA compresion;
};

std::vector<ImagenGenerada> generarImagenes();
