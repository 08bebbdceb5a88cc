// Checks 1 and 2: what is pulled out towards the user must find an opening between the doors.
#include <algorithm>
#include <cmath>

#include "checks/comprobaciones.h"
#include "checks/cruces_puertas.h"
#include "checks/interior.h"
#include "checks/textos.h"
#include "document/pagina.h"
#include "wardrobe/hueco.h"

namespace {

// Something that slides out towards the user, with its front along the width: one pull-out
// shelf, or the accessories of one model stacked in a compartment with their fronts at the same
// place, which share their fate and are reported together.
struct Extraible {
  Sujeto sujeto; // "el cajón «Cajon Grande 24» del hueco 1", "los dos cajones..."
  Tramo frente;
  Tramo hueco;           // the compartment's width
  double fraccion = 1;   // share of the compartment's width it takes
  std::vector<int> ruta; // its compartment (the split one, for a shelf)
  ObjetoDiseno objeto;   // the first of them
};

// The same front, to a tenth of a millimetre.
bool mismoFrente(const Tramo& a, const Tramo& b) {
  return std::abs(a.desde - b.desde) < 0.01 && std::abs(a.hasta - b.hasta) < 0.01;
}

std::vector<Extraible> extraibles(const Pagina& doc) {
  std::vector<Extraible> out;
  for (const HuecoVisto& v : huecosDe(doc)) {
    const Hueco& h = *v.hueco;
    const Tramo hueco{h.position.x, h.position.x + h.size.x};
    if (!h.isLeaf() && h.board->kind == Cubo::KindShelf &&
        h.board->shelfType == Cubo::ShelfPullOut) {
      const Balda& b = *h.board;
      out.push_back({{"la " + v.tablero + " (a " + textoCm(b.position.y) + " cm del suelo)", true},
                     {b.position.x, b.position.x + b.size.x},
                     hueco,
                     1,
                     v.ruta,
                     {ObjetoDiseno::Tipo::Tablero, v.ruta, -1}});
    }
    // The accessories of this compartment that come out, grouped by model and front.
    struct Grupo {
      const Instancia* primero;
      int indice;
      int cuantos;
    };
    std::vector<Grupo> grupos;
    for (size_t i = 0; i < h.instances.size(); ++i) {
      const Instancia& a = h.instances[i];
      if (!claseAccesorio(a.modelIndex).pasaPorPuertas) continue;
      const Tramo frente{a.position.x, a.position.x + a.size.x};
      const auto igual = std::find_if(grupos.begin(), grupos.end(), [&](const Grupo& g) {
        return g.primero->modelIndex == a.modelIndex &&
               mismoFrente({g.primero->position.x, g.primero->position.x + g.primero->size.x},
                           frente);
      });
      if (igual != grupos.end())
        ++igual->cuantos;
      else
        grupos.push_back({&a, static_cast<int>(i), 1});
    }
    for (const Grupo& g : grupos) {
      const Instancia& a = *g.primero;
      out.push_back({{nombreAccesorio(a, g.cuantos) + " del " + v.nombre,
                      claseAccesorio(a.modelIndex).femenino, g.cuantos},
                     {a.position.x, a.position.x + a.size.x},
                     hueco,
                     a.widthFraction,
                     v.ruta,
                     {ObjetoDiseno::Tipo::Accesorio, v.ruta, g.indice}});
    }
  }
  return out;
}

bool masAnchoQueAbertura(const Extraible& e, double abertura) {
  return aDecimas(e.frente.largo()) > aDecimas(abertura);
}

// What is left of `t` behind a meeting stretch, as the sentences give it: a share that rounds to
// nothing is none.
double detras(const Tramo& t, const Tramo& cruce) { return aDecimas(t.solape(cruce)); }

bool libreDeCruces(const Tramo& t, const std::vector<CrucePuertas>& cruces) {
  return std::none_of(cruces.begin(), cruces.end(),
                      [&](const CrucePuertas& c) { return detras(t, c.tramo) > 0; });
}

// How to get the front out from behind the stretch: across to the other side of its
// compartment when it takes only part of it, else by moving the division beside it the
// shorter way.
std::string arregloCruce(const Pagina& doc, const Extraible& e, const Tramo& cruce,
                         const std::vector<CrucePuertas>& cruces) {
  const std::string lo = e.sujeto.pronombre();
  if (e.fraccion < 1) {
    const double ancho = e.frente.largo();
    const bool alaIzquierda = e.frente.desde - e.hueco.desde < e.hueco.hasta - e.frente.hasta;
    const Tramo otroLado = alaIzquierda ? Tramo{e.hueco.hasta - ancho, e.hueco.hasta}
                                        : Tramo{e.hueco.desde, e.hueco.desde + ancho};
    if (libreDeCruces(otroLado, cruces))
      return "Páse" + lo + " al otro lado del hueco con un doble clic en la vista «Frontal».";
  }
  const DivisionesVecinas vecinas = divisionesVecinas(doc, e.ruta);
  const double aLaIzquierda = e.frente.hasta - cruce.desde; // to end before the stretch
  const double aLaDerecha = cruce.hasta - e.frente.desde;   // to start after it
  const bool porLaDerecha = vecinas.derecha && (!vecinas.izquierda || aLaIzquierda <= aLaDerecha);
  const std::string otroHueco = "pónga" + lo + " en un hueco que no quede detrás del cruce.";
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
      const double solape = detras(e.frente, c.tramo);
      if (solape <= 0) continue;
      const Sujeto& s = e.sujeto;
      out.push_back({Gravedad::Error, "extraible-tras-cruce",
                     conMayuscula(s.nombre) + " " + s.verbo("queda", "quedan") + " " +
                         textoCm(solape) + " cm detrás del cruce de las puertas " +
                         enumerar({c.izquierda + 1, c.izquierda + 2}) + " (de " +
                         textoCm(c.tramo.desde) + " a " + textoCm(c.tramo.hasta) +
                         " cm): ninguna puerta abierta " + s.pronombre() + " " +
                         s.verbo("deja libre", "deja libres") + " y no se " +
                         s.verbo("puede", "pueden") + " sacar.",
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
    const Sujeto& s = e.sujeto;
    out.push_back(
        {Gravedad::Error, "extraible-mas-ancho-que-abertura",
         conMayuscula(s.nombre) + " " + s.verbo("mide", "miden") + " " + textoCm(e.frente.largo()) +
             " cm de ancho y la mayor abertura que dejan las " + enLetras(n) + " puertas es de " +
             textoCm(abertura) + " cm: no " + s.verbo("cabe", "caben") + " por ella y no se " +
             s.verbo("puede", "pueden") + " sacar.",
         "Divida el hueco con una división para que no pase de " + textoCm(abertura) +
             " cm de ancho.",
         e.objeto});
  }
  return out;
}
