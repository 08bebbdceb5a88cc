// The count and tally edits of the order form: their object names, in the order of the
// labels and fields the order's texts give (order/textos_pedido.h).
#pragma once

#include <array>

#include "order/textos_pedido.h"

// Door panels of each kind, as many as the doors altogether: one per cuentasPaneles().
inline constexpr std::array<const char*, 10> kNombresPaneles = {
    "AELNormal",   "AELViselada", "AELMadera",     "AEPersiana",  "AELColor",
    "AELOxidoCol", "AELMelamina", "AECTraslucido", "AECTRasDise", "AECTMadera"};

// The accessory tallies, one per recuentosAccesorios(); the shelves of " Estantes " come from
// recuentoA and recuentoB.
inline constexpr std::array<const char*, 12> kNombresRecuentos = {
    "AEMadera",   "AECristal", "AEMaderaZ", "AESinFrente", "AEInoxZ",        "AEAluminio",
    "AEAbatible", "AENormalP", "AEInoxE",   "AEPercha",    "AEClasificador", "AECorbatero"};
