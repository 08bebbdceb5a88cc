// Pixel drawing and deterministic noise for the generated textures.
#include "imagen.h"

#include <algorithm>
#include <cmath>

// Interpolates every channel, alpha included: t = 0 gives a and t = 1 gives b. Values of t outside
// 0..1 extrapolate, so callers clamp t first.
Color mezcla(const Color& a, const Color& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// Pixels are stored row by row, with w*h entries all set to fondo. The product is taken in size_t
// so that large sizes do not overflow int.
Imagen::Imagen(int w, int h, Color fondo) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fondo) {}

void Imagen::pintar(int x, int y, const Color& c, double t) {
  // Off-image coordinates and zero or negative coverage are ignored, so shapes may be drawn partly
  // off the canvas.
  if (x < 0 || y < 0 || x >= w_ || y >= h_ || t <= 0) return;
  Color& p = at(x, y);
  // Coverage above 1 is capped, so stacked contributions never push the pixel past c.
  p = mezcla(p, c, std::min(t, 1.0));
}

void Imagen::rect(double x0, double y0, double x1, double y1, const Color& c, double t) {
  for (int y = std::max(0, static_cast<int>(std::floor(y0)));
       y < std::min(h_, static_cast<int>(std::ceil(y1))); ++y)
    for (int x = std::max(0, static_cast<int>(std::floor(x0)));
         x < std::min(w_, static_cast<int>(std::ceil(x1))); ++x) {
      // cx is how much of the pixel span [x, x+1) lies inside [x0, x1). With x0 = 2.25, pixel 2
      // gets 0.75 and a pixel fully inside gets 1, which softens fractional edges.
      const double cx = std::min<double>(x + 1, x1) - std::max<double>(x, x0);
      const double cy = std::min<double>(y + 1, y1) - std::max<double>(y, y0);
      pintar(x, y, c, t * std::clamp(cx, 0.0, 1.0) * std::clamp(cy, 0.0, 1.0));
    }
}

void Imagen::linea(double x0, double y0, double x1, double y1, double ancho, const Color& c,
                   double t) {
  const double dx = x1 - x0, dy = y1 - y0;
  // The floor keeps a zero-length line from dividing by zero; such a line draws a dot of radius r
  // at (x0, y0).
  const double len2 = std::max(dx * dx + dy * dy, 1e-9);
  const double r = ancho / 2;
  // The bounding box is grown by the radius plus one pixel so the antialiased rim is visited;
  // pintar clips whatever falls outside the image.
  const int xa = static_cast<int>(std::floor(std::min(x0, x1) - r - 1));
  const int xb = static_cast<int>(std::ceil(std::max(x0, x1) + r + 1));
  const int ya = static_cast<int>(std::floor(std::min(y0, y1) - r - 1));
  const int yb = static_cast<int>(std::ceil(std::max(y0, y1) + r + 1));
  for (int y = ya; y <= yb; ++y)
    for (int x = xa; x <= xb; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      // u is the projection of the pixel centre onto the segment, clamped to 0..1 so the ends
      // become round caps.
      const double u = std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0, 1.0);
      const double ex = px - (x0 + u * dx), ey = py - (y0 + u * dy);
      const double d = std::sqrt(ex * ex + ey * ey);
      // Coverage ramps down over one pixel around the edge. With ancho = 2 and d = 1.2 the
      // coverage is 1 + 0.5 - 1.2 = 0.3, and a centre at d = r gets 0.5.
      pintar(x, y, c, t * std::clamp(r + 0.5 - d, 0.0, 1.0));
    }
}

void Imagen::circulo(double cx, double cy, double radio, const Color& c, double t) {
  for (int y = static_cast<int>(cy - radio - 1); y <= static_cast<int>(cy + radio + 1); ++y)
    for (int x = static_cast<int>(cx - radio - 1); x <= static_cast<int>(cx + radio + 1); ++x) {
      // This is the same one-pixel falloff as linea, measured from the pixel centre to the
      // circle's centre.
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      pintar(x, y, c, t * std::clamp(radio + 0.5 - d, 0.0, 1.0));
    }
}

namespace {

// 5 x 7 glyphs, seven rows of five cells per letter, '#' set.
struct Glifo {
  char letra;
  const char* filas[7];
};

// Only these nine letters can be drawn.
const Glifo kGlifos[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "#   #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
};

// A linear search that returns nullptr for any character not in the table.
const Glifo* glifo(char ch) {
  for (const Glifo& g : kGlifos)
    if (g.letra == ch) return &g;
  return nullptr;
}

} // namespace

void Imagen::texto(int x, int y, const char* s, int escala, const Color& c) {
  // Each character advances 6 cells, five glyph columns plus a one-cell gap. With escala 4 that is
  // 24 px per character.
  for (; *s; ++s, x += 6 * escala) {
    const Glifo* g = glifo(*s);
    // An unknown character, such as a space or a lower-case letter, still takes a full advance and
    // leaves a blank.
    if (!g) continue;
    for (int j = 0; j < 7; ++j)
      for (int i = 0; i < 5; ++i)
        if (g->filas[j][i] == '#')
          rect(x + i * escala, y + j * escala, x + (i + 1) * escala, y + (j + 1) * escala, c);
  }
}

// Any bytesPerPixel other than 4 yields three bytes per pixel. Channels are clamped to 0..1 and
// rounded to the nearest byte, so 0.5 becomes 128.
std::vector<unsigned char> Imagen::bgr(int bytesPerPixel) const {
  std::vector<unsigned char> out;
  out.reserve(px_.size() * bytesPerPixel);
  auto byte = [](double v) {
    return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  for (const Color& p : px_) {
    out.push_back(byte(p.b));
    out.push_back(byte(p.g));
    out.push_back(byte(p.r));
    if (bytesPerPixel == 4) out.push_back(byte(p.a));
  }
  return out;
}

double ruidoHash(int x, int y, uint32_t semilla) {
  // Unsigned arithmetic wraps, so any x, y and seed hash without overflow concerns, and equal
  // inputs always give equal values.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               semilla * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Keeps the low 24 bits and divides by 2^24, so the result lies in [0, 1).
  return (h & 0xffffff) / static_cast<double>(0x1000000);
}

double ruidoSuave(double x, double y, uint32_t semilla) {
  // floor is used rather than truncation so that negative coordinates pick the lattice cell below
  // them.
  const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  const double fx = x - xi, fy = y - yi;
  // The smoothstep 3f² − 2f³ has zero slope at the cell corners, which hides the lattice; f = 0.5
  // gives 0.5.
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double a = ruidoHash(xi, yi, semilla), b = ruidoHash(xi + 1, yi, semilla);
  const double c = ruidoHash(xi, yi + 1, semilla), d = ruidoHash(xi + 1, yi + 1, semilla);
  // Bilinear blend of the four corner hashes using the smoothed weights, so the result stays in
  // [0, 1).
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

double ruidoFractal(double x, double y, uint32_t semilla, int octavas) {
  double suma = 0, peso = 0.5, total = 0;
  for (int o = 0; o < octavas; ++o) {
    // Each octave offsets the seed by 101·o, so the octaves draw on different lattice values while
    // each doubles the frequency at half the weight.
    suma += peso * ruidoSuave(x, y, semilla + static_cast<uint32_t>(o) * 101u);
    total += peso;
    x *= 2;
    y *= 2;
    peso *= 0.5;
  }
  // Dividing by the sum of the weights keeps the result in 0..1; for four octaves that sum is
  // 0.9375.
  return suma / total;
}
