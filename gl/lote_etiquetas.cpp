// Labels and lines in one batch: the lines go through an opaque texel of the glyph texture,
// so they and the textured labels share one state from the first to the last.
#include "gl/lote_etiquetas.h"

#include <algorithm>
#include <cmath>

#include "gl/fuente2d.h"
#include "gl/matriz_gl.h"

namespace {

// Whether a matrix maps every point with w = 1, as an orthographic camera does.
bool afin(const double* m) { return m[3] == 0 && m[7] == 0 && m[11] == 0 && m[15] == 1; }

bool estadoParaLote() {
  GLint modo = 0, lista = 0;
  glGetIntegerv(GL_RENDER_MODE, &modo);
  glGetIntegerv(GL_LIST_INDEX, &lista);
  if (modo != GL_RENDER || lista != 0) return false;
  for (GLenum e : {GL_DEPTH_TEST, GL_LINE_SMOOTH, GL_LINE_STIPPLE, GL_TEXTURE_1D, GL_TEXTURE_2D,
                   GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP, GL_FOG, GL_ALPHA_TEST, GL_LIGHTING})
    if (glIsEnabled(e)) return false;
  return true;
}

} // namespace

LoteEtiquetas::LoteEtiquetas(const Fuente2D* fuente) : fuente_(fuente) {
  if (!fuente_ || fuente_->atlas.textura() == 0 || !estadoParaLote()) return;
  matrizModeloAClip(m_);
  glGetIntegerv(GL_VIEWPORT, vista_);
  if (!afin(m_) || vista_[2] <= 0 || vista_[3] <= 0) return;
  // The label's window x and y must come back from model x and y alone.
  if (m_[0] * m_[5] - m_[4] * m_[1] == 0) return;

  enLote_ = true;
  glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_POLYGON_BIT);
  // The lines' texel is opaque: they keep their colour.
  fuente_->atlas.estadoDeQuads();
  glMatrixMode(GL_TEXTURE);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
}

LoteEtiquetas::~LoteEtiquetas() {
  if (!enLote_) return;
  glMatrixMode(GL_TEXTURE);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
}

void LoteEtiquetas::color(float r, float g, float b) { glColor3f(r, g, b); }

void LoteEtiquetas::linea(double x0, double y0, double x1, double y1, double z) {
  if (enLote_) {
    // Smoothing widens a line by about a pixel on each side.
    const double mx = 2.0 * 2 / vista_[2], my = 2.0 * 2 / vista_[3];
    const auto nx = [&](double x, double y) { return m_[0] * x + m_[4] * y + m_[8] * z + m_[12]; };
    const auto ny = [&](double x, double y) { return m_[1] * x + m_[5] * y + m_[9] * z + m_[13]; };
    const double ax = nx(x0, y0), bx = nx(x1, y1), ay = ny(x0, y0), by = ny(x1, y1);
    const RectanguloVista r{std::min(ax, bx) - mx, std::min(ay, by) - my, std::max(ax, bx) + mx,
                            std::max(ay, by) + my};
    if (!r.corta(region_)) return;
  }
  glBegin(GL_LINES);
  if (enLote_) glTexCoord2f(fuente_->atlas.sOpaco(), fuente_->atlas.tOpaco());
  glVertex3d(x0, y0, z);
  glVertex3d(x1, y1, z);
  glEnd();
}

void LoteEtiquetas::aModelo(double x, double y, double z, double& mx, double& my) const {
  // Window to normalised device coordinates, then the 2 x 2 system of the x and y rows.
  const double nx = (x - vista_[0]) / vista_[2] * 2 - 1;
  const double ny = (y - vista_[1]) / vista_[3] * 2 - 1;
  const double bx = nx - m_[8] * z - m_[12];
  const double by = ny - m_[9] * z - m_[13];
  const double det = m_[0] * m_[5] - m_[4] * m_[1];
  mx = (bx * m_[5] - m_[4] * by) / det;
  my = (m_[0] * by - bx * m_[1]) / det;
}

void LoteEtiquetas::texto(double x, double y, double z, const std::string& t) {
  if (enLote_ && !region_.contiene({-1, -1, 1, 1})) {
    // Where the label starts, by the batch's own matrices, and its width and height with
    // room to spare: a label well outside the region is left out before OpenGL places it.
    const double nx = m_[0] * x + m_[4] * y + m_[8] * z + m_[12];
    const double ny = m_[1] * x + m_[5] * y + m_[9] * z + m_[13];
    const double dx = 2.0 / vista_[2], dy = 2.0 / vista_[3];
    const double holgura = fuente_->ascent + fuente_->descent + 2;
    const double ancho = anchoTexto2D(fuente_, t);
    const RectanguloVista r{nx - holgura * dx, ny - holgura * dy, nx + (ancho + holgura) * dx,
                            ny + holgura * dy};
    if (!r.corta(region_)) return;
  }
  glRasterPos3d(x, y, z);
  if (!enLote_) {
    dibujarTexto2D(fuente_, t);
    return;
  }
  // An invalid raster position draws no bitmap.
  GLint valida = 0;
  glGetIntegerv(GL_CURRENT_RASTER_POSITION_VALID, &valida);
  if (!valida || t.empty()) return;
  GLfloat pos[4];
  glGetFloatv(GL_CURRENT_RASTER_POSITION, pos);
  quads_.clear();
  fuente_->atlas.quads(glifosTexto2D(*fuente_, t), pos[0], pos[1], quads_);
  if (quads_.empty()) return;
  RectanguloVista r{1e300, 1e300, -1e300, -1e300};
  for (const AtlasGlifos::Quad& q : quads_)
    r.unir({(q.x0 - vista_[0]) / vista_[2] * 2 - 1, (q.y0 - vista_[1]) / vista_[3] * 2 - 1,
            (q.x1 - vista_[0]) / vista_[2] * 2 - 1, (q.y1 - vista_[1]) / vista_[3] * 2 - 1});
  if (!r.corta(region_)) return;
  // The quads' corners fall on whole pixels; taken back to model space and through the
  // matrices again they land within far less than half a pixel of them, so every pixel
  // centre stays on the side of the edge it was on, and reads the texel it would.
  glBegin(GL_QUADS);
  const auto vertice = [&](float x, float y, float s, float t) {
    double mx, my;
    aModelo(x, y, z, mx, my);
    glTexCoord2f(s, t);
    glVertex3d(mx, my, z);
  };
  for (const AtlasGlifos::Quad& q : quads_) {
    vertice(q.x0, q.y0, q.s0, q.t0);
    vertice(q.x1, q.y0, q.s1, q.t0);
    vertice(q.x1, q.y1, q.s1, q.t1);
    vertice(q.x0, q.y1, q.s0, q.t1);
  }
  glEnd();
}
