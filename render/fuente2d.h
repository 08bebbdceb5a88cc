// 2-D bitmap fonts as display lists, drawn at the current raster position.
#pragma once

#include <string>

class QFont;

// A font handle: the first character, how many, and the base of their display lists.
class Fuente2D {
public:
  int first = 32;
  int count = 96;
  unsigned base = 0;
};

// Renders characters first .. first + count - 1 (Latin-1 code points) of the font into
// bitmap display lists of the current context, `escala` device pixels to a logical pixel (2
// on a screen scaled 2x, so that labels keep their size). Null when no lists can be made.
Fuente2D* crearFuente2D(const QFont& font, int first = 32, int count = 96, double escala = 1.0);

// Draws UTF-8 text at the current raster position. Draws nothing if any character lies
// outside the font's range. The list base of the caller is kept.
void dibujarTexto2D(const Fuente2D* fuente, const std::string& text);

// Deletes the font's display lists (in the current context) and the handle.
void liberarFuente2D(Fuente2D* fuente);
