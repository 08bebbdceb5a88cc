// All the checks of a design together, and the problems as text rows.
#include "checks/comprobaciones.h"

#include <algorithm>

// Any severity other than Error maps to the warning word.
const char* codigoGravedad(Gravedad g) { return g == Gravedad::Error ? "error" : "aviso"; }
const char* textoGravedad(Gravedad g) { return g == Gravedad::Error ? "Error" : "Aviso"; }

// Each check runs in the array's order, and its problems are moved onto one list. The stable
// partition then puts errors first while keeping check order within each group. For example, a
// warning from check 5 and an error from check 3 come out as the error, then the warning.
std::vector<Problema> comprobarDiseno(const Pagina& doc) {
  using Comprobacion = std::vector<Problema> (*)(const Pagina&);
  static constexpr Comprobacion kComprobaciones[] = {
      comprobarExtraiblesTrasCruce,
      comprobarExtraiblesAnchos,
      comprobarCajeados,
      comprobarArmarioEnPared,
      comprobarVanoBaldas,
      comprobarBarras,
      comprobarPuertas,
      comprobarHuecos,
      comprobarPedido,
      comprobarPiezasEnTableros,
  };
  std::vector<Problema> todos;
  for (Comprobacion c : kComprobaciones) {
    std::vector<Problema> p = c(doc);
    todos.insert(todos.end(), std::make_move_iterator(p.begin()), std::make_move_iterator(p.end()));
  }
  std::stable_partition(todos.begin(), todos.end(),
                        [](const Problema& p) { return p.gravedad == Gravedad::Error; });
  return todos;
}

// One row per problem, in comprobarDiseno's order: severity word, description, fix.
std::vector<FilaComprobacion> filasComprobaciones(const Pagina& doc) {
  std::vector<FilaComprobacion> filas;
  for (const Problema& p : comprobarDiseno(doc))
    filas.push_back({textoGravedad(p.gravedad), p.texto, p.arreglo});
  return filas;
}
