// Mesh building: boxes, prisms, boards and outline strokes; the .int text.
#include "malla.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 cross(V3 a, V3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// A zero vector is returned unchanged instead of being divided by its zero length.
V3 normalizado(V3 a) {
  const double n = std::sqrt(dot(a, a));
  return n > 0 ? a * (1 / n) : a;
}

namespace {
constexpr double kPi = 3.14159265358979323846;
// How far an outline stroke stands off its surface and how wide its hairline is, in cm.
constexpr double kLevantar = 0.12;
constexpr double kHilo = 0.02;
} // namespace

// Each call appends a new vertex and nothing is shared, so tri and trazo add three vertices per
// triangle.
int Malla::vertice(V3 p) {
  verts_.push_back(p);
  return static_cast<int>(verts_.size()) - 1;
}

void Malla::tri(V3 a, V3 b, V3 c, V3 fuera) {
  // Counter-clockwise seen from outside has its right-hand normal pointing out: swap it.
  if (dot(cross(b - a, c - a), fuera) > 0) std::swap(b, c);
  tris_.push_back({vertice(a), vertice(b), vertice(c)});
}

// Splitting along a–c needs the corners in cyclic order; a crossed order gives two overlapping
// triangles.
void Malla::quad(V3 a, V3 b, V3 c, V3 d, V3 fuera) {
  tri(a, b, c, fuera);
  tri(a, c, d, fuera);
}

