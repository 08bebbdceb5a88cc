// The characters the views' bitmap labels can show, and texts fitted to them.
#pragma once

#include <QString>

// The label fonts hold printable Latin-1: 32 to 126 and 160 to 255, so Spanish and the
// other Western European languages show whole ("ñ", "ó", "º").
constexpr int kPrimerCaracterEtiqueta = 32;
constexpr int kCaracteresEtiqueta = 256 - kPrimerCaracterEtiqueta;
bool cabeEnEtiqueta(char32_t c);

// `texto` with every character the label fonts lack replaced by the nearest one they hold:
// other digits by 0-9, spaces by a space, dashes and the minus sign by "-", letters by
// their base letter, invisible format marks dropped, anything else by "?". A label is
// thus never lost for one character.
QString paraEtiqueta(const QString& texto);
