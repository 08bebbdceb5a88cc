// TGA reader: true-colour images, plain or run-length encoded, into RGBA rows bottom-up.
#include "gl/tga.h"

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

// The bytes from the read position to the end of the stream; -1 when it cannot tell.
long bytesLeft(std::FILE* f) {
  const long here = std::ftell(f);
  if (here < 0 || std::fseek(f, 0, SEEK_END) != 0) return -1;
  const long end = std::ftell(f);
  if (end < here || std::fseek(f, here, SEEK_SET) != 0) return -1;
  return end - here;
}

// The fewest bytes that can hold the pixels: all of them for a plain image, one run packet
// per 128 pixels (a header byte and one pixel) for a run-length encoded one.
size_t minimumBytes(unsigned imageType, size_t pixels, int bytesPerPixel) {
  if (imageType == 2) return pixels * bytesPerPixel;
  return (pixels + 127) / 128 * (1 + bytesPerPixel);
}

} // namespace

int leerTGA(const std::string& path, ImagenTGA& out) {
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) return -3;
  return leerTGA(f.get(), out);
}

int leerTGA(std::FILE* f, ImagenTGA& out) {
  unsigned char header[18];
  if (!readBytes(f, header, sizeof header)) return -4;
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
    if (!readBytes(f, id, idLength)) return -4;
  }

  // The image is allocated only when the file holds enough bytes for it, so a short
  // file whose header claims a huge size costs nothing.
  const int bytesPerPixel = bitsPerPixel / 8;
  const size_t pixels = static_cast<size_t>(width) * height;
  const long remaining = bytesLeft(f);
  if (remaining < 0 ||
      static_cast<size_t>(remaining) < minimumBytes(imageType, pixels, bytesPerPixel))
    return -4;
  std::vector<unsigned char> buf(pixels * 4);
  const bool ok = imageType == 2 ? readPlain(f, width, height, bytesPerPixel, buf)
                                 : readRle(f, width, height, bytesPerPixel, buf);
  if (!ok) return -4;

  out.pixels = std::move(buf);
  out.bpp = bitsPerPixel;
  out.height = height;
  out.width = width;
  return 0;
}
