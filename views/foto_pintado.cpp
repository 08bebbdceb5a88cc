// Taking and comparing the record of the last paint.
#include "views/foto_pintado.h"

#include <tuple>

namespace {

// Reads host.tag for each Accion from 0 to Count - 1, so two snapshots compare their tags element
// by element.
std::array<int, static_cast<int>(Accion::Count)> tagsDe(const Host& host) {
  std::array<int, static_cast<int>(Accion::Count)> t{};
  for (int i = 0; i < static_cast<int>(Accion::Count); ++i)
    t[static_cast<size_t>(i)] = host.tag(static_cast<Accion>(i));
  return t;
}

} // namespace

FotoPintado FotoPintado::tomar(const Pagina& doc, const Host& host, const EstadoVentana& estado,
                               int ancho, int alto) {
  // Aggregate initialisation is positional: this order must match the field order of FotoPintado.
  return {doc,
          tagsDe(host),
          estado.yaw3D,
          estado.pitch3D,
          estado.fineLastY,
          estado.camara3D,
          estado.printPage,
          estado.mouseButton,
          estado.mouseReleased,
          ancho,
          alto};
}

namespace {

// The front view's selection bookkeeping, which the paint itself keeps.
auto seleccionFrontal(Pagina& d) {
  // std::tie yields references, so assigning to the result writes into d's own fields.
  return std::tie(d.resaltadoFrontal, d.seleccionFrontal, d.seleccionEsHueco, d.numBalda,
                  d.numDivision, d.contadorFrontal);
}

} // namespace

bool FotoPintado::mismaEscena(Pagina& d, const Host& host, const EstadoVentana& estado, int w,
                              int h) {
  // The window-state checks run first, so the document is compared only when all of them match.
  if (!(ancho == w && alto == h && yaw3D == estado.yaw3D && pitch3D == estado.pitch3D &&
        camara3D == estado.camara3D && fineLastY == estado.fineLastY &&
        printPage == estado.printPage && mouseButton == estado.mouseButton &&
        mouseReleased == estado.mouseReleased && tags == tagsDe(host)))
    return false;
  // Both wardrobes are moved out so that doc == d compares everything else. Both are moved back
  // before returning.
  DeepPtr<Armario> armario = std::move(d.armario);
  DeepPtr<Armario> armarioFoto = std::move(doc.armario);
  // A copy by value: the tie's references would otherwise change along with the fields they point
  // to.
  const std::tuple<int, int, bool, int, int, int> guardada = seleccionFrontal(d);
  // d briefly takes the snapshot's selection fields, so they do not count in the comparison. Its
  // own are restored right after.
  seleccionFrontal(d) = seleccionFrontal(doc);
  const bool igualSinArmario = doc == d;
  seleccionFrontal(d) = guardada;
  d.armario = std::move(armario);
  doc.armario = std::move(armarioFoto);
  return igualSinArmario;
}

bool FotoPintado::igual(const Pagina& d, const Host& host, const EstadoVentana& estado, int w,
                        int h) const {
  // The same checks as mismaEscena, plus the full document with its wardrobe. doc == d comes last,
  // so it runs only when everything else matches.
  return ancho == w && alto == h && yaw3D == estado.yaw3D && pitch3D == estado.pitch3D &&
         camara3D == estado.camara3D && fineLastY == estado.fineLastY &&
         printPage == estado.printPage && mouseButton == estado.mouseButton &&
         mouseReleased == estado.mouseReleased && tags == tagsDe(host) && doc == d;
}
