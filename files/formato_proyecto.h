// What the project writer and reader agree on: header lines, record widths and limits.
#pragma once

#include <cstddef>

namespace formato {

// Header lines, in code page 1252 ("\xF3" is "ó").
inline constexpr const char* kCliente = "*** Datos del Cliente ***";
inline constexpr const char* kPared = "*** Pared ***";
inline constexpr const char* kGeneral = "*** Armario configuraci\xF3n general ***";
inline constexpr const char* kCompleto = "*** Armario configuraci\xF3n COMPLETO ***";
inline constexpr const char* kTabiques = "*** Tabiques ***";
inline constexpr const char* kArmario = "*** Armario ***";
inline constexpr const char* kPuertas = "*** Puertas ***";

// Values in one record of each list, so that a stored count can be checked against what
// the rest of the file can hold (every value takes at least two characters with its
// separator).
inline constexpr std::size_t kValoresPunto = 8;
inline constexpr std::size_t kValoresCajeado = 10;
inline constexpr std::size_t kValoresAccesorio = 14;
// A door line, four frame pieces and a single panel.
inline constexpr std::size_t kValoresPuerta = 11 + 4 * 11 + 2 + 14 + 11;

// Deepest compartment or panel tree a file may hold. Far beyond any design (a compartment
// re-split a thousand times), and low enough that reading, drawing and destroying such a
// tree stay well within the stack.
inline constexpr int kProfundidadMaxima = 1000;
// Largest project file read: a design takes a few kilobytes.
inline constexpr std::size_t kBytesMaximos = std::size_t{32} << 20;

} // namespace formato
