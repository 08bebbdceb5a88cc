// Points, plan points and lines, and the plan geometry that wall and cajeado editing use.
#pragma once

#include <optional>

// A 3-D point or vector in centimetres (also sizes, rotations in degrees and normals),
// followed by the texture coordinates that only door boxes use.
struct Punto {
  double x = 0, y = 0, z = 0;
  double u = 0, v = 0;

  Punto() = default;
  Punto(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
  bool operator==(const Punto&) const = default;
};

// A point of the wall chain: integer plan coordinates plus the data of the wall that ends here.
struct MPunto {
  int x = 0;
  int y = 0;
  std::optional<Punto> normal;
  double angulo = 0;
  double longitud = 0;
  bool seleccionado = false;

  MPunto() = default;
  MPunto(int x_, int y_) : x(x_), y(y_) {}
  bool operator==(const MPunto&) const = default;
};

struct Linea {
  Punto inicio;
  Punto fin;
  bool operator==(const Linea&) const = default;
};

// A plan point with real coordinates (plan x, plan y).
struct PlanoD {
  double x = 0, y = 0;
};

// Three single-precision components: the vectors of the dimension arrows.
struct Vec3f {
  float x = 0, y = 0, z = 0;
};

double angulo(const MPunto& a, const MPunto& b);
Punto normalDe(const MPunto& a, const MPunto& b);
double distancia(const MPunto& a, const MPunto& b);
MPunto separacion(const MPunto& a, const MPunto& b);
bool aLaIzquierda(const MPunto& p, const MPunto& a, const MPunto& b);
MPunto interseccion(const MPunto& a, const MPunto& b, const MPunto& c, const MPunto& d);
MPunto interseccionReal(const PlanoD& a, const PlanoD& b, const PlanoD& c, const PlanoD& d);
int orientacion(const MPunto& a, const MPunto& b, const MPunto& c);
bool seCortan(const MPunto& a, const MPunto& b, const MPunto& c, const MPunto& d);

Vec3f cruz(const Vec3f& u, const Vec3f& v);
float escalar(const Vec3f& u, const Vec3f& v);
float modulo(const Vec3f& v);

// Real to integer, as everywhere in the program: towards zero.
inline int trunca(double v) { return static_cast<int>(v); }
