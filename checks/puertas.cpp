// Check 7: door widths a sliding door works well at, and enough doors for the width.
#include <algorithm>

#include "checks/comprobaciones.h"
#include "checks/textos.h"
#include "document/pagina.h"
#include "doors/puerta.h"
#include "wardrobe/armario.h"

namespace {

// Beyond this many doors a row is not worth suggesting.
constexpr int kMasPuertas = 20;

// Both limits are inclusive and widened by kMedidaDespreciable, so a width just past a limit still
// passes.
bool anchoBueno(double w) {
  return w >= kPuertaMasEstrecha - kMedidaDespreciable &&
         w <= kPuertaMasAncha + kMedidaDespreciable;
}

// The number of doors nearest to n, going `paso` (+1 or -1) from it, whose widths are good;
// 0 when none is. A single sliding door has nowhere to slide, so two is the fewest.
int cuantasPuertas(double anchoArmario, int n, int paso) {
  // The search starts at n + paso, never at n itself, and stays between 2 and kMasPuertas. For
  // example, one door searching upwards tries 2, 3 and so on, taking the first count whose
  // doorWidth is good.
  for (int m = n + paso; m >= 2 && m <= kMasPuertas; m += paso)
    if (anchoBueno(doorWidth(anchoArmario, m))) return m;
  return 0;
}

// Singular or plural wording, chosen by how many door numbers are listed.
std::string puertasNombradas(const std::vector<int>& numeros) {
  return (numeros.size() == 1 ? "La puerta " : "Las puertas ") + enumerar(numeros) +
         (numeros.size() == 1 ? " mide " : " miden ");
}

std::string usar(int m, int n, const char* boton) {
  return "Use " + enLetras(m) + " puertas en lugar de " + enLetras(n) + " («" + boton + "»).";
}

// The fix offered when cuantasPuertas finds no count in either direction.
const char* kSinArreglo =
    "Ningún número de puertas correderas da hojas de entre 45 y 120 cm en este armario.";

} // namespace

std::vector<Problema> comprobarPuertas(const Pagina& doc) {
  std::vector<Problema> out;
  const int n = static_cast<int>(doc.puertas.size());
  // Without doors or a wardrobe there is nothing to check.
  if (n == 0 || !doc.armario) return out;
  const double W = doc.armario->size.x;
  const ObjetoDiseno primera{ObjetoDiseno::Tipo::Puerta, {}, 0};

  // A single door gets its own warning and returns early, so the width checks below never run on
  // it.
  if (n == 1) {
    const int m = cuantasPuertas(W, 1, +1);
    out.push_back({Gravedad::Aviso, "una-puerta",
                   "Una sola puerta corredera tapa todo el frente y no tiene adónde correr: el "
                   "armario no se puede abrir.",
                   m ? usar(m, 1, "Puerta +") : kSinArreglo, primera});
    return out;
  }

  std::vector<int> anchas, estrechas;
  double masAncha = 0, masEstrecha = 0;
  // The lists hold door numbers counted from 1. The widest and narrowest widths are seeded from
  // the first door that qualifies; starting std::min from 0 would keep 0.
  for (int i = 0; i < n; ++i) {
    const double w = doc.puertas[static_cast<size_t>(i)].size.x;
    if (w > kPuertaMasAncha + kMedidaDespreciable) {
      masAncha = anchas.empty() ? w : std::max(masAncha, w);
      anchas.push_back(i + 1);
    }
    if (w < kPuertaMasEstrecha - kMedidaDespreciable) {
      masEstrecha = estrechas.empty() ? w : std::min(masEstrecha, w);
      estrechas.push_back(i + 1);
    }
  }
  if (!anchas.empty()) {
    // Doors that are too wide are mended with more doors (+1), and doors that are too narrow with
    // fewer (−1, below). The object names the first offending door, its number turned back into a
    // 0-based index.
    const int m = cuantasPuertas(W, n, +1);
    out.push_back({Gravedad::Aviso, "puerta-ancha",
                   puertasNombradas(anchas) + textoCm(masAncha) +
                       " cm de ancho: una puerta corredera de más de " + textoCm(kPuertaMasAncha) +
                       " cm pesa, se descuelga y cuesta moverla.",
                   m ? usar(m, n, "Puerta +") : kSinArreglo,
                   ObjetoDiseno{ObjetoDiseno::Tipo::Puerta, {}, anchas.front() - 1}});
  }
  if (!estrechas.empty()) {
    const int m = cuantasPuertas(W, n, -1);
    out.push_back({Gravedad::Aviso, "puerta-estrecha",
                   puertasNombradas(estrechas) + textoCm(masEstrecha) +
                       " cm de ancho: una puerta corredera de menos de " +
                       textoCm(kPuertaMasEstrecha) +
                       " cm se atranca al correr y deja una abertura en la que no cabe nada.",
                   m ? usar(m, n, "Puerta -") : kSinArreglo,
                   ObjetoDiseno{ObjetoDiseno::Tipo::Puerta, {}, estrechas.front() - 1}});
  }
  return out;
}
