// The meeting stretches of the doors and the widest opening they leave, from the doors and
// the carcass as the design holds them.
#include "checks/cruces_puertas.h"

#include <algorithm>

#include "document/pagina.h"
#include "doors/puerta.h"
#include "wardrobe/armario.h"

namespace {

double anchoMontante(const DeepPtr<BaldaPuerta>& montante) {
  return montante ? std::max(0.0, montante->size.x) : 0.0;
}

} // namespace

double Tramo::solape(const Tramo& otro) const {
  return std::max(0.0, std::min(hasta, otro.hasta) - std::max(desde, otro.desde));
}

double solapePorCruce(int numPuertas) {
  if (numPuertas < 2) return 0;
  return overlapAllowance(numPuertas) / (numPuertas - 1);
}

std::vector<CrucePuertas> crucesDePuertas(const Pagina& doc) {
  std::vector<CrucePuertas> cruces;
  const int n = static_cast<int>(doc.puertas.size());
  const double mitad = solapePorCruce(n) / 2;
  for (int i = 0; i + 1 < n; ++i) {
    const Puerta& izq = doc.puertas[static_cast<size_t>(i)];
    const Puerta& der = doc.puertas[static_cast<size_t>(i) + 1];
    // Laid doors meet exactly; doors read from a file may overlap or leave a gap.
    const double finIzq = izq.position.x + izq.size.x;
    const double inicioDer = der.position.x;
    const double desde = std::min(finIzq, inicioDer) - mitad - anchoMontante(izq.rightStile);
    const double hasta = std::max(finIzq, inicioDer) + mitad + anchoMontante(der.leftStile);
    cruces.push_back({i, {desde, hasta}});
  }
  return cruces;
}

double anchoInterior(const Armario& a) {
  return a.rightSide.position.x - (a.leftSide.position.x + a.leftSide.size.x);
}

double aberturaMayor(const Pagina& doc) {
  if (!doc.armario) return 0;
  const double interior = anchoInterior(*doc.armario);
  const int n = static_cast<int>(doc.puertas.size());
  if (n < 2) return interior;
  const double solape = solapePorCruce(n);
  double mayor = 0;
  for (int k = 0; k < n; ++k) {
    // The other doors stacked away: their widths, less the overlap of each pair of them that
    // meets without door k between.
    double apiladas = 0;
    for (int j = 0; j < n; ++j)
      if (j != k) apiladas += doc.puertas[static_cast<size_t>(j)].size.x;
    for (int j = 0; j + 1 < n; ++j)
      if (j != k && j + 1 != k) apiladas -= solape;
    mayor = std::max(mayor, interior - apiladas);
  }
  return mayor;
}