void Malla::caja(V3 lo, V3 hi, bool contorno) {
  // p[0..3] form the face at lo.z and p[4..7] the face at hi.z. Each quad below passes its face's
  // axis normal as the outward direction.
  const V3 p[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                   {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
  quad(p[4], p[5], p[6], p[7], {0, 0, 1});
  quad(p[0], p[1], p[2], p[3], {0, 0, -1});
  quad(p[0], p[4], p[7], p[3], {-1, 0, 0});
  quad(p[1], p[5], p[6], p[2], {1, 0, 0});
  quad(p[3], p[2], p[6], p[7], {0, 1, 0});
  quad(p[0], p[1], p[5], p[4], {0, -1, 0});
  if (contorno) rectanguloFrontal(lo.x, lo.y, hi.x, hi.y, hi.z);
}

void Malla::barra(V3 a, V3 b, double r, int lados, double giro, bool tapas) {
  const V3 eje = normalizado(b - a);
  V3 arriba{0, 1, 0};
  // When the axis is nearly vertical, crossing it with y would give almost nothing, so z serves as
  // the helper instead.
  if (std::fabs(dot(eje, arriba)) > 0.99) arriba = {0, 0, 1};
  const V3 u = normalizado(cross(arriba, eje));
  // u and v are unit vectors perpendicular to the axis and to each other, and they span the
  // cross-section.
  const V3 v = cross(eje, u);
  std::vector<V3> sa, sb;
  for (int i = 0; i < lados; ++i) {
    // giro is in degrees. With giro = 90, corner 0 lies along v rather than u.
    const double t = (giro + 360.0 * i / lados) * kPi / 180;
    const V3 off = u * (r * std::cos(t)) + v * (r * std::sin(t));
    sa.push_back(a + off);
    sb.push_back(b + off);
  }
  for (int i = 0; i < lados; ++i) {
    const int j = (i + 1) % lados;
    // The midpoint of side i minus the centre a points radially out, which fixes that side's
    // winding.
    const V3 mid = (sa[i] + sa[j]) * 0.5 - a;
    quad(sa[i], sa[j], sb[j], sb[i], mid);
  }
  // Each end is capped by a fan from corner 0 with lados − 2 triangles, facing −axis at a and
  // +axis at b.
  for (int i = 1; i + 1 < lados; ++i) {
    tri(sa[0], sa[i], sa[i + 1], eje * -1);
    tri(sb[0], sb[i], sb[i + 1], eje);
  }
  if (tapas)
    for (int i = 0; i < lados; ++i) {
      const int j = (i + 1) % lados;
      trazo(sa[i], sa[j], eje * -1);
      trazo(sb[i], sb[j], eje);
    }
}

void Malla::tabla(V3 a, V3 b, V3 c, V3 d, double t) {
  const V3 n = normalizado(cross(b - a, c - a));
  // The back face is a copy of the front shifted by t against the normal derived from a, b, c.
  const V3 o = n * -t;
  quad(a, b, c, d, n);
  quad(a + o, b + o, c + o, d + o, n * -1);
  const V3 q[4] = {a, b, c, d};
  const V3 centro = (a + c) * 0.5;
  for (int i = 0; i < 4; ++i) {
    const V3 p0 = q[i], p1 = q[(i + 1) % 4];
    // Each edge quad faces away from the board's centre, which is taken as the midpoint of a and
    // c.
    quad(p0, p1, p1 + o, p0 + o, (p0 + p1) * 0.5 - centro);
  }
}

void Malla::trazo(V3 a, V3 b, V3 normal) {
  const V3 n = normalizado(normal);
  const V3 lift = n * kLevantar;
  // The sliver's width lies in the surface, perpendicular to the stroke, so it is a thin triangle
  // from a that widens to kHilo at b.
  const V3 ancho = normalizado(cross(b - a, n)) * kHilo;
  const V3 p = a + lift, q = b + lift, r = b + lift + ancho;
  // Both sides: whichever faces away from the viewer is the one the outline pass draws.
  tris_.push_back({vertice(p), vertice(q), vertice(r)});
  // The same three points with reversed winding. Because vertice makes fresh copies, this adds
  // three more vertices.
  tris_.push_back({vertice(p), vertice(r), vertice(q)});
}

void Malla::rectanguloFrontal(double x0, double y0, double x1, double y1, double z) {
  const V3 n{0, 0, 1};
  trazo({x0, y0, z}, {x1, y0, z}, n);
  trazo({x1, y0, z}, {x1, y1, z}, n);
  trazo({x1, y1, z}, {x0, y1, z}, n);
  trazo({x0, y1, z}, {x0, y0, z}, n);
}

std::string Malla::texto() const {
  std::string out;
  char line[160];
  auto unit = [](double v, double size) {
    // Maps 0..size onto −0.5..0.5.
    const double u = v / size - 0.5;
    return std::fabs(u) < 5e-6 ? 0.0 : u; // no "-0.00000"
  };
  // The header gives the vertex count and then the triangle count, each on a line starting with g.
  std::snprintf(line, sizeof line, "g %zu\ng %zu\n", verts_.size(), tris_.size());
  out += line;
  for (const V3& p : ajustados()) {
    std::snprintf(line, sizeof line, "v %.5f %.5f %.5f\n", unit(p.x, size_.x), unit(p.y, size_.y),
                  unit(p.z, size_.z));
    out += line;
  }
  for (const auto& t : tris_) {
    // Only the first three indices are drawn; the fourth repeats the third.
    std::snprintf(line, sizeof line, "f %d %d %d %d\n", t[0] + 1, t[1] + 1, t[2] + 1, t[2] + 1);
    out += line;
  }
  return out;
}

std::vector<V3> Malla::ajustados() const {
  // The box starts as the design box and only grows. A mesh inside the box maps unchanged;
  // anything outside squeezes the whole mesh in. With W = 80 and a vertex at x = 82, a point at 41
  // maps to 41/82·80 = 40.
  V3 lo{0, 0, 0}, hi = size_;
  for (const V3& p : verts_) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  std::vector<V3> out;
  out.reserve(verts_.size());
  for (const V3& p : verts_)
    out.push_back({(p.x - lo.x) / (hi.x - lo.x) * size_.x, (p.y - lo.y) / (hi.y - lo.y) * size_.y,
                   (p.z - lo.z) / (hi.z - lo.z) * size_.z});
  return out;
}

bool Malla::dentroDeLaCaja() const {
  // Compares the fitted vertices with a 1e-9 tolerance for rounding.
  for (const V3& p : ajustados())
    if (p.x < -1e-9 || p.y < -1e-9 || p.z < -1e-9 || p.x > size_.x + 1e-9 || p.y > size_.y + 1e-9 ||
        p.z > size_.z + 1e-9)
      return false;
  return true;
}
