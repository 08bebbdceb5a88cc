// Numbers as a project file holds them: the same text whatever the locale of the process.
#pragma once

#include <string>
#include <string_view>

// A real with 6 significant digits, "." as the decimal point, trailing zeros dropped, and
// exponent form outside 1e-4 .. 1e6 (64, 233.4, 1234.57, 1e-07, 1.23457e+06), as C's "%g"
// writes it in the "C" locale.
std::string textoReal(double v);
std::string textoEntero(long long v);

// The whole of `texto` as a number. An optional leading '+' is accepted; anything left over,
// a value out of range, or a real that is not finite makes the read fail.
bool leerReal(std::string_view texto, double& v);
bool leerEntero(std::string_view texto, int& v);
bool leerNatural(std::string_view texto, unsigned long long& v);
