// Door finishes (schematic and realistic), colour swatches (schematic and coloured) and
// the overlay frame, all drawn procedurally with fixed seeds.
#include "texturas_gen.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLado = 256;      // door finishes and overlay
constexpr int kLadoColor = 128; // colour swatches
constexpr double kPi = 3.14159265358979323846;

// The fractional part lies in [0, 1) for negative values too: fract(−0.25) = 0.75.
double fract(double v) { return v - std::floor(v); }

// ---- schematic finishes: light grounds with line symbols ----

const Color kTinta{0.18, 0.16, 0.14, 1};

Imagen simboloMadera() {
  Imagen img(kLado, kLado, {0.95, 0.88, 0.74, 1});
  const Color veta{0.50, 0.32, 0.14, 1};
  for (int k = 0; k < 9; ++k) {
    // Grain lines are 29 px apart, from 14 to 246, and their amplitude cycles through 4, 6 and 8
    // with k.
    const double base = 14 + k * 29, fase = k * 1.7, amp = 4 + (k % 3) * 2;
    double px = base + amp * std::sin(fase), py = 0;
    // Each grain is a polyline in 4 px steps that joins the previous point to the next one.
    for (int y = 4; y <= kLado; y += 4) {
      const double x = base + amp * std::sin(y * 0.035 + fase) + 3 * std::sin(y * 0.11 + k);
      // Odd-numbered lines are thinner (1.6) than even-numbered ones (2.4).
      img.linea(px, py, x, y, k % 2 ? 1.6 : 2.4, veta);
      px = x;
      py = y;
    }
  }
  // A knot.
  for (int r = 0; r < 3; ++r) {
    // Three concentric ellipses around (128, 150), each taller than wide, with radii growing from
    // 6×12 to 16×28.
    const double rx = 6 + r * 5, ry = 12 + r * 8;
    double px = 128 + rx, py = 150;
    // 36 steps of 10 degrees. i starts at 1 because the initial point is already the one at angle
    // 0.
    for (int i = 1; i <= 36; ++i) {
      const double t = i * 2 * kPi / 36;
      const double x = 128 + rx * std::cos(t), y = 150 + ry * std::sin(t);
      img.linea(px, py, x, y, 1.6, veta);
      px = x;
      py = y;
    }
  }
  return img;
}

Imagen simboloPersiana() {
  Imagen img(kLado, kLado, {0.95, 0.88, 0.74, 1});
  const Color oscuro{0.42, 0.26, 0.12, 1};
  img.rect(0, 0, 16, kLado, {0.85, 0.74, 0.56, 1});
  img.rect(kLado - 16, 0, kLado, kLado, {0.85, 0.74, 0.56, 1});
  img.linea(16, 0, 16, kLado, 2, oscuro);
  img.linea(kLado - 16, 0, kLado - 16, kLado, 2, oscuro);
  for (int y = 8; y < kLado; y += 20) {
    img.rect(16, y + 10, kLado - 16, y + 18, {0.80, 0.66, 0.45, 1});
    img.linea(16, y, kLado - 16, y, 2.5, oscuro);
    img.linea(16, y + 10, kLado - 16, y + 10, 1, oscuro);
  }
  return img;
}

Imagen simboloTraslucido() {
  Imagen img(kLado, kLado, {0.90, 0.93, 0.96, 1});
  for (int y = 0; y < kLado; ++y)
    for (int x = 0; x < kLado; ++x) {
      const double h = ruidoHash(x, y, 11);
      // About 16% of pixels are stippled. Hashes below 0.06 paint fully and those from 0.06 to
      // 0.16 at 0.55 coverage; seed 11 fixes the pattern.
      if (h < 0.16) img.pintar(x, y, {0.42, 0.48, 0.55, 1}, h < 0.06 ? 1 : 0.55);
    }
  return img;
}

