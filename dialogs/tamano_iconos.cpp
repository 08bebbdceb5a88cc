// The icon sizes of the tool bars.
#include "dialogs/tamano_iconos.h"

#include <QToolBar>
#include <QToolButton>

namespace {

// The bars whose height follows the icons; "Medidas" has its own rule.
constexpr const char* kBarras[] = {"ATBArchivo",  "HerramientasTB", "TBMueble",
                                   "ATVTabiques", "ATBVer",         "TBVista2"};

} // namespace

// Grandes, and any other value, falls to the default. For example, Pequenos gives 16 px icons on
// bars 26 high with buttons 22 high, and Grandes gives 0 for the "Medidas" bar.
TamanoIconos tamanoIconos(EleccionIconos e) {
  switch (e) {
  case EleccionIconos::Pequenos:
    return {16, 26, 22, 26};
  case EleccionIconos::Medianos:
    return {24, 28, 24, 28};
  default:
    return {32, 36, 32, 0};
  }
}

void aplicarTamanoIconos(IconSizeHost& ventana, QWidget& principal, EleccionIconos e) {
  // Ninguna leaves the icons and every bar as they are.
  if (e == EleccionIconos::Ninguna) return;
  const TamanoIconos t = tamanoIconos(e);
  ventana.setTamanoIconos(t.imagen);
  for (const char* nombre : kBarras) {
    auto* barra = principal.findChild<QToolBar*>(nombre);
    if (!barra) continue;
    barra->setFixedHeight(t.altoBarra);
    // Only the bar's direct child buttons are resized, and those whose object names start with
    // "qt_" keep their own height.
    for (QToolButton* b : barra->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
      if (!b->objectName().startsWith("qt_")) b->setFixedHeight(t.altoBoton);
  }
  // Only Grandes gives 0 here, so with it the bar named "ModifEscal" keeps its present height.
  if (t.altoMedidas != 0)
    if (auto* medidas = principal.findChild<QToolBar*>("ModifEscal"))
      medidas->setFixedHeight(t.altoMedidas);
}
