// Number text of the project file. std::to_chars and std::from_chars never consult the
// locale, and the program's locale is the user's (the application object sets it from the
// environment), where the decimal sign may be a comma.
#include "base/numeros.h"

#include <charconv>
#include <cmath>

namespace {

std::string_view sinMas(std::string_view t) {
  if (t.size() > 1 && t[0] == '+' && t[1] != '-') t.remove_prefix(1);
  return t;
}

template <class T> bool leerEnteroDe(std::string_view texto, T& v) {
  texto = sinMas(texto);
  T leido{};
  const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), leido);
  if (r.ec != std::errc() || r.ptr != texto.data() + texto.size()) return false;
  v = leido;
  return true;
}

} // namespace

std::string textoReal(double v) {
  // "%.6g" exactly: to_chars with the general format and a precision is specified as printf's.
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
  return std::string(buf, r.ptr);
}

std::string textoEntero(long long v) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

bool leerReal(std::string_view texto, double& v) {
  texto = sinMas(texto);
  double leido = 0;
  const auto r =
      std::from_chars(texto.data(), texto.data() + texto.size(), leido, std::chars_format::general);
  if (r.ec != std::errc() || r.ptr != texto.data() + texto.size() || !std::isfinite(leido))
    return false;
  v = leido;
  return true;
}

bool leerEntero(std::string_view texto, int& v) { return leerEnteroDe(texto, v); }

bool leerNatural(std::string_view texto, unsigned long long& v) {
  // from_chars takes no sign for unsigned types, so "-1" fails instead of wrapping round.
  return leerEnteroDe(texto, v);
}
