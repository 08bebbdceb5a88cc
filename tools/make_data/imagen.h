// A small RGBA image with the drawing operations the texture generator needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Color {
  double r = 0, g = 0, b = 0, a = 1;
};

Color mezcla(const Color& a, const Color& b, double t);

class Imagen {
public:
  Imagen(int w, int h, Color fondo = {1, 1, 1, 1});
  int width() const { return w_; }
  int height() const { return h_; }
  // Row 0 is the top row of the picture.
  Color& at(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
  const Color& at(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }

  // Paints `c` over the pixel with coverage t (0..1), keeping the pixel's alpha rule simple:
  // alpha is blended like a colour channel.
  void pintar(int x, int y, const Color& c, double t = 1);
  void rect(double x0, double y0, double x1, double y1, const Color& c, double t = 1);
  // An anti-aliased straight stroke of the given width.
  void linea(double x0, double y0, double x1, double y1, double ancho, const Color& c,
             double t = 1);
  void circulo(double cx, double cy, double radio, const Color& c, double t = 1);
  // Text in a 5 x 7 pixel font, each font pixel drawn as an escala x escala block.
  void texto(int x, int y, const char* s, int escala, const Color& c);

  // Bytes as blue, green, red (, alpha), top row first.
  std::vector<unsigned char> bgr(int bytesPerPixel) const;

private:
  int w_, h_;
  std::vector<Color> px_;
};

// Deterministic noise in 0..1: a hash of the lattice point, and smooth value noise over it.
double ruidoHash(int x, int y, uint32_t semilla);
double ruidoSuave(double x, double y, uint32_t semilla);
// Several octaves of smooth noise, 0..1.
double ruidoFractal(double x, double y, uint32_t semilla, int octavas);
