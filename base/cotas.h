// The label texts of the dimension arrows (the arrows themselves are in cotas_draw.h).
#pragma once

#include <string>

// Label texts in the locale's number format (group separators and decimal sign), in the
// characters the label fonts hold. Number with the given decimals.
std::string numeroCota(double valor, int decimales);
// Whole number followed by " cm": plan distances and wall lengths.
std::string textoCotaPlano(double longitud);
// The door widths and heights: the number with 1 decimal and " c".
std::string textoCotaAncho(double longitud);
std::string textoCotaAltura(double longitud);