Imagen simboloTraslucidoDiseno() {
  Imagen img(kLado, kLado, {0.92, 0.94, 0.97, 1});
  const Color linea{0.35, 0.45, 0.62, 1};
  // A printed pattern: a lattice of diamonds with a flower dot in each.
  for (int i = -8; i <= 8; ++i) {
    // Offsets from −256 to +256 let diagonals that start off the canvas still cross it, so the
    // whole square is latticed.
    img.linea(i * 32, 0, i * 32 + kLado, kLado, 1.4, linea);
    img.linea(i * 32 + kLado, 0, i * 32, kLado, 1.4, linea);
  }
  // Dots sit at the lattice crossings and at the cell centres between them.
  for (int y = 0; y <= kLado; y += 32)
    for (int x = 16; x <= kLado; x += 32) {
      img.circulo(x, y, 4.5, linea);
      img.circulo(x - 16, y + 16, 4.5, linea);
    }
  return img;
}

// The usual glass mark: groups of short parallel diagonal strokes.
void trazosVidrio(Imagen& img, const Color& c, double ancho, double largo) {
  // Group centres in pixels. In each group the middle stroke is full length and the outer two are
  // 70% of it.
  const double grupos[3][2] = {{50, 90}, {150, 64}, {160, 186}};
  for (const auto& g : grupos)
    for (int k = 0; k < 3; ++k) {
      const double l = largo * (k == 1 ? 1 : 0.7);
      // Strokes are 3.2 widths apart and run from lower left to upper right, since y falls as x
      // rises.
      const double cx = g[0] + k * ancho * 3.2, cy = g[1];
      img.linea(cx - l / 2, cy + l / 2, cx + l / 2, cy - l / 2, ancho, c);
    }
}

Imagen simboloTransparente() {
  Imagen img(kLado, kLado, {0.97, 0.99, 1.0, 1});
  trazosVidrio(img, {0.30, 0.50, 0.72, 1}, 3.2, 70);
  return img;
}

// Mirror: a grey ground with long white reflection strokes edged in dark.
Imagen simboloEspejo(const Color& fondo, const Color& borde) {
  Imagen img(kLado, kLado, fondo);
  for (int k = 0; k < 2; ++k) {
    const double off = k * 90;
    for (int j = 0; j < 2; ++j) {
      const double d = j * 14;
      img.linea(40 + off + d, 200, 120 + off + d, 60, 8 - j * 3, borde);
      // White drawn over the wider dark stroke leaves a dark edge: 8 px under 5 px leaves 1.5 px
      // on each side.
      img.linea(40 + off + d, 200, 120 + off + d, 60, 5 - j * 2, {1, 1, 1, 1});
    }
  }
  return img;
}

void biselSimbolo(Imagen& img, const Color& c) {
  // A 22 px bevel, light on the top and left and faintly dark on the bottom and right. It gets an
  // outer border, an inner border and mitre lines joining the corners.
  const double b = 22, L = kLado;
  img.rect(0, 0, L, b, {1, 1, 1, 1}, 0.45);
  img.rect(0, L - b, L, L, {0, 0, 0, 1}, 0.12);
  img.rect(0, b, b, L - b, {1, 1, 1, 1}, 0.3);
  img.rect(L - b, b, L, L - b, {0, 0, 0, 1}, 0.08);
  img.linea(1, 1, L - 1, 1, 2, c);
  img.linea(L - 1, 1, L - 1, L - 1, 2, c);
  img.linea(L - 1, L - 1, 1, L - 1, 2, c);
  img.linea(1, L - 1, 1, 1, 2, c);
  img.linea(b, b, L - b, b, 1.6, c);
  img.linea(L - b, b, L - b, L - b, 1.6, c);
  img.linea(L - b, L - b, b, L - b, 1.6, c);
  img.linea(b, L - b, b, b, 1.6, c);
  img.linea(0, 0, b, b, 1.6, c);
  img.linea(L, 0, L - b, b, 1.6, c);
  img.linea(L, L, L - b, L - b, 1.6, c);
  img.linea(0, L, b, L - b, 1.6, c);
}

Imagen simboloBiselado() {
  Imagen img = simboloEspejo({0.76, 0.79, 0.82, 1}, {0.35, 0.38, 0.42, 1});
  biselSimbolo(img, {0.25, 0.27, 0.30, 1});
  return img;
}

// ---- realistic finishes ----

