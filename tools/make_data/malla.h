// Building accessory meshes in centimetres inside their nominal box and writing .int files.
#pragma once

#include <array>
#include <string>
#include <vector>

struct V3 {
  double x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b);
V3 operator-(V3 a, V3 b);
V3 operator*(V3 a, double k);
double dot(V3 a, V3 b);
V3 cross(V3 a, V3 b);
V3 normalizado(V3 a);

// A triangle mesh in a box of width W, height H and depth D (cm), corner at the origin,
// front towards +z. The views cull back faces with clockwise front faces, so every
// triangle is stored clockwise as seen from outside. Outlines are drawn by the views only
// from back-facing triangles, so visible edges are added as hairline slivers.
class Malla {
public:
  Malla(double w, double h, double d) : size_{w, h, d} {}
  double W() const { return size_.x; }
  double H() const { return size_.y; }
  double D() const { return size_.z; }

  // One triangle facing `fuera`.
  void tri(V3 a, V3 b, V3 c, V3 fuera);
  // A planar quad given in cyclic order, facing `fuera`.
  void quad(V3 a, V3 b, V3 c, V3 d, V3 fuera);
  // An axis-aligned box; with `contorno`, the edges of its front face get outline slivers.
  void caja(V3 lo, V3 hi, bool contorno = true);
  // A closed prism of `lados` sides between two points, radius r. `giro` turns the section
  // (degrees) so a corner, not a flat side, faces the viewer's silhouette.
  // With `tapas`, the rims of both ends get outline strokes (for rods seen end-on).
  void barra(V3 a, V3 b, double r, int lados = 6, double giro = 0, bool tapas = false);
  // A board between four corners (a planar quad) with thickness t towards -normal.
  void tabla(V3 a, V3 b, V3 c, V3 d, double t);
  // An outline stroke from a to b lying on a surface facing `normal`: two hairline triangles
  // of opposite sides, lifted a little off the surface.
  void trazo(V3 a, V3 b, V3 normal);
  void rectanguloFrontal(double x0, double y0, double x1, double y1, double z);

  // Vertices in the unit cube centred on the origin. Parts that stand a little outside the
  // design box (outline strokes, handles) are brought in by fitting the whole mesh to it.
  std::string texto() const;
  size_t triangulos() const { return tris_.size(); }
  // True when every vertex lies inside the box (the accessory is scaled to exactly that box).
  bool dentroDeLaCaja() const;

private:
  int vertice(V3 p);
  std::vector<V3> ajustados() const;
  V3 size_;
  std::vector<V3> verts_;
  std::vector<std::array<int, 3>> tris_;
};
