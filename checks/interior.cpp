// Walking the compartment tree for the checks, and the kinds of accessory.
#include "checks/interior.h"

#include <array>

#include "checks/textos.h"
#include "document/pagina.h"
#include "wardrobe/armario.h"
#include "wardrobe/biblioteca.h"
#include "wardrobe/cubo.h"
#include "wardrobe/hueco.h"
#include "wardrobe/nombres_huecos.h"

namespace {

void visitar(const Hueco& h, std::vector<int>& ruta, const NombresHuecos& nombres,
             std::vector<HuecoVisto>& out) {
  out.push_back({&h, ruta, nombres.hueco(h), nombres.tablero(h)});
  if (h.isLeaf() || !h.first || !h.second) return;
  ruta.push_back(0);
  visitar(*h.first, ruta, nombres, out);
  ruta.back() = 1;
  visitar(*h.second, ruta, nombres, out);
  ruta.pop_back();
}

// In library order. Drawers, shoe racks and the pull-out trouser racks slide out towards the
// user. The pull-out bar is modelled across its compartment's width, but its rail is narrow
// and runs front to back: it comes out through any opening that reaches it.
constexpr std::array<ClaseAccesorio, 16> kClases = {{
    {"el cajón", "cajones", false, true, false, false, false},             // Cajon Grande 24
    {"el cajón", "cajones", false, true, false, false, false},             // Cajon Cristal 24
    {"el cajón", "cajones", false, true, false, false, false},             // Cajon Normal 17
    {"el cajón", "cajones", false, true, false, false, false},             // Cajon Cristal 17
    {"el cajón", "cajones", false, true, false, false, false},             // Cajon Clasificador
    {"el zapatero", "zapateros", false, true, false, false, false},        // Zapatero Metálico
    {"el zapatero", "zapateros", false, true, false, false, false},        // Zapatero Sin Frente
    {"el zapatero", "zapateros", false, true, false, false, false},        // Cajon Zapatero
    {"la barra", "barras", true, false, true, false, false},               // Barra Normal
    {"la barra", "barras", true, false, true, false, true},                // Barra Abatible
    {"la barra", "barras", true, false, true, true, false},                // Barra Extraible
    {"el pantalonero", "pantaloneros", false, true, false, false, false},  // Cajon Pantalonero
    {"el pantalonero", "pantaloneros", false, false, false, false, false}, // Pantalonero Metalico
    {"el pantalonero", "pantaloneros", false, true, false, false, false},  // Pantalonero Extraible
    {"el corbatero", "corbateros", false, false, false, false, false},     // Corbatero
    {"el pantalonero", "pantaloneros", false, true, false, false, false},  // Pantalonero-Corbatero
}};

constexpr ClaseAccesorio kDesconocido = {"el accesorio", "accesorios", false, false,
                                         false,          false,        false};

} // namespace

std::vector<HuecoVisto> huecosDe(const Pagina& doc) {
  std::vector<HuecoVisto> out;
  if (!doc.armario || !doc.armario->rootCompartment) return out;
  std::vector<int> ruta;
  const NombresHuecos nombres(*doc.armario->rootCompartment);
  visitar(*doc.armario->rootCompartment, ruta, nombres, out);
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

std::string nombreAccesorio(const Instancia& a, int n) {
  const ClaseAccesorio& c = claseAccesorio(a.modelIndex);
  std::string nombre =
      n > 1 ? std::string(c.femenino ? "las " : "los ") + enLetras(n) + " " + c.sustantivos
            : c.sustantivo;
  if (&c == &kDesconocido) return nombre;
  return nombre + " «" + kModelos[a.modelIndex].caption + "»";
}

const char* Sujeto::pronombre() const {
  if (plural()) return femenino ? "las" : "los";
  return femenino ? "la" : "lo";
}

std::string conMayuscula(std::string texto) {
  if (!texto.empty() && texto[0] >= 'a' && texto[0] <= 'z') texto[0] = texto[0] - 'a' + 'A';
  return texto;
}
