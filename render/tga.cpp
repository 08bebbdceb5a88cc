// TGA reader: true-colour images, plain or run-length encoded, into RGBA rows bottom-up.
#include "render/tga.h"

#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

// Larger images are taken for damaged headers: no texture of ours comes near this.
constexpr int kMaxSide = 8192;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool readBytes(std::FILE* f, unsigned char* dst, size_t n) { return std::fread(dst, 1, n, f) == n; }

unsigned le16(const unsigned char* p) { return p[0] | (p[1] << 8); }

// One pixel from BGR(A) bytes into RGBA.
void storePixel(const unsigned char* src, int bytesPerPixel, unsigned char* dst) {
  dst[0] = src[2];
  dst[1] = src[1];
  dst[2] = src[0];
  dst[3] = bytesPerPixel == 4 ? src[3] : 255;
}

// The pixel with running number n (file order) goes to the row counted from the end.
unsigned char* target(std::vector<unsigned char>& buf, int width, int height, size_t n) {
  const size_t row = n / width, col = n % width;
  const size_t destRow = static_cast<size_t>(height) - 1 - row;
  return &buf[(destRow * width + col) * 4];
}

bool readPlain(std::FILE* f, int width, int height, int bpp, std::vector<unsigned char>& buf) {
  const size_t rowBytes = static_cast<size_t>(width) * bpp;
  std::vector<unsigned char> row(rowBytes);
  size_t n = 0;
  for (int y = 0; y < height; ++y) {
    if (!readBytes(f, row.data(), rowBytes)) return false;
    for (int x = 0; x < width; ++x, ++n)
      storePixel(&row[static_cast<size_t>(x) * bpp], bpp, target(buf, width, height, n));
  }
  return true;
}

// Packets may run from one row into the next; a packet that would pass the last pixel
// of the image marks the file as damaged.
bool readRle(std::FILE* f, int width, int height, int bpp, std::vector<unsigned char>& buf) {
  const size_t total = static_cast<size_t>(width) * height;
  unsigned char pixel[4];
  unsigned char raw[128 * 4];
  size_t n = 0;
  while (n < total) {
    unsigned char h;
    if (!readBytes(f, &h, 1)) return false;
    const size_t count = (h & 127u) + 1;
    if (count > total - n) return false;
    if (h & 128u) {
      if (!readBytes(f, pixel, bpp)) return false;
      for (size_t i = 0; i < count; ++i, ++n)
        storePixel(pixel, bpp, target(buf, width, height, n));
    } else {
      if (!readBytes(f, raw, count * bpp)) return false;
      for (size_t i = 0; i < count; ++i, ++n)
        storePixel(&raw[i * bpp], bpp, target(buf, width, height, n));
    }
  }
  return true;
}

} // namespace

int leerTGA(const std::string& path, ImagenTGA& out) {
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) return -3;

  unsigned char header[18];
  if (!readBytes(f.get(), header, sizeof header)) return -4;
  const unsigned idLength = header[0];
  const unsigned colourMapType = header[1];
  const unsigned imageType = header[2];
  const int width = static_cast<int>(le16(&header[12]));
  const int height = static_cast<int>(le16(&header[14]));
  const int bitsPerPixel = header[16];

  if (imageType != 2 && imageType != 10) return -1;
  if (colourMapType != 0 || (bitsPerPixel != 24 && bitsPerPixel != 32)) return -2;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return -4;

  if (idLength > 0) {
    unsigned char id[255];
    if (!readBytes(f.get(), id, idLength)) return -4;
  }

  const int bytesPerPixel = bitsPerPixel / 8;
  std::vector<unsigned char> buf(static_cast<size_t>(width) * height * 4);
  const bool ok = imageType == 2 ? readPlain(f.get(), width, height, bytesPerPixel, buf)
                                 : readRle(f.get(), width, height, bytesPerPixel, buf);
  if (!ok) return -4;

  out.pixels = std::move(buf);
  out.bpp = bitsPerPixel;
  out.height = height;
  out.width = width;
  return 0;
}
