// Check 10: pieces of the cut list that no sheet of board is large enough for.
#include <algorithm>

#include "checks/comprobaciones.h"
#include "checks/interior.h"
#include "checks/textos.h"
#include "order/lista_piezas.h"
#include "wardrobe/hueco.h"

namespace {

using Tipo = ObjetoDiseno::Tipo;

bool esDivision(const Pagina& doc, const ObjetoDiseno& o) {
  const Hueco* h = huecoEn(doc, o.ruta);
  return h && !h->isLeaf() && h->board->kind == Cubo::KindDivision;
}

// How to make the piece come out of one sheet, by what it is: a limit on the wardrobe, to
// follow "para que salga entera, ...", or a change of the design, which starts a sentence.
struct Remedio {
  std::string limite;
  std::string cambio;
  bool operator==(const Remedio&) const = default;
};
Remedio remedioPieza(const Pagina& doc, const Pieza& p, const Hoja& h) {
  const std::string largo = textoCm(h.largo / 10);
  const std::string bajar = " cm de alto: baje la altura del armario.";
  switch (p.objeto.tipo) {
  case Tipo::Carcasa:
    if (p.objeto.indice >= 2)
      return {"el armario no puede pasar de " + largo + " cm de ancho.", {}};
    return {"los costados no pueden pasar de " + largo + bajar, {}};
  case Tipo::Tablero:
    if (esDivision(doc, p.objeto))
      return {"las divisiones no pueden pasar de " + largo + bajar, {}};
    return {{}, "Ponga una división en su hueco («Division»): la balda quedará partida en dos."};
  case Tipo::Hueco:
    return {{}, "Ponga una división en ese hueco («Division»): parte también el fondo."};
  case Tipo::PanelPuerta:
    return {{}, "Parta el panel con un travesaño («Balda» en la vista «Puertas»)."};
  default:
    return {"no puede pasar de " + largo + " cm.", {}};
  }
}

} // namespace

std::vector<Problema> comprobarPiezasEnTableros(const Pagina& doc) {
  // Pieces too large for the same reason (the plinth's and the top's, all as long as the
  // wardrobe is wide) make one sentence.
  struct Grupo {
    const Hoja* hoja;
    Remedio remedio;
    std::vector<Pieza> piezas;
  };
  std::vector<Grupo> grupos;
  for (const Pieza& p : listaPiezas(doc)) {
    const Hoja* h = hojaDe(p);
    if (!h || cabeEnHoja(p, *h)) continue;
    const Remedio remedio = remedioPieza(doc, p, *h);
    const auto g = std::find_if(grupos.begin(), grupos.end(), [&](const Grupo& g) {
      return g.hoja == h && g.remedio == remedio && g.piezas.front().largo == p.largo;
    });
    if (g == grupos.end())
      grupos.push_back({h, remedio, {p}});
    else
      g->piezas.push_back(p);
  }
  std::vector<Problema> out;
  for (const Grupo& g : grupos) {
    const Pieza& p = g.piezas.front();
    const bool varias = g.piezas.size() > 1 || p.cantidad > 1;
    const bool mismoAncho = std::all_of(g.piezas.begin(), g.piezas.end(),
                                        [&](const Pieza& q) { return q.ancho == p.ancho; });
    std::vector<std::string> nombres;
    for (const Pieza& q : g.piezas)
      nombres.push_back("«" + q.nombre + "»");
    const std::string medida =
        mismoAncho ? textoMilimetros(p.largo) + " × " + textoMilimetros(p.ancho) + " mm"
                   : textoMilimetros(p.largo) + " mm de largo";
    out.push_back(
        {Gravedad::Aviso, "pieza-mayor-que-tablero",
         std::string(varias ? "Las piezas " : "La pieza ") + enumerarTextos(nombres) + " " +
             (varias ? "miden " : "mide ") + medida + " y no " + (varias ? "salen" : "sale") +
             " de " + g.hoja->nombre + " de " + textoMilimetros(g.hoja->largo) + " × " +
             textoMilimetros(g.hoja->ancho) + " mm: " + (varias ? "cada una llevará" : "llevará") +
             " una junta a la vista.",
         g.remedio.cambio.empty()
             ? std::string(varias ? "Para que salgan enteras, " : "Para que salga entera, ") +
                   g.remedio.limite
             : g.remedio.cambio,
         p.objeto});
  }
  return out;
}
