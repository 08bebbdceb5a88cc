// Check 6: hanging bars need a hanger's depth and room for clothes under them.
#include "checks/comprobaciones.h"
#include "checks/interior.h"
#include "checks/textos.h"
#include "room/pagina.h"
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
  for (const HuecoVisto& v : huecosDe(doc)) {
    const Hueco& h = *v.hueco;
    for (size_t i = 0; i < h.instances.size(); ++i) {
      const Instancia& a = h.instances[i];
      const ClaseAccesorio& clase = claseAccesorio(a.modelIndex);
      if (!clase.barra) continue;
      const std::string nombre =
          conMayuscula(nombreAccesorio(a)) + " del hueco " + std::to_string(v.numero);
      const ObjetoProblema objeto{ObjetoProblema::Tipo::Accesorio, v.ruta, static_cast<int>(i)};

      if (!clase.deFrente && fondo < kFondoMinimoPercha - kMedidaDespreciable)
        out.push_back({Gravedad::Aviso, "barra-poco-fondo",
                       nombre + " cuelga la ropa en un armario de " + textoCm(fondo) +
                           " cm de fondo por dentro: una percha necesita " +
                           textoCm(kFondoMinimoPercha) + " cm, y la ropa rozaría las puertas.",
                       "Use una «Barra Extraible», que cuelga la ropa de frente, o un armario "
                       "más profundo («Profundidad» en «Configurar»).",
                       objeto});

      const double necesita = clase.abatible ? kAlturaBajoBarraAbatible : kAlturaBajoBarra;
      const double libre = libreDebajo(h, i);
      if (libre >= necesita - kMedidaDespreciable) continue;
      const double falta = necesita - libre;
      // Raising the bar takes the free space above it.
      const std::string arreglo =
          h.size.y >= falta - kMedidaDespreciable
              ? "Súbala " + textoCm(falta) + " cm arrastrándola con «Mover»."
              : "El hueco no da para tanto: mueva la balda de encima para hacerlo más alto, "
                "quite lo que tiene debajo o cuelgue ahí solo ropa corta.";
      out.push_back({Gravedad::Aviso, "barra-poco-alto",
                     nombre + " deja " + textoCm(libre) +
                         " cm libres debajo: la ropa colgada necesita al menos " +
                         textoCm(necesita) + " cm.",
                     arreglo, objeto});
    }
  }
  return out;
}
