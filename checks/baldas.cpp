// Check 5: shelves longer than their thickness carries.
#include "checks/comprobaciones.h"
#include "checks/interior.h"
#include "checks/textos.h"
#include "document/pagina.h"
#include "wardrobe/hueco.h"

namespace {

// The thicker shelf the configuration dialog offers for the wardrobes built after it.
constexpr double kGrosorBaldaGruesa = 2.4;

} // namespace

double vanoMaximoBalda(double grosor) {
  // Sag under a load spread over the shelf grows with the cube of the span over the cube of
  // the thickness; held to the same share of the span, the span goes with the thickness.
  return kVanoBaldaReferencia * grosor / kGrosorBaldaReferencia;
}

std::vector<Problema> comprobarVanoBaldas(const Pagina& doc) {
  std::vector<Problema> out;
  for (const HuecoVisto& v : huecosDe(doc)) {
    const Hueco& h = *v.hueco;
    if (h.isLeaf() || h.board->kind != Cubo::KindShelf) continue;
    const Balda& b = *h.board;
    const double grosor = b.size.y, vano = b.size.x;
    if (grosor <= 0) continue; // a board with no thickness is no shelf to load
    const double maximo = vanoMaximoBalda(grosor);
    if (aDecimas(vano) <= aDecimas(maximo)) continue;
    std::string arreglo =
        "Divida el hueco con una división para que ningún tramo pase de " + textoCm(maximo) + " cm";
    if (grosor < kGrosorBaldaGruesa && vano <= vanoMaximoBalda(kGrosorBaldaGruesa))
      arreglo += ", o use baldas de " + textoCm(kGrosorBaldaGruesa) + " (aguantan " +
                 textoCm(vanoMaximoBalda(kGrosorBaldaGruesa)) +
                 " cm; «Espesor de la Balda» en «Configurar», para los armarios que cree después)";
    out.push_back({Gravedad::Aviso, "balda-larga",
                   "La " + v.tablero + " (a " + textoCm(b.position.y) + " cm del suelo) mide " +
                       textoCm(vano) + " cm entre apoyos: con " + textoCm(grosor) +
                       " cm de grosor aguanta sin combarse " + textoCm(maximo) +
                       " cm, y cargada se curvará a la vista.",
                   arreglo + ".", ObjetoDiseno{ObjetoDiseno::Tipo::Tablero, v.ruta, -1}});
  }
  return out;
}
