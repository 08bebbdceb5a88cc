// Fuzz target of the TGA reader: any bytes give an image whose buffer matches its size, or
// a refusal that leaves the caller's image alone; never more memory than the file can fill.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "gl/tga.h"
#include "tests/fuzz/lentitud.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0; // a stream in memory needs at least one byte
  fuzz::Cronometro cronometro;
  std::FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (!f) fuzz::fallo("no stream over the input");
  ImagenTGA img;
  img.width = -7;
  const int r = leerTGA(f, img);
  std::fclose(f);
  if (r != 0) {
    if (r != -1 && r != -2 && r != -4) fuzz::fallo("an unknown result code");
    if (img.width != -7 || !img.pixels.empty()) fuzz::fallo("a refused file changed the image");
    return 0;
  }
  if (img.width <= 0 || img.height <= 0 || (img.bpp != 24 && img.bpp != 32))
    fuzz::fallo("an image read with an impossible size or depth");
  const size_t pixeles = static_cast<size_t>(img.width) * static_cast<size_t>(img.height);
  if (img.pixels.size() != pixeles * 4) fuzz::fallo("a buffer that does not match the image size");
  // Every pixel of a plain file is in the file; a run-length packet spreads one pixel over
  // at most 128, so no image is ever more than 128 times the file's pixels.
  if (pixeles > size * 128) fuzz::fallo("an image larger than its file can hold");
  if (img.bpp == 24)
    for (size_t i = 3; i < img.pixels.size(); i += 4)
      if (img.pixels[i] != 255) fuzz::fallo("a 24-bit image without full alpha");
  return 0;
}
