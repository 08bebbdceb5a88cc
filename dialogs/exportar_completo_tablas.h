// The count and tally edits of the order form: names, labels and what each one shows.
#pragma once

#include <array>

#include "room/pagina.h"

struct DefPanel {
  const char* nombre;
  const char* etiqueta;
  int Pagina::*campo;
};

// Door panels of each kind, as many as the doors altogether.
inline const std::array<DefPanel, 10> kPaneles = {{
    {"AELNormal", "Luna Normal:", &Pagina::lNormal},
    {"AELViselada", "Luna Viselada:", &Pagina::lViselada},
    {"AELMadera", "Madera:", &Pagina::lMadera},
    {"AEPersiana", "Persiana:", &Pagina::persiana},
    {"AELColor", "Luna en Color:", &Pagina::lColor},
    {"AELOxidoCol", "Luna Oxido Color:", &Pagina::lOxidoCol},
    {"AELMelamina", "Melamina:", &Pagina::lMelamina},
    {"AECTraslucido", "Cristal Traslúcido", &Pagina::cTraslucido},
    {"AECTRasDise", "Cristal Traslúcido Diseño:", &Pagina::cTRasDise},
    {"AECTMadera", "Cristal Transpa./Madera:", &Pagina::cTMadera},
}};

struct DefRecuento {
  const char* nombre;
  const char* etiqueta;
  int grupo;                // index in kGruposRecuento
  std::array<int, 2> tipos; // accessory kinds added up; -1 for none
};

inline const std::array<const char*, 6> kGruposRecuento = {
    " Estantes ", " Cajones ", " Zapateros ", " Colgadores ", " Pantaloneros ", " Otros "};

// The accessory tallies; the shelves of " Estantes " come from recuentoA and recuentoB.
// Kind 15 is a trouser rack with a tie rack, so it counts in both.
inline const std::array<DefRecuento, 12> kRecuentos = {{
    {"AEMadera", "Madera:", 1, {0, 2}},
    {"AECristal", "Cristal:", 1, {1, 3}},
    {"AEMaderaZ", "Madera:", 2, {7, -1}},
    {"AESinFrente", "SIN Frente:", 2, {6, -1}},
    {"AEInoxZ", "Inox:", 2, {5, -1}},
    {"AEAluminio", "Aluminio:", 3, {8, 10}},
    {"AEAbatible", "Abatible:", 3, {9, -1}},
    {"AENormalP", "Normal:", 4, {11, -1}},
    {"AEInoxE", "Inox:", 4, {13, 15}},
    {"AEPercha", "Percha:", 4, {12, -1}},
    {"AEClasificador", "Clasificador:", 5, {4, -1}},
    {"AECorbatero", "Corbatero:", 5, {14, 15}},
}};
