// How the checks write numbers and lists in their sentences.
#pragma once

#include <string>
#include <vector>

// Centimetres to a tenth with a decimal comma, whole ones without decimals: "1,5", "147".
std::string textoCm(double cm);
// Centimetres to the tenth textoCm writes them to. The checks compare sizes so rounded, so that
// a sentence never reports a fault of "0 cm", nor a size "over" a limit it prints the same as.
double aDecimas(double cm);
// A small count in words ("una", "dos" ... "diez"), larger ones in digits; doors are feminine.
std::string enLetras(int n);
// Numbers counted from 1 as a list: "1", "1 y 2", "1, 2 y 3".
std::string enumerar(const std::vector<int>& numeros);
// Texts as a list: "a", "a y b", "a, b y c".
std::string enumerarTextos(const std::vector<std::string>& textos);