Imagen texturaMadera() {
  Imagen img(kLado, kLado);
  const Color claro{0.80, 0.58, 0.34, 1}, oscuro{0.52, 0.31, 0.15, 1};
  for (int y = 0; y < kLado; ++y)
    for (int x = 0; x < kLado; ++x) {
      // The noise is four times coarser in y than in x, so it changes slowly along the grain.
      const double n = ruidoFractal(x / 64.0, y / 256.0, 3, 4);
      // Rings repeat every 21 px across x and are bent by the noise and by a slow sine in y.
      const double anillo = fract(x / 21.0 + n * 3.2 + 0.3 * std::sin(y / 40.0));
      // |2·anillo − 1|³ is 0 mid-ring and 1 at the ring edges, so dark bands stay narrow: anillo
      // 0.9 gives 0.512.
      double t = std::pow(std::fabs(anillo * 2 - 1), 3);
      // The weights 0.15 + 0.55 + 0.3 sum to 1. The last term adds fine streaks, and the clamp
      // bounds the blend.
      t = 0.15 + 0.55 * t + 0.3 * ruidoSuave(x / 1.5, y / 40.0, 7);
      img.at(x, y) = mezcla(claro, oscuro, std::clamp(t, 0.0, 1.0));
    }
  return img;
}

Imagen texturaPersiana() {
  Imagen img(kLado, kLado);
  const Color claro{0.82, 0.60, 0.36, 1}, oscuro{0.50, 0.30, 0.14, 1};
  const int paso = 16, marco = 14;
  for (int y = 0; y < kLado; ++y)
    for (int x = 0; x < kLado; ++x) {
      const double grano = ruidoFractal(x / 128.0, y / 6.0, 5, 3);
      Color base = mezcla(claro, oscuro, 0.25 + 0.5 * grano);
      // Stiles are 14 px columns at each edge with vertical grain; their innermost column is
      // darkened by half as a seam.
      if (x < marco || x >= kLado - marco) {
        const double g2 = ruidoFractal(x / 6.0, y / 128.0, 9, 3);
        base = mezcla(claro, oscuro, 0.3 + 0.5 * g2);
        const double borde = (x == marco - 1 || x == kLado - marco) ? 0.5 : 0;
        img.at(x, y) = mezcla(base, {0, 0, 0, 1}, borde);
        continue;
      }
      // Each slat is lit from above and falls into shadow towards its lower edge.
      const double s = (y % paso) / static_cast<double>(paso);
      // Light falls across each 16-row slat from 1.15 to 1.15 − 0.55·15/16 ≈ 0.63. Its first row
      // is then raised to 1.3 and its last row dropped to 0.35.
      double luz = 1.15 - 0.55 * s;
      if (y % paso == paso - 1) luz = 0.35;
      if (y % paso == 0) luz = 1.3;
      // Channels are capped at 1 because luz can exceed 1.
      img.at(x, y) = {std::min(1.0, base.r * luz), std::min(1.0, base.g * luz),
                      std::min(1.0, base.b * luz), 1};
    }
  return img;
}

Imagen texturaEsmerilado(double alfa) {
  Imagen img(kLado, kLado);
  for (int y = 0; y < kLado; ++y)
    for (int x = 0; x < kLado; ++x) {
      // Mixes per-pixel hash grain with 3 px smooth noise, so n lies in [0, 1).
      const double n = 0.6 * ruidoHash(x, y, 21) + 0.4 * ruidoSuave(x / 3.0, y / 3.0, 22);
      const double v = 0.84 + 0.1 * n;
      // Red is lowered and blue raised for a cool tint; v stays at or below 0.94, so v + 0.04
      // stays under 1.
      img.at(x, y) = {v - 0.02, v + 0.01, v + 0.04, alfa};
    }
  return img;
}

