// Typed numbers with either decimal mark in the program's spin boxes.
#include "widgets/campos_numero.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "commands/entrada_medida.h"

namespace {

// The field's text without its prefix and suffix, as the user typed it.
QString sinAdornos(QString texto, const QString& prefijo, const QString& sufijo) {
  if (!prefijo.isEmpty() && texto.startsWith(prefijo)) texto.remove(0, prefijo.size());
  if (!sufijo.isEmpty() && texto.endsWith(sufijo)) texto.chop(sufijo.size());
  return texto.trimmed();
}

// A typed number before its range is looked at: Intermediate while it is only a sign, a
// mark or nothing yet; Invalid when it is no number or has more than `decimales` digits
// after its mark (any number of them when `decimales` is negative).
struct Tecleado {
  QValidator::State estado;
  double valor;
};
Tecleado tecleado(const QString& texto, bool conSigno, int decimales) {
  if (texto.startsWith('-') && !conSigno) return {QValidator::Invalid, 0};
  // A sign or a mark alone is the start of a number.
  QString inicio = texto;
  if (inicio.startsWith('-') || inicio.startsWith('+')) inicio.remove(0, 1);
  if (inicio.isEmpty() || inicio == "," || inicio == ".") return {QValidator::Intermediate, 0};
  const qsizetype marca = std::max(texto.indexOf(','), texto.indexOf('.'));
  if (marca >= 0 && decimales >= 0 && texto.size() - marca - 1 > decimales)
    return {QValidator::Invalid, 0};
  const std::optional<double> v = leerNumero(texto.toStdString());
  if (!v) return {QValidator::Invalid, 0};
  return {QValidator::Acceptable, *v};
}

// A number past the top is refused as it is typed (more digits only make it larger); one
// below the bottom may still grow into the range.
QValidator::State enRango(const Tecleado& t, double minimo, double maximo) {
  if (t.estado != QValidator::Acceptable) return t.estado;
  if (t.valor > maximo && t.valor >= 0) return QValidator::Invalid;
  if (t.valor < minimo || t.valor > maximo) return QValidator::Intermediate;
  return QValidator::Acceptable;
}

} // namespace

QValidator::State CampoReal::validate(QString& texto, int&) const {
  const Tecleado t = tecleado(sinAdornos(texto, prefix(), suffix()), minimum() < 0, decimals());
  return enRango(t, minimum(), maximum());
}

double CampoReal::valueFromText(const QString& texto) const {
  const Tecleado t = tecleado(sinAdornos(texto, prefix(), suffix()), minimum() < 0, decimals());
  return t.estado == QValidator::Acceptable ? t.valor : value();
}

QString CampoReal::textFromValue(double valor) const {
  QString texto = QDoubleSpinBox::textFromValue(valor);
  if (!sinCerosFinales_) return texto;
  const QString marca = locale().decimalPoint();
  if (!texto.contains(marca)) return texto;
  while (texto.endsWith('0'))
    texto.chop(1);
  if (texto.endsWith(marca)) texto.chop(marca.size());
  return texto;
}

QValidator::State CampoEntero::validate(QString& texto, int&) const {
  Tecleado t = tecleado(sinAdornos(texto, prefix(), suffix()), minimum() < 0, -1);
  t.valor = std::trunc(t.valor);
  return enRango(t, minimum(), maximum());
}

int CampoEntero::valueFromText(const QString& texto) const {
  const Tecleado t = tecleado(sinAdornos(texto, prefix(), suffix()), minimum() < 0, -1);
  if (t.estado != QValidator::Acceptable) return value();
  return static_cast<int>(std::clamp(std::trunc(t.valor), double(minimum()), double(maximum())));
}
