// Check 8: compartments and door panels too small to exist or to be of any use.
#include <algorithm>

#include "checks/comprobaciones.h"
#include "checks/interior.h"
#include "checks/textos.h"
#include "document/pagina.h"
#include "doors/huecop.h"
#include "wardrobe/biblioteca.h"
#include "wardrobe/hueco.h"

namespace {

// Reports at most one problem per leaf compartment, tried in order: a negative outer size, then
// contents taller than the space, then a size under the minimum; each of the first two returns, so
// a broken compartment is not also reported as small.
void huecoPequeno(const HuecoVisto& v, std::vector<Problema>& out) {
  const Hueco& h = *v.hueco;
  const std::string nombre = "El " + v.nombre;
  const ObjetoDiseno objeto{ObjetoDiseno::Tipo::Hueco, v.ruta, -1};
  // Sizes as the sentences give them: one that rounds to the limit is at the limit.
  const double ancho = aDecimas(h.size.x), alto = aDecimas(h.size.y + h.usedHeight),
               libre = aDecimas(h.size.y);
  const char* menosPartes =
      "Borre la división o la balda que lo forma («Borrar») y divida en menos partes.";
  // Checked before `libre`, so a compartment with a negative outer size is only reported as that.
  if (ancho < 0 || alto < 0) {
    out.push_back({Gravedad::Error, "hueco-negativo",
                   nombre + " mide " + textoCm(ancho) + " × " + textoCm(alto) +
                       " cm: se dividió en más partes de las que caben y no se puede hacer.",
                   menosPartes, objeto});
    return;
  }
  // `alto` adds `usedHeight` back onto `size.y`, while `libre` is `size.y` alone, so this catches
  // contents taller than the space; for example, `size.y` of -3.2 reports the contents as 3.2 cm
  // too tall.
  if (libre < 0) {
    out.push_back({Gravedad::Error, "hueco-negativo",
                   "Lo que hay en el " + v.nombre + " mide " + textoCm(-libre) +
                       " cm más que el hueco: no cabe.",
                   "Baje o quite un accesorio («Borrar»), o haga el hueco más alto moviendo la "
                   "balda de encima.",
                   objeto});
    return;
  }
  // Rounded like the sizes, so a compartment that shows as exactly the minimum passes.
  const double minimo = aDecimas(huecoMinimo());
  if (ancho < minimo || alto < minimo)
    out.push_back(
        {Gravedad::Error, "hueco-pequeno",
         nombre + " mide " + textoCm(ancho) + " × " + textoCm(alto) + " cm: en menos de " +
             textoCm(minimo) + " cm no cabe ningún accesorio ni se alcanza a limpiarlo.",
         "Mueva la división o la balda que lo forma («Mover»), o bórrela («Borrar»).", objeto});
}

// Walks a door's panel tree depth first, lower part before upper, numbering the leaf panels 1, 2,
// … in that order through the shared `numero`; `ruta` records the turns (0 lower, 1 upper) and is
// restored before each return.
void panelesSinMedida(const HuecoP& p, int puerta, std::vector<int>& ruta, int& numero,
                      std::vector<Problema>& out) {
  // A split missing either part is counted and checked as a single panel.
  if (p.isSplit() && p.lower && p.upper) {
    ruta.push_back(0);
    panelesSinMedida(*p.lower, puerta, ruta, numero, out);
    ruta.back() = 1;
    panelesSinMedida(*p.upper, puerta, ruta, numero, out);
    ruta.pop_back();
    return;
  }
  ++numero;
  // A panel passes only when both sides exceed `kMedidaDespreciable`; these sizes are compared
  // unrounded.
  if (p.size.x > kMedidaDespreciable && p.size.y > kMedidaDespreciable) return;
  out.push_back({Gravedad::Error, "panel-sin-medida",
                 "El panel " + std::to_string(numero) + " de la puerta " +
                     std::to_string(puerta + 1) + " mide " + textoCm(p.size.x) + " × " +
                     textoCm(p.size.y) +
                     " cm: un travesaño quedó pegado a otro y el panel no se puede hacer.",
                 "Separe los travesaños arrastrándolos con «Mover» en la vista «Puertas», o "
                 "borre uno («Borrar»).",
                 ObjetoDiseno{ObjetoDiseno::Tipo::PanelPuerta, ruta, puerta}});
}

} // namespace

// The lowest height among the library's models, but never less than `kHuecoMinimo`; the loop is
// seeded from the first model.
double huecoMinimo() {
  double masBajo = kModelos[0].alto;
  for (const ModeloAccesorio& m : kModelos)
    masBajo = std::min(masBajo, m.alto);
  return std::max(kHuecoMinimo, masBajo);
}

std::vector<Problema> comprobarHuecos(const Pagina& doc) {
  std::vector<Problema> out;
  // Only leaf compartments are checked.
  for (const HuecoVisto& v : huecosDe(doc))
    if (v.hueco->isLeaf()) huecoPequeno(v, out);
  for (size_t i = 0; i < doc.puertas.size(); ++i) {
    // Doors without a `rootPanel` are skipped; each other door starts its own path and its panel
    // numbering from 1.
    if (!doc.puertas[i].rootPanel) continue;
    std::vector<int> ruta;
    int numero = 0;
    panelesSinMedida(*doc.puertas[i].rootPanel, static_cast<int>(i), ruta, numero, out);
  }
  return out;
}