Imagen texturaTraslucidoDiseno() {
  Imagen img = texturaEsmerilado(0.85);
  // Clear polished ovals in the frosted sheet: darker and more see-through.
  for (int y = 0; y < kLado; ++y)
    for (int x = 0; x < kLado; ++x) {
      const int fila = y / 32;
      // Ovals sit on a 32 px grid with odd rows shifted 16 px; cx and cy run from −16 to 15 about
      // the cell centre.
      const double cx = (x + (fila % 2) * 16) % 32 - 16, cy = y % 32 - 16;
      // d < 1 inside an ellipse with an 11 px half-width and a 7 px half-height.
      const double d = std::hypot(cx / 11.0, cy / 7.0);
      if (d < 1) {
        // The blend is full in the inner three quarters of the oval and fades over the outer
        // quarter: d = 0.9 gives 0.4.
        const double t = std::clamp((1 - d) * 4, 0.0, 1.0);
        // Alpha is blended as well, so it drops toward 0.45.
        img.at(x, y) = mezcla(img.at(x, y), {0.62, 0.74, 0.80, 0.45}, t);
      }
    }
  return img;
}

Imagen texturaTransparente() {
  Imagen img(kLado, kLado, {0.80, 0.92, 0.95, 0.30});
  for (int y = 0; y < kLado; ++y)
    for (int x = 0; x < kLado; ++x) {
      // d runs from about 0 at the lower left to about 2 at the upper right, so the bands run
      // diagonally from upper left to lower right.
      const double d = (x + (kLado - y)) / static_cast<double>(kLado);
      const double brillo =
          std::exp(-std::pow((d - 0.7) * 9, 2)) + 0.6 * std::exp(-std::pow((d - 0.95) * 14, 2));
      // Brighter streaks are also more opaque. At d = 0.7 the weight is about 0.8, so alpha goes
      // from 0.3 to 0.62.
      img.at(x, y) = mezcla(img.at(x, y), {1, 1, 1, 0.7}, std::clamp(brillo, 0.0, 1.0) * 0.8);
    }
  return img;
}

Imagen texturaEspejo(const Color& tinte) {
  Imagen img(kLado, kLado);
  for (int y = 0; y < kLado; ++y)
    for (int x = 0; x < kLado; ++x) {
      // Base level falls from 0.84 at the top row to about 0.62 at the bottom.
      const double v = 0.62 + 0.22 * (1 - y / static_cast<double>(kLado));
      const double d = (x + (kLado - y)) / static_cast<double>(kLado);
      const double brillo = 0.7 * std::exp(-std::pow((d - 0.6) * 7, 2)) +
                            0.5 * std::exp(-std::pow((d - 0.85) * 16, 2));
      const double l = std::min(1.0, v + brillo * 0.4);
      // tinte scales the grey level per channel, so a pinkish tint gives the rose mirror.
      img.at(x, y) = {l * tinte.r, l * tinte.g, l * tinte.b, 1};
    }
  return img;
}

Imagen texturaBiselado() {
  Imagen img = texturaEspejo({0.95, 0.98, 1.0, 1});
  const int b = 18;
  for (int y = 0; y < kLado; ++y)
    for (int x = 0; x < kLado; ++x) {
      // m is the distance to the nearest edge; pixels 18 or more inside are left as plain mirror.
      const int dl = x, dr = kLado - 1 - x, dt = y, db = kLado - 1 - y;
      const int m = std::min({dl, dr, dt, db});
      if (m >= b) continue;
      // The bevel catches the light on its upper and left faces.
      double luz;
      // Ties at the corners go to top, then left, then right, then bottom, which yields diagonal
      // mitres.
      if (m == dt)
        luz = 0.30;
      else if (m == dl)
        luz = 0.18;
      else if (m == dr)
        luz = -0.15;
      else
        luz = -0.28;
      Color c = img.at(x, y);
      const double k = 1 + luz;
      c = {std::min(1.0, c.r * k), std::min(1.0, c.g * k), std::min(1.0, c.b * k), 1};
      // The outermost ring and the innermost bevel ring are pulled 35% toward dark grey to outline
      // the bevel.
      if (m == b - 1 || m == 0) c = mezcla(c, {0.2, 0.22, 0.25, 1}, 0.35);
      img.at(x, y) = c;
    }
  return img;
}

// ---- colours ----

struct ColorPuerta {
  const char* nombre;
  const char* sigla;
  Color color;
};

