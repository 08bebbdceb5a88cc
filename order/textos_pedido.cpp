// The texts of the order, in one place for the order form, the order file and the cut list.
#include "order/textos_pedido.h"

namespace {

// The position of each name is the index the document stores, so names keep their places and new
// ones go at the end. The first 15 entries, "Ninguno" up to "Teka", are the ones the profile list
// shows.
constexpr const char* kMaderas[] = {"Ninguno",       "Castaño",      "Cerezo",      "Fresno",
                                    "Haya",          "Lacado",       "Maple",       "Mukaly",
                                    "Nogal",         "Pino Gallego", "Pino Oregon", "Roble",
                                    "Roble Mallado", "Sapelly",      "Teka",        "Mel. Blanca",
                                    "Mel. Castaño",  "Mel. Roble",   "Mel. Sapely"};
// The profile is wood only: the melamine boards at the end of the list are left out.
constexpr size_t kMaderasDePerfil = 15;
constexpr const char* kAcabados[] = {"Ninguno", "Barnizado", "Cristal", "Melamina"};
constexpr const char* kManos[] = {"0", "1", "2"};
// Letters from index 7 ("E1") on are the ones kPrimeraLetraSinNumero marks as coming in one shade.
constexpr const char* kLetras[] = {"C", "F", "H", "M", "N", "P", "R", "E1", "O3", "RW", "S2"};
constexpr const char* kNumeros[] = {"1", "2", "3"};
constexpr const char* kAluminios[] = {"Ninguno", "Blanco", "Bronce", "Dorado", "Negro", "Plata"};
constexpr const char* kCostados[] = {"Ninguno", "Madera", "Luna Color", "Luna Normal",
                                     "Luna Viselada"};
constexpr const char* kAlcances[] = {"Completo", "Interior", "Frente"};
// Slot order matches kPorTextura in paneles_pedido.cpp, which maps the same slots to panel kinds,
// so the two lists change together.
constexpr const char* kTexturas[] = {
    "Madera",       "Madera Persiana", "Traslucido Normal", "Traslucido Diseño",
    "Transparente", "Espejo",          "Espejo Rosado",     "Biselado"};
constexpr const char* kColores[] = {"Negro",   "Burdeos",  "Rojo",  "Manzano",
                                    "Naranja", "Amarillo", "Blanco"};

// Returns null for a negative index or one past the end, so a -1 "no choice" or a damaged project
// value never reads outside the array.
const char* item(std::span<const char* const> lista, int i) {
  if (i < 0 || static_cast<size_t>(i) >= lista.size()) return nullptr;
  return lista[static_cast<size_t>(i)];
}

} // namespace

std::span<const char* const> listaMaderas() { return kMaderas; }
std::span<const char* const> listaPerfilesMadera() {
  // A view of the start of the same array, so textoPerfilMadera(15) is null while textoMadera(15)
  // is "Mel. Blanca".
  return listaMaderas().first(kMaderasDePerfil);
}
std::span<const char* const> listaAcabados() { return kAcabados; }
std::span<const char* const> listaManos() { return kManos; }
std::span<const char* const> listaLetrasColor() { return kLetras; }
std::span<const char* const> listaNumerosColor() { return kNumeros; }
std::span<const char* const> listaAluminios() { return kAluminios; }
std::span<const char* const> listaCostados() { return kCostados; }

const char* textoMadera(int i) { return item(listaMaderas(), i); }
const char* textoPerfilMadera(int i) { return item(listaPerfilesMadera(), i); }
const char* textoAcabado(int i) { return item(listaAcabados(), i); }
const char* textoManos(int i) { return item(listaManos(), i); }
const char* textoLetraColor(int i) { return item(listaLetrasColor(), i); }
const char* textoNumeroColor(int i) { return item(listaNumerosColor(), i); }
const char* textoAluminio(int i) { return item(listaAluminios(), i); }
const char* textoCostado(int i) { return item(listaCostados(), i); }

// The scope is numbered from 1. tipoPedido 2 reads kAlcances[1], "Interior". A tipoPedido of 0
// becomes index -1 and gives null.
const char* textoAlcance(int tipoPedido) { return item(kAlcances, tipoPedido - 1); }
const char* textoTextura(int slot) { return item(kTexturas, slot); }
const char* textoColor(int slot) { return item(kColores, slot); }
// Only type 12 is the slim profile; every other value, unknown ones included, reads as the wide
// frame.
const char* textoTipoPuerta(int type) { return type == 12 ? "Perfil fino" : "Marco ancho"; }

const std::array<CuentaPaneles, 10>& cuentasPaneles() {
  // Built once on first call. Entry order must follow the Cuenta enum in paneles_pedido.cpp, since
  // panelesDelDiseno counts by that index; for example, kind 2 is "Madera:" and is stored in
  // lMadera.
  static const std::array<CuentaPaneles, 10> cuentas = {{
      {"Luna Normal:", &Pagina::lNormal},
      {"Luna Viselada:", &Pagina::lViselada},
      {"Madera:", &Pagina::lMadera},
      {"Persiana:", &Pagina::persiana},
      {"Luna en Color:", &Pagina::lColor},
      {"Luna Oxido Color:", &Pagina::lOxidoCol},
      {"Melamina:", &Pagina::lMelamina},
      {"Cristal Traslúcido", &Pagina::cTraslucido},
      {"Cristal Traslúcido Diseño:", &Pagina::cTRasDise},
      {"Cristal Transpa./Madera:", &Pagina::cTMadera},
  }};
  return cuentas;
}

const std::array<const char*, 6>& gruposRecuento() {
  static const std::array<const char*, 6> grupos = {" Estantes ",   " Cajones ",      " Zapateros ",
                                                    " Colgadores ", " Pantaloneros ", " Otros "};
  return grupos;
}

// Kind 15 is a trouser rack with a tie rack, so it counts in both.
const std::array<RecuentoAccesorios, 12>& recuentosAccesorios() {
  // Labels repeat across groups ("Madera:", "Inox:"), so a tally is known by its place, not its
  // label. For example, "Aluminio:" in group 3 adds library kinds 8 and 10.
  static const std::array<RecuentoAccesorios, 12> recuentos = {{
      {"Madera:", 1, {0, 2}},
      {"Cristal:", 1, {1, 3}},
      {"Madera:", 2, {7, -1}},
      {"SIN Frente:", 2, {6, -1}},
      {"Inox:", 2, {5, -1}},
      {"Aluminio:", 3, {8, 10}},
      {"Abatible:", 3, {9, -1}},
      {"Normal:", 4, {11, -1}},
      {"Inox:", 4, {13, 15}},
      {"Percha:", 4, {12, -1}},
      {"Clasificador:", 5, {4, -1}},
      {"Corbatero:", 5, {14, 15}},
  }};
  return recuentos;
}

int valorRecuento(const Pagina& doc, const RecuentoAccesorios& r) {
  int n = 0;
  // Kinds that are -1 or beyond the document's counts add nothing. With tipos {13, 15},
  // recuentos[13] = 2 and recuentos[15] = 1 give 3.
  for (int k : r.tipos)
    if (k >= 0 && static_cast<size_t>(k) < doc.recuentos.size())
      n += doc.recuentos[static_cast<size_t>(k)];
  return n;
}
