// The texts of the order: the items of the order form's lists, the labels of its counts and
// tallies, and the names of door finishes and profiles, by the index the document keeps.
#pragma once

#include <array>
#include <span>

#include "document/pagina.h"

// The items of each list of the order form, in list order; the document keeps the index.
std::span<const char* const> listaMaderas();        // "Ninguno", "Castaño" ... "Mel. Sapely"
std::span<const char* const> listaPerfilesMadera(); // the woods up to "Teka"
std::span<const char* const> listaAcabados();       // "Ninguno", "Barnizado", ...
std::span<const char* const> listaManos();          // "0", "1", "2"
std::span<const char* const> listaLetrasColor();    // "C" ... "S2"
std::span<const char* const> listaNumerosColor();   // "1", "2", "3"
std::span<const char* const> listaAluminios();      // "Ninguno", "Blanco", ...
std::span<const char* const> listaCostados();       // "Ninguno", "Madera", ...

// Item i of a list, or null when i names none (-1 for no choice, or a value a damaged
// project brought).
const char* textoMadera(int i);
const char* textoPerfilMadera(int i);
const char* textoAcabado(int i);
const char* textoManos(int i);
const char* textoLetraColor(int i);
const char* textoNumeroColor(int i);
const char* textoAluminio(int i);
const char* textoCostado(int i);
// Colour letters from this index on come in one shade: the form hides the number list.
inline constexpr int kPrimeraLetraSinNumero = 7;

// The order scope (tipoPedido 1, 2, 3): "Completo", "Interior", "Frente"; null otherwise.
const char* textoAlcance(int tipoPedido);
// Door finishes by swatch slot ("Madera" ... "Biselado") and colours by colour slot
// ("Negro" ... "Blanco"); null for -1 or a slot that does not exist.
const char* textoTextura(int slot);
const char* textoColor(int slot);
// The profile of a door type: "Perfil fino" for the slim profile every new door gets,
// "Marco ancho" for the wide frame.
const char* textoTipoPuerta(int type);

// The door-panel counts of the order form with the labels it shows them under, in the
// order of the document's fields.
struct CuentaPaneles {
  const char* etiqueta;
  int Pagina::*campo;
};
const std::array<CuentaPaneles, 10>& cuentasPaneles();

// The tallies of the order form: the group boxes they sit in, the labels of the two shelf
// tallies (recuentoA and recuentoB, in the first group) and those of the accessory tallies,
// each the sum of the accessories of up to two library kinds (-1 for none).
const std::array<const char*, 6>& gruposRecuento();
inline constexpr const char* kEtiquetaBaldasNormales = "Normal:";
inline constexpr const char* kEtiquetaBaldasExtraibles = "Extraible:";
struct RecuentoAccesorios {
  const char* etiqueta;
  int grupo; // index in gruposRecuento()
  std::array<int, 2> tipos;
};
const std::array<RecuentoAccesorios, 12>& recuentosAccesorios();
// The value of tally `r` from the document's accessory counts.
int valorRecuento(const Pagina& doc, const RecuentoAccesorios& r);
