// Numbers and lists in the sentences of the checks.
#include "checks/textos.h"

#include <cmath>
#include <cstdio>

// Rounds to a tenth, as textoCm prints: 44.96 becomes 45.0.
double aDecimas(double cm) { return std::round(cm * 10.0) / 10.0; }

std::string textoCm(double cm) {
  // Works in whole tenths so the test for a whole number is exact. For example, 147.04 becomes
  // 1470, written "147", and 1.46 becomes 15, written "1,5".
  const double decimas = std::round(cm * 10.0);
  // NaN or an infinite size is written "?".
  if (!std::isfinite(decimas)) return "?";
  char buffer[48];
  if (std::fmod(decimas, 10.0) == 0)
    std::snprintf(buffer, sizeof buffer, "%.0f", decimas / 10.0);
  else
    std::snprintf(buffer, sizeof buffer, "%.1f", decimas / 10.0);
  std::string texto = buffer;
  // The locale of the process plays no part: the point is always a comma here.
  for (char& c : texto)
    if (c == '.') c = ',';
  // −0.04 rounds to −0 and prints as "-0", which is written "0" instead.
  return texto == "-0" ? "0" : texto;
}

std::string enLetras(int n) {
  static const char* const kPalabras[] = {"ninguna", "una",   "dos",  "tres",  "cuatro", "cinco",
                                          "seis",    "siete", "ocho", "nueve", "diez"};
  // 0 to 10 are written as words; negative counts and counts above 10 as digits.
  if (n >= 0 && n <= 10) return kPalabras[n];
  return std::to_string(n);
}

std::string enumerarTextos(const std::vector<std::string>& textos) {
  std::string texto;
  for (size_t i = 0; i < textos.size(); ++i) {
    // A separator goes before each item after the first: " y " before the last, ", " elsewhere.
    if (i > 0) texto += i + 1 == textos.size() ? " y " : ", ";
    texto += textos[i];
  }
  return texto;
}

std::string enumerar(const std::vector<int>& numeros) {
  std::vector<std::string> textos;
  for (int n : numeros)
    textos.push_back(std::to_string(n));
  return enumerarTextos(textos);
}
