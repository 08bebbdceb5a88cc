// TGA reader.
#include "render/tga.h"

int leerTGA(const std::string&, ImagenTGA&) { return -3; }
