// TGA writer for the generated textures.
#include "tga_writer.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Appends TGA run-length packets for count pixels of bpp bytes each to out. A header's low seven
// bits hold the length minus one, so one packet covers 1 to 128 pixels, and its high bit marks one
// pixel repeated. Example: pixels A A A B C C give 0x82 A, then 0x00 B, then 0x81 C.
void packets(const unsigned char* px, size_t count, int bpp, std::vector<unsigned char>& out) {
  size_t i = 0;
  while (i < count) {
    // A run of at least two equal pixels becomes a repeat packet.
    size_t run = 1;
    while (i + run < count && run < 128 &&
           std::memcmp(px + (i + run) * bpp, px + i * bpp, bpp) == 0)
      ++run;
    if (run >= 2) {
      out.push_back(static_cast<unsigned char>(0x80 | (run - 1)));
      out.insert(out.end(), px + i * bpp, px + (i + 1) * bpp);
      i += run;
      continue;
    }
    // A raw packet grows only until the next two pixels are equal, leaving any run that starts
    // there to a repeat packet.
    size_t raw = 1;
    while (i + raw < count && raw < 128 &&
           !(i + raw + 1 < count &&
             std::memcmp(px + (i + raw) * bpp, px + (i + raw + 1) * bpp, bpp) == 0))
      ++raw;
    out.push_back(static_cast<unsigned char>(raw - 1));
    out.insert(out.end(), px + i * bpp, px + (i + raw) * bpp);
    i += raw;
  }
}

} // namespace

// The 18-byte header has no ID field and no colour map, and uses type 2 (uncompressed true colour)
// or 10 (run-length true colour). Width and height are stored low byte first, and 32-bit images
// get 8 alpha bits in the descriptor.
bool escribirTGA(const std::string& path, const Imagen& img, int bitsPerPixel, CompresionTGA c) {
  const int bpp = bitsPerPixel / 8;
  const int w = img.width(), h = img.height();
  const std::vector<unsigned char> px = img.bgr(bpp);
  std::vector<unsigned char> out = {
      0, 0, static_cast<unsigned char>(c == CompresionTGA::Ninguna ? 2 : 10), 0, 0, 0, 0, 0, 0, 0,
      0, 0, static_cast<unsigned char>(w & 255), static_cast<unsigned char>(w >> 8),
      static_cast<unsigned char>(h & 255), static_cast<unsigned char>(h >> 8),
      static_cast<unsigned char>(bitsPerPixel),
      // Top-left origin: the first row stored is the top of the picture.
      static_cast<unsigned char>(0x20 | (bpp == 4 ? 8 : 0))};
  // Per-row encoding restarts the packets at each row start, so no packet spans two rows.
  const size_t rowBytes = static_cast<size_t>(w) * bpp;
  if (c == CompresionTGA::Ninguna)
    out.insert(out.end(), px.begin(), px.end());
  else if (c == CompresionTGA::RLEFilasSeguidas)
    packets(px.data(), static_cast<size_t>(w) * h, bpp, out);
  else
    for (int y = 0; y < h; ++y)
      packets(px.data() + y * rowBytes, static_cast<size_t>(w), bpp, out);
  // The whole file is built in memory first, so a failed open writes nothing.
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  // fclose is checked too, because buffered bytes are flushed there and that can fail.
  return std::fclose(f) == 0 && ok;
}
