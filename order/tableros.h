// What the workshop cuts a wardrobe from: the sheets of board, and the glass and profiles of the
// doors. In one place, so that the cut list and the design checks agree on them.
#pragma once

// A sheet as the supplier sells it, in millimetres.
struct Hoja {
  const char* nombre; // with its article, as the checks name it: "un tablero", "una trasera"
  double largo;
  double ancho;
};

// Melamine or veneered board: the carcass, the interior, the back and wooden door panels.
inline constexpr Hoja kHojaTablero{"un tablero", 2750, 1830};
// Back board; a back no thicker than it is cut from it.
inline constexpr Hoja kHojaTrasera{"una trasera", 2440, 1220};
inline constexpr double kGruesoTrasera = 4;

// The panels of a door frame, in millimetres: glass and mirror (clear, translucent, bevelled
// and coloured glass alike), and wooden panels (plain or louvred).
inline constexpr double kGruesoLuna = 4;
inline constexpr double kGruesoPanelMadera = 10;
// How far a panel goes into the groove of each profile that holds it.
inline constexpr double kEncajePanel = 10;
