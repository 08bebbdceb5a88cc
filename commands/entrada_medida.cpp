// Reading typed measures: lengths with either decimal mark, and an optional angle.
#include "commands/entrada_medida.h"

#include <charconv>
#include <cmath>

namespace {

// Only spaces and tabs are trimmed; an all-blank text gives an empty string, e.g. " 12 " gives
// "12".
std::string sinEspacios(const std::string& t) {
  const auto inicio = t.find_first_not_of(" \t");
  if (inicio == std::string::npos) return {};
  const auto fin = t.find_last_not_of(" \t");
  return t.substr(inicio, fin - inicio + 1);
}

} // namespace

bool esCaracterDeMedida(char c) {
  return (c >= '0' && c <= '9') || c == ',' || c == '.' || c == ';';
}

std::optional<double> leerNumero(const std::string& texto) {
  std::string t = sinEspacios(texto);
  if (t.empty()) return std::nullopt;
  // The comma becomes a dot, so from_chars reads "1,5" as 1.5.
  for (char& c : t)
    if (c == ',') c = '.';
  // Only plain decimal numbers: no exponents, no "inf" or "nan", at most one sign.
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    const bool signo = (c == '-' || c == '+') && i == 0;
    if (!signo && c != '.' && (c < '0' || c > '9')) return std::nullopt;
  }
  // from_chars does not take a leading '+'; a lone "+" leaves an empty string, which from_chars
  // then fails on.
  if (t[0] == '+') t.erase(0, 1);
  double v = 0;
  const auto [fin, error] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The end check rejects leftovers: for "1.2.3" from_chars stops after "1.2".
  if (error != std::errc() || fin != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<EntradaMedida> leerMedida(const std::string& texto) {
  // Without ';' the find gives npos, and substr then takes the whole text as the length.
  const auto separador = texto.find(';');
  const std::optional<double> longitud = leerNumero(texto.substr(0, separador));
  if (!longitud || *longitud <= 0 || *longitud > kMedidaMaxima) return std::nullopt;
  EntradaMedida m;
  m.longitud = *longitud;
  if (separador != std::string::npos) {
    const std::optional<double> angulo = leerNumero(texto.substr(separador + 1));
    if (!angulo || std::fabs(*angulo) > kMedidaMaxima) return std::nullopt;
    // fmod keeps the sign, so -90 becomes 270 and 450 becomes 90; 360 gives 0, keeping angles in
    // [0, 360).
    double a = std::fmod(*angulo, 360.0);
    if (a < 0) a += 360;
    m.angulo = a;
  }
  return m;
}
