// Door-panel counts from the doors' finishes.
#include "order/paneles_pedido.h"

#include <algorithm>
#include <map>

#include "document/pagina.h"
#include "doors/huecop.h"
#include "doors/puerta.h"

namespace {

// Places in cuentasPaneles().
enum Cuenta {
  LunaNormal,
  LunaViselada,
  Madera,
  Persiana,
  LunaColor,
  LunaOxidoColor,
  Melamina,
  CristalTraslucido,
  CristalTraslucidoDiseno,
  CristalTransparenteMadera,
};

// The finish slots of the swatches ("Madera" ... "Biselado") as order kinds.
constexpr std::array<int, 8> kPorTextura = {Madera,
                                            Persiana,
                                            CristalTraslucido,
                                            CristalTraslucidoDiseno,
                                            CristalTransparenteMadera,
                                            LunaNormal,
                                            LunaOxidoColor,
                                            LunaViselada};

int cuentaDePanel(const HuecoP& p) {
  if (p.colour != -1) return LunaColor;
  if (p.texture >= 0 && p.texture < static_cast<int>(kPorTextura.size()))
    return kPorTextura[static_cast<size_t>(p.texture)];
  return -1;
}

// The area each kind takes in the leaves of a panel tree.
void areas(const HuecoP& p, std::map<int, double>& porCuenta) {
  if (p.isSplit() && p.lower && p.upper) {
    areas(*p.lower, porCuenta);
    areas(*p.upper, porCuenta);
    return;
  }
  const int c = cuentaDePanel(p);
  if (c != -1) porCuenta[c] += std::max(0.0, p.size.x) * std::max(0.0, p.size.y);
}

} // namespace

int tipoPanelDePuerta(const Puerta& p) {
  if (!p.rootPanel) return -1;
  std::map<int, double> porCuenta;
  areas(*p.rootPanel, porCuenta);
  if (porCuenta.empty()) return -1;
  if (porCuenta.count(CristalTransparenteMadera) && porCuenta.count(Madera))
    return CristalTransparenteMadera;
  // The largest; on a tie, the first in the order form's order.
  const auto mayor =
      std::max_element(porCuenta.begin(), porCuenta.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  return mayor->first;
}

std::array<int, 10> panelesDelDiseno(const Pagina& doc) {
  std::array<int, 10> cuentas{};
  for (const Puerta& p : doc.puertas) {
    const int c = tipoPanelDePuerta(p);
    if (c >= 0) ++cuentas[static_cast<size_t>(c)];
  }
  return cuentas;
}
