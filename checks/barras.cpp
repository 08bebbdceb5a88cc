// Check 6: hanging bars need a hanger's depth and room for clothes under them.
#include <algorithm>

#include "checks/comprobaciones.h"
#include "checks/interior.h"
#include "checks/textos.h"
#include "document/pagina.h"
#include "wardrobe/armario.h"
#include "wardrobe/hueco.h"

namespace {

// Free height under accessory i of leaf h: from the underside of its box down to the top of
// the accessory below it, or to the compartment's bottom.
double libreDebajo(const Hueco& h, size_t i) {
  const Instancia& a = h.instances[i];
  const double debajo =
      i == 0 ? a.position.y
             : h.instances[i - 1].position.y + h.instances[i - 1].gap + h.instances[i - 1].size.y;
  return a.position.y + a.gap - debajo;
}

} // namespace

double fondoInterior(const Armario& a) { return a.size.z - a.backThickness; }

std::vector<Problema> comprobarBarras(const Pagina& doc) {
  std::vector<Problema> out;
  if (!doc.armario) return out;
  const double fondo = fondoInterior(*doc.armario);
  const bool poco = aDecimas(fondo) < aDecimas(kFondoMinimoPercha);
  for (const HuecoVisto& v : huecosDe(doc)) {
    const Hueco& h = *v.hueco;
    // Too little depth is the wardrobe's, the same for every bar of a model in a compartment:
    // one sentence for them all.
    std::vector<int> modelos;
    for (size_t i = 0; i < h.instances.size() && poco; ++i) {
      const Instancia& a = h.instances[i];
      const ClaseAccesorio& clase = claseAccesorio(a.modelIndex);
      if (!clase.barra || clase.deFrente ||
          std::find(modelos.begin(), modelos.end(), a.modelIndex) != modelos.end())
        continue;
      modelos.push_back(a.modelIndex);
      const int cuantas = static_cast<int>(
          std::count_if(h.instances.begin(), h.instances.end(),
                        [&](const Instancia& b) { return b.modelIndex == a.modelIndex; }));
      out.push_back({Gravedad::Aviso, "barra-poco-fondo",
                     conMayuscula(nombreAccesorio(a, cuantas)) + " del " + v.nombre + " " +
                         (cuantas > 1 ? "cuelgan" : "cuelga") + " la ropa en un armario de " +
                         textoCm(fondo) + " cm de fondo por dentro: una percha necesita " +
                         textoCm(kFondoMinimoPercha) + " cm, y la ropa rozaría las puertas.",
                     "Use una «Barra Extraible», que cuelga la ropa de frente, o un armario "
                     "más profundo («Profundidad» en «Configurar»).",
                     ObjetoDiseno{ObjetoDiseno::Tipo::Accesorio, v.ruta, static_cast<int>(i)}});
    }
    for (size_t i = 0; i < h.instances.size(); ++i) {
      const Instancia& a = h.instances[i];
      const ClaseAccesorio& clase = claseAccesorio(a.modelIndex);
      if (!clase.barra) continue;
      const double necesita = clase.abatible ? kAlturaBajoBarraAbatible : kAlturaBajoBarra;
      const double libre = libreDebajo(h, i);
      const double falta = aDecimas(necesita - libre);
      if (falta <= 0) continue;
      // Raising the bar takes the free space above it.
      const std::string arreglo =
          aDecimas(h.size.y) >= falta
              ? "Súbala " + textoCm(falta) + " cm arrastrándola con «Mover»."
              : "El hueco no da para tanto: mueva la balda de encima para hacerlo más alto, "
                "quite lo que tiene debajo o cuelgue ahí solo ropa corta.";
      out.push_back(
          {Gravedad::Aviso, "barra-poco-alto",
           conMayuscula(nombreAccesorio(a)) + " del " + v.nombre + " deja " + textoCm(libre) +
               " cm libres debajo: la ropa colgada necesita al menos " + textoCm(necesita) + " cm.",
           arreglo, ObjetoDiseno{ObjetoDiseno::Tipo::Accesorio, v.ruta, static_cast<int>(i)}});
    }
  }
  return out;
}
