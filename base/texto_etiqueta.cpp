// Texts fitted to the characters of the label fonts.
#include "base/texto_etiqueta.h"

#include <QList>

bool cabeEnEtiqueta(char32_t c) { return (c >= 32 && c <= 126) || (c >= 160 && c <= 255); }

namespace {

QString sustituto(char32_t c) {
  if (QChar::category(c) == QChar::Other_Format) return {}; // bidi and joiner marks
  if (QChar::isDigit(c)) return QString(QChar(u'0' + QChar::digitValue(c)));
  if (QChar::isSpace(c)) return QStringLiteral(" ");
  if (QChar::category(c) == QChar::Punctuation_Dash || c == U'\u2212') return QStringLiteral("-");
  // The compatibility form without its accents: "ő" is "o", a ligature its letters.
  QString base;
  for (char32_t d : QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD).toUcs4())
    if (QChar::category(d) != QChar::Mark_NonSpacing) base += QString::fromUcs4(&d, 1);
  bool cabe = !base.isEmpty();
  for (char32_t d : base.toUcs4())
    cabe = cabe && cabeEnEtiqueta(d);
  return cabe ? base : QStringLiteral("?");
}

} // namespace

QString paraEtiqueta(const QString& texto) {
  QString r;
  r.reserve(texto.size());
  for (char32_t c : texto.toUcs4())
    r += cabeEnEtiqueta(c) ? QString::fromUcs4(&c, 1) : sustituto(c);
  return r;
}
