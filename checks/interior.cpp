// Walking the compartment tree for the checks, and the kinds of accessory.
#include "checks/interior.h"

#include <array>

#include "room/pagina.h"
#include "wardrobe/armario.h"
#include "wardrobe/biblioteca.h"
#include "wardrobe/cubo.h"
#include "wardrobe/hueco.h"

namespace {

void visitar(const Hueco& h, std::vector<int>& ruta, int& hojas, std::vector<HuecoVisto>& out) {
  out.push_back({&h, ruta, h.isLeaf() ? ++hojas : 0});
  if (h.isLeaf() || !h.first || !h.second) return;
  ruta.push_back(0);
  visitar(*h.first, ruta, hojas, out);
  ruta.back() = 1;
  visitar(*h.second, ruta, hojas, out);
  ruta.pop_back();
}

// In library order. Drawers, shoe racks and the pull-out trouser racks slide out towards the
// user. The pull-out bar is modelled across its compartment's width, but its rail is narrow
// and runs front to back: it comes out through any opening that reaches it.
constexpr std::array<ClaseAccesorio, 16> kClases = {{
    {"el cajón", true, false, false, false},        // Cajon Grande 24
    {"el cajón", true, false, false, false},        // Cajon Cristal 24
    {"el cajón", true, false, false, false},        // Cajon Normal 17
    {"el cajón", true, false, false, false},        // Cajon Cristal 17
    {"el cajón", true, false, false, false},        // Cajon Clasificador
    {"el zapatero", true, false, false, false},     // Zapatero Metálico
    {"el zapatero", true, false, false, false},     // Zapatero Sin Frente
    {"el zapatero", true, false, false, false},     // Cajon Zapatero
    {"la barra", false, true, false, false},        // Barra Normal
    {"la barra", false, true, false, true},         // Barra Abatible
    {"la barra", false, true, true, false},         // Barra Extraible
    {"el pantalonero", true, false, false, false},  // Cajon Pantalonero
    {"el pantalonero", false, false, false, false}, // Pantalonero Metalico
    {"el pantalonero", true, false, false, false},  // Pantalonero Extraible
    {"el corbatero", false, false, false, false},   // Corbatero
    {"el pantalonero", true, false, false, false},  // Pantalonero-Corbatero
}};

constexpr ClaseAccesorio kDesconocido = {"el accesorio", false, false, false, false};

} // namespace

std::vector<HuecoVisto> huecosDe(const Pagina& doc) {
  std::vector<HuecoVisto> out;
  if (!doc.armario || !doc.armario->rootCompartment) return out;
  std::vector<int> ruta;
  int hojas = 0;
  visitar(*doc.armario->rootCompartment, ruta, hojas, out);
  return out;
}

const Hueco* huecoEn(const Pagina& doc, const std::vector<int>& ruta) {
  if (!doc.armario || !doc.armario->rootCompartment) return nullptr;
  const Hueco* h = doc.armario->rootCompartment.get();
  for (int paso : ruta) {
    if (h->isLeaf()) return nullptr;
    h = paso == 0 ? h->first.get() : h->second.get();
    if (!h) return nullptr;
  }
  return h;
}

DivisionesVecinas divisionesVecinas(const Pagina& doc, const std::vector<int>& ruta) {
  DivisionesVecinas v;
  if (!doc.armario || !doc.armario->rootCompartment) return v;
  const Hueco* h = doc.armario->rootCompartment.get();
  // Deeper splits stand nearer, so each one found replaces the one before it.
  for (int paso : ruta) {
    if (h->isLeaf() || !h->first || !h->second) break;
    if (h->board->kind == Cubo::KindDivision) (paso == 0 ? v.derecha : v.izquierda) = h;
    h = paso == 0 ? h->first.get() : h->second.get();
  }
  return v;
}

const ClaseAccesorio& claseAccesorio(int modelIndex) {
  if (modelIndex < 0 || modelIndex >= static_cast<int>(kClases.size())) return kDesconocido;
  return kClases[static_cast<size_t>(modelIndex)];
}

std::string nombreAccesorio(const Instancia& a) {
  const ClaseAccesorio& c = claseAccesorio(a.modelIndex);
  if (&c == &kDesconocido) return c.sustantivo;
  return std::string(c.sustantivo) + " «" + kModelos[a.modelIndex].caption + "»";
}

std::string conMayuscula(std::string texto) {
  if (!texto.empty() && texto[0] >= 'a' && texto[0] <= 'z') texto[0] = texto[0] - 'a' + 'A';
  return texto;
}
