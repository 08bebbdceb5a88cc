// The .int model reader and the model's colours.
#include "wardrobe/instancia_obj.h"

#include <climits>
#include <cstdio>
#include <locale.h>

#include "base/pases.h"

namespace {

// Values keep what the last successful conversion gave: a number that fails to parse
// leaves the previous one in place, as formatted input does.
struct Lectura {
  int count = 0;
  float x = 0, y = 0, z = 0;
  int a = 0, b = 0, c = 0, d = 0;
};

// Model files write their decimals with "." whatever the user's language, and formatted
// input follows the process's locale, which the application object takes from the desktop:
// with a decimal comma "-0.49975" would read as -0. While it lives, this thread converts
// numbers in the "C" locale.
class NumerosEnC {
public:
  NumerosEnC() : c_(newlocale(LC_ALL_MASK, "C", locale_t(0))) {
    if (c_) antes_ = uselocale(c_);
  }
  ~NumerosEnC() {
    if (!c_) return;
    uselocale(antes_);
    freelocale(c_);
  }
  NumerosEnC(const NumerosEnC&) = delete;
  NumerosEnC& operator=(const NumerosEnC&) = delete;

private:
  locale_t c_;
  locale_t antes_ = locale_t(0);
};

} // namespace

bool InstanciaOBJ::load(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "r");
  if (!f) return false;
  leer(f);
  std::fclose(f);
  return true;
}

void InstanciaOBJ::leer(std::FILE* f) {
  const NumerosEnC enC;
  Lectura r;
  char lead = 0;
  // Vertices and faces are appended as they are read, never reserved from the counts, so
  // a huge count in a small file costs nothing: every line after the first of a block takes
  // at least its leading character, so a block never holds more entries than the file has
  // characters left, and it stops at the end of the file.
  auto addVertex = [&] { vertices.emplace_back(r.x, r.y, r.z); };
  auto addFace = [&] {
    // The file counts from 1; the smallest int has no predecessor, and any number that
    // names no vertex only makes a face that is not drawn.
    auto desdeCero = [](int n) { return n == INT_MIN ? -1 : n - 1; };
    Cara cara;
    cara.indices[0] = desdeCero(r.a);
    cara.indices[1] = desdeCero(r.b);
    cara.indices[2] = desdeCero(r.c);
    cara.indices[3] = desdeCero(r.d);
    faces.push_back(cara);
  };
  int ch;
  while ((ch = std::fgetc(f)) != EOF) {
    if (ch == 'g') {
      if (std::fgetc(f) == EOF) break;
      if (std::fscanf(f, "%d\n", &r.count) == EOF) break;
      if (vertexCount == 0)
        vertexCount = r.count;
      else
        faceCount = r.count;
    } else if (ch == 'v') {
      if (std::fscanf(f, "%f %f %f\n", &r.x, &r.y, &r.z) == EOF) break;
      addVertex();
      for (int i = 1; i < vertexCount; ++i) {
        if (std::fscanf(f, "%c %f %f %f\n", &lead, &r.x, &r.y, &r.z) == EOF) break;
        addVertex();
      }
    } else if (ch == 'f') {
      if (std::fscanf(f, "%d %d %d %d\n", &r.a, &r.b, &r.c, &r.d) == EOF) break;
      addFace();
      for (int i = 1; i < faceCount; ++i) {
        if (std::fscanf(f, "%c %d %d %d %d\n", &lead, &r.a, &r.b, &r.c, &r.d) == EOF) break;
        addFace();
      }
    }
  }
}

Punto InstanciaOBJ::colorDibujo(int mode, bool plain) const {
  if (mode == OutlinePass) return Punto(0, 0, 0);
  if (mode == SelectPass) return Punto(1, 0, 0);
  if (plain) return colour;
  return Punto(colour.x, colour.y - 0.08, colour.z - 0.16);
}

bool InstanciaOBJ::caraDibujable(const Cara& c) const {
  const long n = static_cast<long>(vertices.size());
  for (int i = 0; i < 3; ++i)
    if (c.indices[i] < 0 || c.indices[i] >= n) return false;
  return true;
}
