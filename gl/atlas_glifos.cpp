// Packing glyph bitmaps into one alpha texture and drawing text with it.
#include "gl/atlas_glifos.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kAnchoAtlas = 512;

} // namespace

void AtlasGlifos::anadir(int ancho, int alto, float xorig, float yorig, float avance,
                         const std::vector<GLubyte>& bits) {
  Glifo g;
  g.ancho = std::max(0, ancho);
  g.alto = std::max(0, alto);
  g.xorig = xorig;
  g.yorig = yorig;
  g.avance = avance;
  glifos_.push_back(g);
  pendientes_.push_back(g.ancho > 0 && g.alto > 0 ? bits : std::vector<GLubyte>{});
}

void AtlasGlifos::subir() {
  // Shelves of glyphs, left to right, a new shelf when a glyph does not fit across.
  int ancho = kAnchoAtlas;
  for (const Glifo& g : glifos_)
    ancho = std::max(ancho, g.ancho);
  int x = 0, y = 0, altoFila = 0;
  for (Glifo& g : glifos_) {
    if (g.ancho == 0 || g.alto == 0) continue;
    if (x + g.ancho > ancho) {
      x = 0;
      y += altoFila;
      altoFila = 0;
    }
    g.x = x;
    g.y = y;
    x += g.ancho;
    altoFila = std::max(altoFila, g.alto);
  }
  // One row more below the glyphs, its first texel opaque.
  const int alto = y + altoFila + 1;

  std::vector<GLubyte> alfa(static_cast<size_t>(ancho) * alto, 0);
  alfa[static_cast<size_t>(alto - 1) * ancho] = 255;
  for (size_t i = 0; i < glifos_.size(); ++i) {
    const Glifo& g = glifos_[i];
    const std::vector<GLubyte>& bits = pendientes_[i];
    const int bytesFila = (g.ancho + 7) / 8;
    if (bits.size() < static_cast<size_t>(bytesFila) * g.alto) continue;
    for (int fila = 0; fila < g.alto; ++fila)
      for (int c = 0; c < g.ancho; ++c)
        if (bits[static_cast<size_t>(fila * bytesFila + c / 8)] & (0x80 >> (c % 8)))
          alfa[static_cast<size_t>(g.y + fila) * ancho + g.x + c] = 255;
  }
  pendientes_.clear();
  pendientes_.shrink_to_fit();

  // A failed upload must be told from errors left by earlier calls.
  while (glGetError() != GL_NO_ERROR) {
  }
  glPushAttrib(GL_TEXTURE_BIT);
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glGenTextures(1, &textura_);
  glBindTexture(GL_TEXTURE_2D, textura_);
  // Nearest texels on a quad laid on whole pixels: every pixel takes exactly one bit.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA8, ancho, alto, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
               alfa.data());
  glPopClientAttrib();
  glPopAttrib();
  if (glGetError() != GL_NO_ERROR) liberar(); // the labels keep their lists
  anchoTextura_ = ancho;
  altoTextura_ = alto;
  sOpaco_ = 0.5f / static_cast<float>(ancho);
  tOpaco_ = (static_cast<float>(alto) - 0.5f) / static_cast<float>(alto);
}

void AtlasGlifos::liberar() {
  if (textura_ != 0) glDeleteTextures(1, &textura_);
  textura_ = 0;
}

namespace {

// Whether a textured quad's fragments would be the bitmap's in the present state: a bitmap
// is coloured by the raster colour alone and ignores texturing only when it is off.
bool estadoComoBitmap(const GLfloat color[4]) {
  GLint modo = 0, lista = 0, valida = 0;
  glGetIntegerv(GL_RENDER_MODE, &modo);
  glGetIntegerv(GL_LIST_INDEX, &lista);
  glGetIntegerv(GL_CURRENT_RASTER_POSITION_VALID, &valida);
  if (modo != GL_RENDER || lista != 0 || !valida || color[3] <= 0) return false;
  for (GLenum e :
       {GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP, GL_FOG, GL_ALPHA_TEST})
    if (glIsEnabled(e)) return false;
  return true;
}

} // namespace

