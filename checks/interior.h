// The interior as the checks walk it: every compartment with its path and number, the
// divisions beside a compartment, and what each accessory model is for the checks.
#pragma once

#include <string>
#include <vector>

class Hueco;
class Instancia;
class Pagina;

struct HuecoVisto {
  const Hueco* hueco = nullptr;
  std::vector<int> ruta; // turns from the root: 0 first part, 1 second part
  std::string nombre;    // "hueco 2 (abajo)", as every text names it (NombresHuecos)
  std::string tablero;   // its board, "balda 1 del hueco 2"; empty for a leaf
};

// Every compartment of the wardrobe, depth first as the front view draws them: a node, then
// all of its first part (left or lower), then all of its second. Empty without a wardrobe.
std::vector<HuecoVisto> huecosDe(const Pagina& doc);
// The compartment at the end of `ruta`, or null when the path leads nowhere.
const Hueco* huecoEn(const Pagina& doc, const std::vector<int>& ruta);

// The divisions standing right beside compartment `ruta`: the nearest one to its left and to
// its right among the splits it lies in; null where a side board is the neighbour.
struct DivisionesVecinas {
  const Hueco* izquierda = nullptr; // the split node whose division is on the left
  const Hueco* derecha = nullptr;
};
DivisionesVecinas divisionesVecinas(const Pagina& doc, const std::vector<int>& ruta);

// What an accessory of the library is, for the checks.
struct ClaseAccesorio {
  const char* sustantivo;  // with its article: "el cajón", "la barra"
  const char* sustantivos; // without it: "cajones", "barras"
  bool femenino;
  bool pasaPorPuertas; // it is pulled out towards the user: its front must clear the doors
  bool barra;          // clothes hang from it
  bool deFrente;       // a bar running front to back: clothes hang facing the user
  bool abatible;       // a folding bar, pulled down from high up
};
const ClaseAccesorio& claseAccesorio(int modelIndex);
// "el cajón «Cajon Grande 24»", or for n of them "los tres cajones «Cajon Grande 24»"; a model
// index outside the library gives "el accesorio".
std::string nombreAccesorio(const Instancia& a, int n = 1);

// What a sentence of a check is about, so that its words agree with it: "el cajón ... queda",
// "los dos cajones ... quedan", "lo deja libre", "la deja libre".
struct Sujeto {
  std::string nombre; // with its article
  bool femenino = false;
  int cuantos = 1;

  bool plural() const { return cuantos > 1; }
  // The verb in the singular or the plural.
  const char* verbo(const char* uno, const char* varios) const { return plural() ? varios : uno; }
  // "lo", "la", "los", "las".
  const char* pronombre() const;
};
// The sentence's first letter in upper case ("El cajón...").
std::string conMayuscula(std::string texto);
