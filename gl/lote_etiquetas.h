// Labels and the lines that go with them drawn in one run of the driver: the software
// rasteriser sets up a draw of its own at every change of state, and a label drawn from the
// glyph texture between two plain lines changed it twice, which made the sizes over a large
// design most of the front view's repaint.
#pragma once

#include <GL/gl.h>

#include <string>
#include <vector>

#include "gl/atlas_glifos.h"
#include "gl/recorte.h"

class Fuente2D;

class LoteEtiquetas {
public:
  // Takes the present state for the batch when it can: a font with its glyph texture, depth
  // test, line smoothing, texturing, fog and alpha test off, no list being compiled, render
  // mode, and matrices that keep straight lines parallel (the front and doors views' own).
  // Otherwise every call draws as it would without the batch.
  explicit LoteEtiquetas(const Fuente2D* fuente);
  ~LoteEtiquetas();
  LoteEtiquetas(const LoteEtiquetas&) = delete;
  LoteEtiquetas& operator=(const LoteEtiquetas&) = delete;

  bool enLote() const { return enLote_; }

  // Lines and labels wholly outside `region` are left out (in the batch only: outside it
  // every call draws). A label left out leaves the raster position where it was.
  void limitarA(const RectanguloVista& region) { region_ = region; }

  // The colour of what follows, opaque.
  void color(float r, float g, float b);
  // A line between two points of the current model space.
  void linea(double x0, double y0, double x1, double y1, double z);
  // A label whose raster position is (x, y, z): the same pixels as glRasterPos3d and
  // dibujarTexto2D. The raster position is left where the label starts.
  void texto(double x, double y, double z, const std::string& t);

private:
  // Window pixels (x, y) back to model space at model depth z.
  void aModelo(double x, double y, double z, double& mx, double& my) const;

  const Fuente2D* fuente_;
  bool enLote_ = false;
  double m_[16] = {}; // projection . modelview, column-major as OpenGL keeps it
  int vista_[4] = {};
  std::vector<AtlasGlifos::Quad> quads_;
  RectanguloVista region_{-1e300, -1e300, 1e300, 1e300};
};
