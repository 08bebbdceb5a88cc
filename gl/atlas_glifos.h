// The glyphs of a 2-D font gathered into one texture, drawn as textured quads exactly where
// glBitmap would draw them: Mesa's software rasteriser uploads a texture and waits for the
// frame drawn so far at every glBitmap, which made the labels most of a view's repaint.
#pragma once

#include <GL/gl.h>

#include <vector>

class AtlasGlifos {
public:
  // One glyph as glBitmap takes it: `bits` rows bottom to top, most significant bit first,
  // each row padded to a byte.
  void anadir(int ancho, int alto, float xorig, float yorig, float avance,
              const std::vector<GLubyte>& bits);
  // Uploads the glyphs added into one texture of the current context.
  void subir();
  // Deletes the texture (in the current context).
  void liberar();

  // Draws glyphs `indices` (in the order anadir took them) from the current raster position
  // and moves it on, as glCallLists of their glBitmap lists would. False, having drawn
  // nothing, when the state would make a quad's fragments differ from a bitmap's
  // (texturing, fog, alpha test, select mode, a list being compiled): the caller then calls
  // the lists.
  bool dibujar(const std::vector<GLuint>& indices) const;

  // A glyph's quad: its corners in window pixels and in the texture.
  struct Quad {
    float x0, y0, x1, y1, s0, t0, s1, t1;
  };
  // Appends the quads of glyphs `indices` drawn from raster position (x, y), where glBitmap
  // would put them (a glyph with no pixels takes none).
  void quads(const std::vector<GLuint>& indices, float x, float y, std::vector<Quad>& salida) const;
  // The state in which a quad textured from the atlas sets a glyph's pixels in the current
  // colour and no other: filled, not culled, the texture bound and modulating, the glyph's
  // empty texels dropped. The caller saves the state it had (enable, texture, colour buffer
  // and polygon bits).
  void estadoDeQuads() const;
  // The texture, 0 before subir() or when it failed.
  GLuint textura() const { return textura_; }
  // Texture coordinates of the centre of a texel that is wholly opaque: a line drawn with
  // them through the texture keeps its own colour.
  float sOpaco() const { return sOpaco_; }
  float tOpaco() const { return tOpaco_; }

private:
  struct Glifo {
    int ancho = 0, alto = 0;
    float xorig = 0, yorig = 0, avance = 0;
    int x = 0, y = 0; // its corner in the texture
  };
  std::vector<Glifo> glifos_;
  std::vector<std::vector<GLubyte>> pendientes_; // the bitmaps until subir()
  GLuint textura_ = 0;
  int anchoTextura_ = 0, altoTextura_ = 0;
  float sOpaco_ = 0, tOpaco_ = 0;
};
