// What a user types for a measure: "350", "1,5" or "350;90" (a length and an angle).
#pragma once

#include <optional>
#include <string>

struct EntradaMedida {
  double longitud = 0;          // cm, above zero
  std::optional<double> angulo; // degrees, 0 up to 360, when the text gave one
};

// Reads a length in cm, with "," or "." for decimals, and optionally ";" and an angle in
// degrees. Spaces around the numbers are allowed. Nothing for an empty or malformed text,
// a length that is not above zero or past kMedidaMaxima, or an angle that is not a number.
std::optional<EntradaMedida> leerMedida(const std::string& texto);

// One number with "," or "." for decimals; nothing when the text is not one whole number.
std::optional<double> leerNumero(const std::string& texto);

// The largest length the program takes: a kilometre is no room.
inline constexpr double kMedidaMaxima = 100000;

// Whether `c` can be part of a typed measure: digits, the decimal marks and ";".
bool esCaracterDeMedida(char c);
