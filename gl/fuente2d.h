// 2-D bitmap fonts as display lists, drawn at the current raster position.
#pragma once

#include <string>
#include <vector>

#include "base/texto_etiqueta.h"
#include "gl/atlas_glifos.h"

class QFont;

// A font handle: the first character, how many, and the base of their display lists; the
// pen advance of each character and the height above and below the baseline, in pixels.
class Fuente2D {
public:
  int first = 32;
  int count = 96;
  unsigned base = 0;
  std::vector<int> avances;
  int ascent = 0, descent = 0;
  AtlasGlifos atlas; // the same glyphs in one texture, for drawing
};

// Renders characters first .. first + count - 1 (Latin-1 code points) of the font into
// bitmap display lists of the current context, `escala` device pixels to a logical pixel (2
// on a screen scaled 2x, so that labels keep their size); control characters draw nothing.
// Null when no lists can be made.
Fuente2D* crearFuente2D(const QFont& font, int first = kPrimerCaracterEtiqueta,
                        int count = kCaracteresEtiqueta, double escala = 1.0);

// The one place the views' label fonts are made: `plantilla` at `puntos` points, with every
// character a label may hold, for a screen of `escala` device pixels to a logical pixel.
Fuente2D* crearFuenteEtiquetas(const QFont& plantilla, int puntos, double escala = 1.0);

// Draws UTF-8 text at the current raster position. A character outside the font's range is
// drawn as its nearest one inside (paraEtiqueta), or as "?": the text is never dropped. The
// list base of the caller is kept.
void dibujarTexto2D(const Fuente2D* fuente, const std::string& text);

// The glyphs of UTF-8 `text` as dibujarTexto2D draws them: the numbers of their lists from
// the font's base, which are their numbers in its atlas.
std::vector<GLuint> glifosTexto2D(const Fuente2D& fuente, const std::string& text);

// Width in pixels of `text` as dibujarTexto2D draws it; 0 without a font.
int anchoTexto2D(const Fuente2D* fuente, const std::string& text);

// Deletes the font's display lists (in the current context) and the handle.
void liberarFuente2D(Fuente2D* fuente);