// Index order decides each colour's hatch in colorEsquematico and its 24 or 32 bit output in
// generarImagenes.
const ColorPuerta kColores[7] = {
    {"negro", "NE", {0.09, 0.09, 0.10, 1}},   {"burdeos", "BU", {0.42, 0.05, 0.13, 1}},
    {"rojo", "RO", {0.80, 0.10, 0.09, 1}},    {"manzano", "MA", {0.55, 0.74, 0.20, 1}},
    {"naranja", "NA", {0.96, 0.50, 0.10, 1}}, {"amarillo", "AM", {0.98, 0.85, 0.20, 1}},
    {"blanco", "BL", {0.97, 0.97, 0.95, 1}},
};

// Black and white swatch: a grey level and a hatch of its own, and the colour's initials.
Imagen colorEsquematico(int i) {
  const int L = kLadoColor;
  const Color tinta{0.1, 0.1, 0.1, 1};
  Imagen img(L, L, {1, 1, 1, 1});
  // Index 0 is solid, 1 cross-hatched every 6 px, 2 diagonal every 8 px, 3 vertical, 4 horizontal
  // and 5 staggered dots; 6 stays plain white.
  switch (i) {
  case 0:
    img.rect(0, 0, L, L, tinta);
    break;
  case 1:
    for (int k = -L; k < L; k += 6)
      img.linea(k, L, k + L, 0, 2.5, tinta);
    for (int k = -L; k < L; k += 6)
      img.linea(k, 0, k + L, L, 2.5, tinta);
    break;
  case 2:
    for (int k = -L; k < L; k += 8)
      img.linea(k, L, k + L, 0, 2.5, tinta);
    break;
  case 3:
    for (int k = 4; k < L; k += 8)
      img.linea(k, 0, k, L, 2.2, tinta);
    break;
  case 4:
    for (int k = 4; k < L; k += 8)
      img.linea(0, k, L, k, 2.2, tinta);
    break;
  case 5:
    for (int y = 4; y < L; y += 8)
      for (int x = 4 + (y / 8 % 2) * 4; x < L; x += 8)
        img.circulo(x, y, 1.6, tinta);
    break;
  default:
    break;
  }
  img.linea(1, 1, L - 1, 1, 2, tinta);
  img.linea(L - 1, 1, L - 1, L - 1, 2, tinta);
  img.linea(L - 1, L - 1, 1, L - 1, 2, tinta);
  img.linea(1, L - 1, 1, 1, 2, tinta);
  // The label is sized for two letters: 11 cells × 4 = 44 px by 28 px, which centres at (42, 50)
  // in 128 px.
  const int esc = 4, w = 11 * esc, h = 7 * esc;
  const int x0 = (L - w) / 2, y0 = (L - h) / 2;
  // The white box with a 6 px margin clears the hatch behind the letters before the frame and text
  // are drawn.
  img.rect(x0 - 6, y0 - 6, x0 + w + 6, y0 + h + 6, {1, 1, 1, 1});
  img.linea(x0 - 6, y0 - 6, x0 + w + 6, y0 - 6, 1.5, tinta);
  img.linea(x0 + w + 6, y0 - 6, x0 + w + 6, y0 + h + 6, 1.5, tinta);
  img.linea(x0 + w + 6, y0 + h + 6, x0 - 6, y0 + h + 6, 1.5, tinta);
  img.linea(x0 - 6, y0 + h + 6, x0 - 6, y0 - 6, 1.5, tinta);
  img.texto(x0, y0, kColores[i].sigla, esc, tinta);
  return img;
}

// Lacquered colour: lighter towards the upper left, with a faint texture.
Imagen colorReal(int i) {
  const int L = kLadoColor;
  const Color c = kColores[i].color;
  Imagen img(L, L);
  for (int y = 0; y < L; ++y)
    for (int x = 0; x < L; ++x) {
      // Gain falls from 1.08 at the top left to about 0.92 at the bottom right, plus ±0.015 of
      // noise seeded per colour.
      const double g =
          1.08 - 0.16 * (x + y) / (2.0 * L) + 0.03 * (ruidoSuave(x / 4.0, y / 4.0, 31 + i) - 0.5);
      // The +0.02 keeps black from being pure zero, and each channel is capped at 1.
      img.at(x, y) = {std::min(1.0, c.r * g + 0.02), std::min(1.0, c.g * g + 0.02),
                      std::min(1.0, c.b * g + 0.02), 1};
    }
  return img;
}

// ---- overlay ----

