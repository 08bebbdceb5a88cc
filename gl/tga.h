// Reading Truevision TGA images (true colour, plain or run-length encoded) into RGBA.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct ImagenTGA {
  std::vector<unsigned char>
      pixels; // width x height x 4, red green blue alpha, last file row first
  int bpp = 0;
  int height = 0;
  int width = 0;
};

// 0 on success; -3 cannot open, -1 unsupported image type, -2 colour map or depth,
// -4 damaged or truncated file (also a zero or larger than 8192 x 8192 size).
// A file too short for the pixels its header claims is damaged and nothing is allocated
// for it. On failure `out` is left as it was.
int leerTGA(const std::string& path, ImagenTGA& out);
// The same from an open binary stream, read from its position to its end.
int leerTGA(std::FILE* f, ImagenTGA& out);