bool AtlasGlifos::dibujar(const std::vector<GLuint>& indices) const {
  if (textura_ == 0) return false;
  GLfloat color[4], pos[4];
  glGetFloatv(GL_CURRENT_RASTER_COLOR, color);
  if (!estadoComoBitmap(color)) return false;
  glGetFloatv(GL_CURRENT_RASTER_POSITION, pos);
  GLint vista[4];
  glGetIntegerv(GL_VIEWPORT, vista);

  glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT |
               GL_POLYGON_BIT | GL_TRANSFORM_BIT | GL_VIEWPORT_BIT);
  // A bitmap's fragments take the raster position's depth, which the driver turns back into
  // [-1, 1] and through the whole depth range: the quad's vertices do the same.
  glDepthRange(0, 1);
  const float z = -(pos[2] * 2.0f - 1.0f);
  glDisable(GL_LIGHTING);
  glDisable(GL_COLOR_MATERIAL);
  estadoDeQuads();

  // Window coordinates: a vertex at (x, y) lands on window pixel corner (x, y).
  glMatrixMode(GL_TEXTURE);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(vista[0], vista[0] + vista[2], vista[1], vista[1] + vista[3], -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();

  std::vector<Quad> lista;
  quads(indices, pos[0], pos[1], lista);
  glColor4fv(color);
  glBegin(GL_QUADS);
  for (const Quad& q : lista) {
    glTexCoord2f(q.s0, q.t0);
    glVertex3f(q.x0, q.y0, z);
    glTexCoord2f(q.s1, q.t0);
    glVertex3f(q.x1, q.y0, z);
    glTexCoord2f(q.s1, q.t1);
    glVertex3f(q.x1, q.y1, z);
    glTexCoord2f(q.s0, q.t1);
    glVertex3f(q.x0, q.y1, z);
  }
  glEnd();

  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_TEXTURE);
  glPopMatrix();
  glPopAttrib();

  // The raster position moves on as the bitmaps would have moved it, glyph by glyph.
  for (GLuint i : indices)
    if (i < glifos_.size()) glBitmap(0, 0, 0, 0, glifos_[i].avance, 0, nullptr);
  return true;
}

void AtlasGlifos::quads(const std::vector<GLuint>& indices, float x, float y,
                        std::vector<Quad>& salida) const {
  if (anchoTextura_ == 0 || altoTextura_ == 0) return;
  // glBitmap puts a bitmap's corner on the whole pixel below the raster position less its
  // origin (with a small allowance), then moves the position on by the glyph's advance.
  const float u = 1.0f / static_cast<float>(anchoTextura_);
  const float v = 1.0f / static_cast<float>(altoTextura_);
  for (GLuint i : indices) {
    if (i >= glifos_.size()) continue;
    const Glifo& g = glifos_[i];
    if (g.ancho > 0 && g.alto > 0) {
      Quad q;
      q.x0 = std::floor(x + 0.0001f - g.xorig);
      q.y0 = std::floor(y + 0.0001f - g.yorig);
      q.x1 = q.x0 + static_cast<float>(g.ancho);
      q.y1 = q.y0 + static_cast<float>(g.alto);
      q.s0 = static_cast<float>(g.x) * u;
      q.s1 = static_cast<float>(g.x + g.ancho) * u;
      q.t0 = static_cast<float>(g.y) * v;
      q.t1 = static_cast<float>(g.y + g.alto) * v;
      salida.push_back(q);
    }
    x += g.avance;
  }
}

void AtlasGlifos::estadoDeQuads() const {
  glDisable(GL_CULL_FACE);
  glDisable(GL_POLYGON_STIPPLE);
  glDisable(GL_POLYGON_SMOOTH);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, textura_);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  // The alpha texture keeps the colour and drops the pixels a bitmap leaves alone.
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0);
}
