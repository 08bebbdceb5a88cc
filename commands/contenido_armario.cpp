// Counting and naming what a compartment holds.
#include "commands/contenido_armario.h"

#include <algorithm>
#include <vector>

#include "wardrobe/cubo.h"
#include "wardrobe/hueco.h"

namespace {

struct Nombre {
  const char* uno;
  const char* varios;
};

// The kinds of accessory as shop staff name them, in the order they are listed; each model of
// the library belongs to one.
constexpr Nombre kClases[] = {{"cajón", "cajones"},
                              {"zapatero", "zapateros"},
                              {"barra", "barras"},
                              {"pantalonero", "pantaloneros"},
                              {"corbatero", "corbateros"}};
constexpr int kClaseDeModelo[16] = {0, 0, 0, 0, 0, // the drawers
                                    1, 1, 1,       // the shoe racks
                                    2, 2, 2,       // the bars
                                    3, 3, 3,       // the trouser racks
                                    4,             // the tie rack
                                    3};            // trouser and tie rack: a trouser rack

std::string contado(int n, const Nombre& nombre) {
  return std::to_string(n) + " " + (n == 1 ? nombre.uno : nombre.varios);
}

} // namespace

bool ContenidoArmario::vacio() const {
  return baldas == 0 && divisiones == 0 && puertas == 0 &&
         std::all_of(accesorios.begin(), accesorios.end(), [](int n) { return n == 0; });
}

void contarContenido(const Hueco& h, ContenidoArmario& c) {
  for (const Instancia& a : h.instances)
    if (a.modelIndex >= 0 && a.modelIndex < static_cast<int>(c.accesorios.size()))
      ++c.accesorios[static_cast<size_t>(a.modelIndex)];
  if (h.isLeaf()) return;
  ++(h.board->kind == Cubo::KindDivision ? c.divisiones : c.baldas);
  contarContenido(*h.first, c);
  contarContenido(*h.second, c);
}

std::string enumerarContenido(const ContenidoArmario& c) {
  std::vector<std::string> partes;
  if (c.baldas) partes.push_back(contado(c.baldas, {"balda", "baldas"}));
  if (c.divisiones) partes.push_back(contado(c.divisiones, {"división", "divisiones"}));
  int porClase[std::size(kClases)] = {};
  for (size_t m = 0; m < c.accesorios.size(); ++m)
    porClase[kClaseDeModelo[m]] += c.accesorios[m];
  for (size_t k = 0; k < std::size(kClases); ++k)
    if (porClase[k]) partes.push_back(contado(porClase[k], kClases[k]));
  if (c.puertas) partes.push_back(contado(c.puertas, {"puerta", "puertas"}));
  std::string texto;
  for (size_t i = 0; i < partes.size(); ++i) {
    if (i > 0) texto += i + 1 == partes.size() ? " y " : ", ";
    texto += partes[i];
  }
  return texto;
}
