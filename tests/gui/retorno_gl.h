// What a drawing sends to the window, as OpenGL's feedback mode reports it: the glyphs of
// the labels and the corners of every line and polygon, in window pixels (origin at the
// bottom left), after clipping.
#pragma once

#include <GL/gl.h>

#include <QPointF>
#include <functional>
#include <vector>

struct RetornoGL {
  std::vector<QPointF> glifos;   // raster position of every glyph drawn
  std::vector<QPointF> esquinas; // every vertex of the lines and polygons drawn
};

// Runs `dibujar` in feedback mode (the context must be current) and reads what it drew.
inline RetornoGL retornoDe(const std::function<void()>& dibujar) {
  std::vector<GLfloat> buffer(1 << 22);
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
  glRenderMode(GL_FEEDBACK);
  dibujar();
  const GLint n = glRenderMode(GL_RENDER);
  RetornoGL r;
  auto vertice = [&](GLint& i) {
    const QPointF p(buffer[i], buffer[i + 1]);
    i += 3;
    return p;
  };
  for (GLint i = 0; i < n;) {
    const auto token = static_cast<GLint>(buffer[i++]);
    switch (token) {
    case GL_BITMAP_TOKEN:
      r.glifos.push_back(vertice(i));
      break;
    case GL_POINT_TOKEN:
    case GL_DRAW_PIXEL_TOKEN:
    case GL_COPY_PIXEL_TOKEN:
      r.esquinas.push_back(vertice(i));
      break;
    case GL_LINE_TOKEN:
    case GL_LINE_RESET_TOKEN:
      r.esquinas.push_back(vertice(i));
      r.esquinas.push_back(vertice(i));
      break;
    case GL_POLYGON_TOKEN: {
      const auto lados = static_cast<GLint>(buffer[i++]);
      for (GLint k = 0; k < lados; ++k)
        r.esquinas.push_back(vertice(i));
      break;
    }
    case GL_PASS_THROUGH_TOKEN:
      ++i;
      break;
    default:
      return r; // not a token: the buffer was too small
    }
  }
  return r;
}
