// 2-D bitmap fonts: glyphs rendered by Qt and compiled into glBitmap display lists.
#include "gl/fuente2d.h"

#include <GL/gl.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cmath>
#include <vector>

namespace {

// The fonts are sized in points like the rest of the desktop; glyphs are made for a
// 96-dpi screen so that a size 8 label has the same pixel height on every machine.
QFont fuenteEnPixeles(const QFont& font, double escala) {
  QFont f(font);
  if (f.pixelSize() <= 0) {
    const double puntos = f.pointSizeF() > 0 ? f.pointSizeF() : 8.0;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(puntos * 96.0 / 72.0 * escala))));
  } else {
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pixelSize() * escala))));
  }
  // Bitmaps have one bit per pixel: smoothing would only blur the threshold.
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

// One glyph as a glBitmap call: the pen starts on the baseline at the raster position.
void compilarGlifo(const QFont& f, const QFontMetrics& fm, char32_t codigo, AtlasGlifos& atlas) {
  if (QChar::category(codigo) == QChar::Other_Control) { // DEL and C1: an empty list
    atlas.anadir(0, 0, 0, 0, 0, {});
    return;
  }
  const QString texto = QString::fromUcs4(&codigo, 1);
  const int avance = fm.horizontalAdvance(texto);
  const int margen = fm.height() / 2 + 1; // room for glyphs that overhang their advance
  const int ancho = avance + 2 * margen;
  const int alto = fm.ascent() + fm.descent();
  if (ancho <= 0 || alto <= 0) {
    glBitmap(0, 0, 0, 0, static_cast<GLfloat>(avance), 0, nullptr);
    atlas.anadir(0, 0, 0, 0, static_cast<float>(avance), {});
    return;
  }

  QImage img(ancho, alto, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  {
    QPainter p(&img);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(margen, fm.ascent(), texto);
  }

  // glBitmap rows run bottom to top, most significant bit first, byte aligned.
  const int bytesFila = (ancho + 7) / 8;
  std::vector<GLubyte> bits(static_cast<size_t>(bytesFila) * alto, 0);
  for (int fila = 0; fila < alto; ++fila) {
    const QRgb* linea = reinterpret_cast<const QRgb*>(img.constScanLine(alto - 1 - fila));
    for (int x = 0; x < ancho; ++x)
      if (qAlpha(linea[x]) > 127)
        bits[fila * bytesFila + x / 8] |= static_cast<GLubyte>(0x80 >> (x % 8));
  }
  glBitmap(ancho, alto, static_cast<GLfloat>(margen), static_cast<GLfloat>(fm.descent()),
           static_cast<GLfloat>(avance), 0, bits.data());
  atlas.anadir(ancho, alto, static_cast<float>(margen), static_cast<float>(fm.descent()),
               static_cast<float>(avance), bits);
}

} // namespace

Fuente2D* crearFuente2D(const QFont& font, int first, int count, double escala) {
  if (count <= 0 || first < 0) return nullptr;
  const GLuint base = glGenLists(count);
  if (base == 0) return nullptr;

  const QFont f = fuenteEnPixeles(font, escala > 0 ? escala : 1.0);
  const QFontMetrics fm(f);

  // Bitmap data is unpacked while the list compiles: tight rows, no skips.
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
  auto* fuente = new Fuente2D;
  for (int i = 0; i < count; ++i) {
    glNewList(base + i, GL_COMPILE);
    compilarGlifo(f, fm, static_cast<char32_t>(first + i), fuente->atlas);
    glEndList();
  }
  glPopClientAttrib();
  fuente->atlas.subir();

  fuente->first = first;
  fuente->count = count;
  fuente->base = base;
  fuente->ascent = fm.ascent();
  fuente->descent = fm.descent();
  for (int i = 0; i < count; ++i) {
    const auto c = static_cast<char32_t>(first + i);
    fuente->avances.push_back(QChar::category(c) == QChar::Other_Control
                                  ? 0
                                  : fm.horizontalAdvance(QString::fromUcs4(&c, 1)));
  }
  return fuente;
}

Fuente2D* crearFuenteEtiquetas(const QFont& plantilla, int puntos, double escala) {
  QFont f(plantilla);
  f.setPointSize(puntos);
  return crearFuente2D(f, kPrimerCaracterEtiqueta, kCaracteresEtiqueta, escala);
}

// A character outside the font is drawn as its nearest one inside, so one character never
// costs the whole label.
std::vector<GLuint> glifosTexto2D(const Fuente2D& fuente, const std::string& text) {
  const auto primero = static_cast<uint>(fuente.first);
  const auto cuantos = static_cast<uint>(fuente.count);
  auto enFuente = [&](uint c) { return c >= primero && c - primero < cuantos; };
  const QString texto = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  std::vector<GLuint> listas;
  listas.reserve(static_cast<size_t>(texto.size()));
  for (const char32_t c : texto.toUcs4()) {
    if (enFuente(c)) {
      listas.push_back(c - primero);
      continue;
    }
    for (char32_t s : paraEtiqueta(QString::fromUcs4(&c, 1)).toUcs4()) {
      if (!enFuente(s)) s = U'?';
      if (enFuente(s)) listas.push_back(s - primero);
    }
  }
  return listas;
}

void dibujarTexto2D(const Fuente2D* fuente, const std::string& text) {
  if (!fuente || text.empty()) return;
  const std::vector<GLuint> listas = glifosTexto2D(*fuente, text);
  if (listas.empty() || fuente->atlas.dibujar(listas)) return;
  glPushAttrib(GL_LIST_BIT);
  glListBase(fuente->base);
  glCallLists(static_cast<GLsizei>(listas.size()), GL_UNSIGNED_INT, listas.data());
  glPopAttrib();
}

int anchoTexto2D(const Fuente2D* fuente, const std::string& text) {
  if (!fuente) return 0;
  int ancho = 0;
  for (GLuint l : glifosTexto2D(*fuente, text))
    if (l < fuente->avances.size()) ancho += fuente->avances[l];
  return ancho;
}

void liberarFuente2D(Fuente2D* fuente) {
  if (!fuente) return;
  if (fuente->base != 0) glDeleteLists(fuente->base, fuente->count);
  fuente->atlas.liberar();
  delete fuente;
}
