// Plan geometry on integer points; angles and normals in single precision, as drawn.
#include "base/geometria.h"

#include <cmath>

namespace {
const float kPi = 3.14159265358979f;
}

// Returns degrees in [0, 360), turning the opposite way to atan2: r is mapped to 360 - r° when
// positive and to -r° otherwise. For example, a=(0,0) and b=(0,10) give r = π/2 and so 270, while
// b=(0,-10) gives 90. The arithmetic is single precision, as the views draw it.
double angulo(const MPunto& a, const MPunto& b) {
  const float dx = static_cast<float>(b.x - a.x);
  const float dy = static_cast<float>(b.y - a.y);
  // Coincident points and walls along -x both give 180. Without this step, a zero-length wall
  // would give atan2(0, 0) = 0.
  if (dx <= 0 && dy == 0) return 180.0;
  const float r = std::atan2(dy, dx);
  if (r > 0 && r <= kPi) return 360.0 - r * 180.0 / kPi;
  return -r * 180.0 / kPi;
}

// The unit perpendicular is stored in x and z, so plan y becomes z. For example, a=(0,0) and
// b=(10,0) give (0, 0, -1). A zero-length wall gives the all-zero Punto.
Punto normalDe(const MPunto& a, const MPunto& b) {
  const float dx = static_cast<float>(b.x - a.x);
  const float dy = static_cast<float>(b.y - a.y);
  const float len = std::sqrt(dy * dy + dx * dx);
  if (len == 0) return Punto();
  return Punto(dy / len, 0, -dx / len);
}

double distancia(const MPunto& a, const MPunto& b) {
  // The differences and squares are widened to long long so large plan coordinates do not overflow
  // int.
  const long long dx = static_cast<long long>(b.x) - a.x;
  const long long dy = static_cast<long long>(b.y) - a.y;
  return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

MPunto separacion(const MPunto& a, const MPunto& b) {
  const double dx = static_cast<double>(b.x) - a.x;
  const double dy = static_cast<double>(b.y) - a.y;
  // sqrt(d*d) is |d|, so the result holds the absolute gap on each axis. For example, (5,2) and
  // (1,9) give (4,7). The other MPunto fields keep their defaults.
  return MPunto(trunca(std::sqrt(dx * dx)), trunca(std::sqrt(dy * dy)));
}

// Compares the two halves of the cross product (b-a)×(p-a). For a=(0,0), b=(10,0) and p=(5,3): lhs
// = 0 and rhs = 30, so the result is true. A point on the line also gives true.
bool aLaIzquierda(const MPunto& p, const MPunto& a, const MPunto& b) {
  const long long lhs = static_cast<long long>(p.x - a.x) * (b.y - a.y);
  const long long rhs = static_cast<long long>(b.x - a.x) * (p.y - a.y);
  return lhs <= rhs;
}

namespace {

// The shared line intersection; `round` turns the result into plan integers.
template <typename Round>
MPunto intersect(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                 double dy, Round round) {
  const double ux = bx - ax, uy = by - ay;
  const double wx = dx - cx, wy = dy - cy;
  // den is the cross product of the two directions. It is zero only for parallel lines. The lines
  // are unbounded: t is not clamped to the segments.
  const double den = ux * wy - uy * wx;
  if (den != 0) {
    // For example, with a=(0,0), b=(10,0), c=(5,-5) and d=(5,5): den = 100 and t = 50/100 = 0.5,
    // so the point is (5,0).
    const double t = ((ay - cy) * wx - (ax - cx) * wy) / den;
    return MPunto(round(ax + t * ux), round(ay + t * uy));
  }
  // Parallel lines: if c is off line ab, a is returned. For example, ab on y=0 and cd on y=5 give
  // 0 ≠ 50, so the result is a. On collinear lines, c is returned.
  if (-(ax - cx) * uy != -(ay - cy) * ux) return MPunto(round(ax), round(ay));
  return MPunto(round(cx), round(cy));
}

} // namespace

MPunto interseccion(const MPunto& a, const MPunto& b, const MPunto& c, const MPunto& d) {
  return intersect(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, [](double v) { return trunca(v); });
}

MPunto interseccionReal(const PlanoD& a, const PlanoD& b, const PlanoD& c, const PlanoD& d) {
  return intersect(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y,
                   [](double v) { return trunca(std::ceil(v)); });
}

int orientacion(const MPunto& a, const MPunto& b, const MPunto& c) {
  // Computed in double so the products of int differences cannot overflow. Only the sign of
  // (b-a)×(c-a) is kept.
  const double v = (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                   (static_cast<double>(c.x) - a.x) * (static_cast<double>(b.y) - a.y);
  return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

bool seCortan(const MPunto& a, const MPunto& b, const MPunto& c, const MPunto& d) {
  // The segments are rejected only when both ends of one lie strictly on the same side of the
  // other. A zero orientation, meaning a touching or collinear end, counts as crossing.
  return !(orientacion(a, b, c) * orientacion(a, b, d) > 0 ||
           orientacion(c, d, a) * orientacion(c, d, b) > 0);
}

Vec3f cruz(const Vec3f& u, const Vec3f& v) {
  return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

float escalar(const Vec3f& u, const Vec3f& v) { return u.x * v.x + u.y * v.y + u.z * v.z; }

float modulo(const Vec3f& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
