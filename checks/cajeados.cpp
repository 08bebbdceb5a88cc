// Check 3: a cajeado standing where the wardrobe's carcass is.
#include <algorithm>

#include "checks/comprobaciones.h"
#include "checks/planta.h"
#include "checks/textos.h"
#include "document/pagina.h"
#include "wardrobe/armario.h"

namespace {

// How to mend it: the longer free stretch of the wall beside the cajeado, or a shallower
// wardrobe when the cajeado only reaches into its front.
std::string arreglo(const Armario& a, const Solape& s) {
  const double izquierda = s.desdeX, derecha = a.size.x - s.hastaX;
  const double libre = std::max(izquierda, derecha);
  std::string texto;
  if (libre >= kHolguraCajeado)
    texto = "Parta la pared en el borde del cajeado (un punto más con «Crear Pared») y construya "
            "el armario en el tramo libre, de " +
            textoCm(libre) + " cm";
  else
    texto = "El cajeado ocupa todo el ancho del armario: construya el armario en otra pared";
  if (s.desdeY >= kHolguraCajeado)
    texto += ", o haga el armario de " + textoCm(s.desdeY) + " cm de fondo";
  return texto + "; si el cajeado está mal dibujado, muévalo a su sitio.";
}

} // namespace

std::vector<Problema> comprobarCajeados(const Pagina& doc) {
  std::vector<Problema> out;
  if (!doc.armario) return out;
  const Armario& a = *doc.armario;
  for (int k = 0; k < doc.numCajeados(); ++k) {
    const Pilar& c = doc.cajeados[static_cast<size_t>(k)];
    // A box-out above or below the wardrobe (a beam, a step) leaves it alone.
    const double bajo = std::max(0.0, c.posicion.y);
    const double alto = std::min(a.size.y, c.posicion.y + c.tamano.y);
    if (alto - bajo <= kHolguraCajeado) continue;
    const Solape s = solapeConArmario(a, huellaCajeado(c));
    if (s.ancho() <= kHolguraCajeado || s.fondo() <= kHolguraCajeado) continue;
    out.push_back({Gravedad::Error, "cajeado-en-armario",
                   "El cajeado " + std::to_string(k + 1) + " se mete " + textoCm(s.ancho()) +
                       " cm a lo ancho y " + textoCm(s.fondo()) +
                       " cm a lo hondo en el armario: las vistas lo dibujan atravesándolo, "
                       "pero en la obra el armario no cabe.",
                   arreglo(a, s), ObjetoDiseno{ObjetoDiseno::Tipo::Cajeado, {}, k}});
  }
  return out;
}
