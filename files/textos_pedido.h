// The texts of an order: the order form's lists of choices, the names of the order scopes,
// and the door-panel counts and tallies with their labels. The order form, the printed order
// and the order export all read them here, so an order reads the same wherever it goes.
#pragma once

#include <array>
#include <span>
#include <string>

#include "room/pagina.h"

// The lists of the order form, in item order: a document field holds the index of its item.
inline constexpr std::array<const char*, 19> kTextosMadera = {
    "Ninguno",     "Castaño",      "Cerezo",        "Fresno",     "Haya",
    "Lacado",      "Maple",        "Mukaly",        "Nogal",      "Pino Gallego",
    "Pino Oregon", "Roble",        "Roble Mallado", "Sapelly",    "Teka",
    "Mel. Blanca", "Mel. Castaño", "Mel. Roble",    "Mel. Sapely"};
// A wooden profile comes in the solid woods only: the first items of kTextosMadera.
inline constexpr int kMaderasPerfil = 15;
inline constexpr std::array<const char*, 4> kTextosTerminal = {"Ninguno", "Barnizado", "Cristal",
                                                               "Melamina"};
inline constexpr std::array<const char*, 3> kTextosManos = {"0", "1", "2"};
inline constexpr std::array<const char*, 11> kTextosLetraColor = {"C", "F",  "H",  "M",  "N", "P",
                                                                  "R", "E1", "O3", "RW", "S2"};
inline constexpr std::array<const char*, 3> kTextosNumeroColor = {"1", "2", "3"};
inline constexpr std::array<const char*, 6> kTextosAluminio = {"Ninguno", "Blanco", "Bronce",
                                                               "Dorado",  "Negro",  "Plata"};
inline constexpr std::array<const char*, 5> kTextosCostado = {"Ninguno", "Madera", "Luna Color",
                                                              "Luna Normal", "Luna Viselada"};
// The order scope tipoPedido 1 to 3 as the order form names it; 0 is none chosen yet.
inline constexpr std::array<const char*, 4> kTextosAlcance = {"", "Completo", "Interior", "Frente"};

// Item `indice` of a list; empty when the index lies outside it, as a project file may hold
// any number there.
std::string textoDe(std::span<const char* const> lista, int indice);

// A count of door panels of one kind: the order form's edit and its label.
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

// A tally of the design: the order form's edit, its label, its group and the accessory
// kinds (the library's order) it adds up.
struct DefRecuento {
  const char* nombre;
  const char* etiqueta;
  int grupo;                // index in kGruposRecuento
  std::array<int, 2> tipos; // accessory kinds added up; -1 for none
};

inline const std::array<const char*, 6> kGruposRecuento = {
    " Estantes ", " Cajones ", " Zapateros ", " Colgadores ", " Pantaloneros ", " Otros "};

// The shelves of " Estantes ": plain ones (recuentoA) and pull-out ones (recuentoB).
inline constexpr const char* kEtiquetaBaldasNormales = "Normal:";
inline constexpr const char* kEtiquetaBaldasExtraibles = "Extraible:";

// The accessory tallies. Kind 15 is a trouser rack with a tie rack, so it counts in both.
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

// The value of a tally: the document's counts of its accessory kinds added up.
int valorRecuento(const Pagina& doc, const DefRecuento& r);

// A label without the colon and blanks the form puts around it: "Luna Normal:" reads
// "Luna Normal", " Cajones " reads "Cajones".
std::string textoEtiqueta(const char* etiqueta);
