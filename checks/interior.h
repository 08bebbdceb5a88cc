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
  int numero = 0;        // leaves from 1 in the order the front view draws them; 0 when split
};

// Every compartment of the wardrobe, depth first as the front view draws them: a node, then
// all of its first part (left or lower), then all of its second. Leaves are numbered from 1,
// so the huecos count column by column from the left and upwards within a column. Empty
// without a wardrobe.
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
  const char* sustantivo; // with its article: "el cajón", "la barra"
  bool pasaPorPuertas;    // it is pulled out towards the user: its front must clear the doors
  bool barra;             // clothes hang from it
  bool deFrente;          // a bar running front to back: clothes hang facing the user
  bool abatible;          // a folding bar, pulled down from high up
};
const ClaseAccesorio& claseAccesorio(int modelIndex);
// "el cajón «Cajon Grande 24»"; a model index outside the library gives "el accesorio".
std::string nombreAccesorio(const Instancia& a);
// The sentence's first letter in upper case ("El cajón...").
std::string conMayuscula(std::string texto);