// A light frame at the edges of every view, transparent everywhere else.
Imagen fondo() {
  Imagen img(kLado, kLado, {1, 1, 1, 0});
  const Color marco{0.96, 0.97, 1.0, 1};
  for (int y = 0; y < kLado; ++y)
    for (int x = 0; x < kLado; ++x) {
      const int m = std::min({x, y, kLado - 1 - x, kLado - 1 - y});
      double a = 0;
      // The outer 2 px get 0.55 alpha, then a fade from 0.22 at m = 2 down to about 0.037 at m =
      // 7.
      if (m < 2)
        a = 0.55;
      else if (m < 8)
        a = 0.22 * (8 - m) / 6.0;
      // Corner marks.
      const bool esquina = (x < 24 || x >= kLado - 24) && (y < 24 || y >= kLado - 24);
      // In the 24 px corner squares, the band with m of 2 or 3 is raised to 0.6 alpha.
      if (esquina && m >= 2 && m < 4) a = 0.6;
      // Pixels with a = 0 keep the fully transparent background.
      if (a > 0) img.at(x, y) = {marco.r, marco.g, marco.b, a};
    }
  return img;
}

} // namespace

std::vector<ImagenGenerada> generarImagenes() {
  using C = CompresionTGA;
  // Paths are relative to the output folder; main turns entries under simbolos/, texturas/ and
  // colores/ half a turn before writing.
  std::vector<ImagenGenerada> out;
  const Color espejo{0.76, 0.79, 0.82, 1}, bordeEspejo{0.35, 0.38, 0.42, 1};
  const Color rosa{0.92, 0.74, 0.78, 1}, bordeRosa{0.55, 0.32, 0.38, 1};
  // 24-bit entries drop alpha; the 32-bit ones keep it.
  out.push_back({"simbolos/madera.tga", simboloMadera(), 24, C::RLE});
  out.push_back({"simbolos/maderaP.tga", simboloPersiana(), 24, C::RLE});
  out.push_back({"simbolos/traslucidoN.tga", simboloTraslucido(), 24, C::Ninguna});
  out.push_back({"simbolos/traslucido.tga", simboloTraslucidoDiseno(), 24, C::RLE});
  out.push_back({"simbolos/transparente.tga", simboloTransparente(), 24, C::RLE});
  out.push_back({"simbolos/espejo.tga", simboloEspejo(espejo, bordeEspejo), 24, C::RLE});
  out.push_back({"simbolos/espejoR.tga", simboloEspejo(rosa, bordeRosa), 24, C::RLE});
  out.push_back({"simbolos/biselado.tga", simboloBiselado(), 24, C::RLE});

  out.push_back({"texturas/madera.tga", texturaMadera(), 24, C::Ninguna});
  out.push_back({"texturas/maderaP.tga", texturaPersiana(), 24, C::Ninguna});
  out.push_back({"texturas/traslucidoN.tga", texturaEsmerilado(0.85), 32, C::Ninguna});
  out.push_back({"texturas/traslucido.tga", texturaTraslucidoDiseno(), 32, C::Ninguna});
  out.push_back({"texturas/transparente.tga", texturaTransparente(), 32, C::RLE});
  out.push_back({"texturas/espejo.tga", texturaEspejo({0.95, 0.98, 1.0, 1}), 24, C::Ninguna});
  out.push_back({"texturas/espejoR.tga", texturaEspejo({1.0, 0.80, 0.84, 1}), 24, C::Ninguna});
  out.push_back({"texturas/biselado.tga", texturaBiselado(), 32, C::RLE});

  for (int i = 0; i < 7; ++i) {
    const std::string n = kColores[i].nombre;
    out.push_back({"colores/" + n + "BN.tga", colorEsquematico(i), 24, C::RLE});
    // Odd indices (burdeos, manzano, amarillo) are written at 32 bits and even ones at 24.
    out.push_back({"colores/" + n + ".tga", colorReal(i), i % 2 ? 32 : 24, C::Ninguna});
  }
  // The overlay lives under instancias/, which vaEnPuertas does not match, so it is written
  // unrotated.
  out.push_back({"instancias/centralBarraL.int", fondo(), 32, C::RLEFilasSeguidas});
  return out;
}
