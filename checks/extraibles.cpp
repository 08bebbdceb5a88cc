// Checks 1 and 2: what is pulled out towards the user must find an opening between the doors.
#include <algorithm>

#include "checks/comprobaciones.h"
#include "checks/cruces_puertas.h"
#include "checks/interior.h"
#include "checks/textos.h"
#include "room/pagina.h"
#include "wardrobe/hueco.h"

namespace {

// Something that slides out towards the user, with its front along the width.
struct Extraible {
  std::string nombre; // "el cajón «Cajon Grande 24» del hueco 1"
  Tramo frente;
  Tramo hueco;           // the compartment's width
  double fraccion = 1;   // share of the compartment's width it takes
  std::vector<int> ruta; // its compartment (the split one, for a shelf)
  ObjetoProblema objeto;
};

std::vector<Extraible> extraibles(const Pagina& doc) {
  std::vector<Extraible> out;
  for (const HuecoVisto& v : huecosDe(doc)) {
    const Hueco& h = *v.hueco;
    const Tramo hueco{h.position.x, h.position.x + h.size.x};
    if (!h.isLeaf() && h.board->kind == Cubo::KindShelf &&
        h.board->shelfType == Cubo::ShelfPullOut) {
      const Balda& b = *h.board;
      out.push_back({"la balda extraíble a " + textoCm(b.position.y) + " cm del suelo",
                     {b.position.x, b.position.x + b.size.x},
                     hueco,
                     1,
                     v.ruta,
                     {ObjetoProblema::Tipo::Tablero, v.ruta, -1}});
    }
    for (size_t i = 0; i < h.instances.size(); ++i) {
      const Instancia& a = h.instances[i];
      if (!claseAccesorio(a.modelIndex).pasaPorPuertas) continue;
      out.push_back({nombreAccesorio(a) + " del hueco " + std::to_string(v.numero),
                     {a.position.x, a.position.x + a.size.x},
                     hueco,
                     a.widthFraction,
                     v.ruta,
                     {ObjetoProblema::Tipo::Accesorio, v.ruta, static_cast<int>(i)}});
    }
  }
  return out;
}

bool masAnchoQueAbertura(const Extraible& e, double abertura) {
  return e.frente.largo() > abertura + kMedidaDespreciable;
}

bool libreDeCruces(const Tramo& t, const std::vector<CrucePuertas>& cruces) {
  return std::none_of(cruces.begin(), cruces.end(), [&](const CrucePuertas& c) {
    return t.solape(c.tramo) > kMedidaDespreciable;
  });
}

// How to get the front out from behind the stretch: across to the other side of its
// compartment when it takes only part of it, else by moving the division beside it the
// shorter way.
std::string arregloCruce(const Pagina& doc, const Extraible& e, const Tramo& cruce,
                         const std::vector<CrucePuertas>& cruces) {
  if (e.fraccion < 1) {
    const double ancho = e.frente.largo();
    const bool alaIzquierda = e.frente.desde - e.hueco.desde < e.hueco.hasta - e.frente.hasta;
    const Tramo otroLado = alaIzquierda ? Tramo{e.hueco.hasta - ancho, e.hueco.hasta}
                                        : Tramo{e.hueco.desde, e.hueco.desde + ancho};
    if (libreDeCruces(otroLado, cruces))
      return "Páselo al otro lado del hueco con un doble clic en la vista «Frontal».";
  }
  const DivisionesVecinas vecinas = divisionesVecinas(doc, e.ruta);
  const double aLaIzquierda = e.frente.hasta - cruce.desde; // to end before the stretch
  const double aLaDerecha = cruce.hasta - e.frente.desde;   // to start after it
  const bool porLaDerecha = vecinas.derecha && (!vecinas.izquierda || aLaIzquierda <= aLaDerecha);
  const std::string otroHueco = "póngalo en un hueco que no quede detrás del cruce.";
  if (porLaDerecha)
    return "Mueva la división de su derecha " + textoCm(aLaIzquierda) +
           " cm a la izquierda (herramienta «Mover»), o " + otroHueco;
  if (vecinas.izquierda)
    return "Mueva la división de su izquierda " + textoCm(aLaDerecha) +
           " cm a la derecha (herramienta «Mover»), o " + otroHueco;
  return "Divida el hueco para que el cruce de las puertas caiga en una división, o " + otroHueco;
}

} // namespace

std::vector<Problema> comprobarExtraiblesTrasCruce(const Pagina& doc) {
  std::vector<Problema> out;
  const std::vector<CrucePuertas> cruces = crucesDePuertas(doc);
  if (cruces.empty()) return out;
  const double abertura = aberturaMayor(doc);
  for (const Extraible& e : extraibles(doc)) {
    if (masAnchoQueAbertura(e, abertura)) continue;
    for (const CrucePuertas& c : cruces) {
      const double solape = e.frente.solape(c.tramo);
      if (solape <= kMedidaDespreciable) continue;
      out.push_back({Gravedad::Error, "extraible-tras-cruce",
                     conMayuscula(e.nombre) + " queda " + textoCm(solape) +
                         " cm detrás del cruce de las puertas " +
                         enumerar({c.izquierda + 1, c.izquierda + 2}) + " (de " +
                         textoCm(c.tramo.desde) + " a " + textoCm(c.tramo.hasta) +
                         " cm): ninguna puerta abierta lo deja libre y no se puede sacar.",
                     arregloCruce(doc, e, c.tramo, cruces), e.objeto});
      break;
    }
  }
  return out;
}

std::vector<Problema> comprobarExtraiblesAnchos(const Pagina& doc) {
  std::vector<Problema> out;
  const int n = static_cast<int>(doc.puertas.size());
  if (n < 2) return out;
  const double abertura = aberturaMayor(doc);
  for (const Extraible& e : extraibles(doc)) {
    if (!masAnchoQueAbertura(e, abertura)) continue;
    out.push_back({Gravedad::Error, "extraible-mas-ancho-que-abertura",
                   conMayuscula(e.nombre) + " mide " + textoCm(e.frente.largo()) +
                       " cm de ancho y la mayor abertura que dejan las " + enLetras(n) +
                       " puertas es de " + textoCm(abertura) +
                       " cm: no cabe por ella y no se puede sacar.",
                   "Divida el hueco con una división para que no pase de " + textoCm(abertura) +
                       " cm de ancho.",
                   e.objeto});
  }
  return out;
}
