// Writing TGA images, plain or run-length encoded, 24 or 32 bits, top row first.
#pragma once

#include <string>

#include "imagen.h"

enum class CompresionTGA { Ninguna, RLE, RLEFilasSeguidas };

// RLEFilasSeguidas lets packets run from one row into the next. False if the file
// cannot be written.
bool escribirTGA(const std::string& path, const Imagen& img, int bitsPerPixel, CompresionTGA c);
