// What the checks panel asks of the main window.
#pragma once

#include "base/host.h"

class Pagina;
class QAction;

class ChecksHost {
public:
  virtual ~ChecksHost() = default;

  // The design checked, where the object of a problem is chosen.
  virtual Pagina& documento() = 0;
  // The action that shows and hides the panel ("Ver" → "Comprobaciones").
  virtual QAction* accion(Accion a) const = 0;
  // A problem shows in its view, or in the order form.
  virtual void VerCambiar(Accion vista) = 0;
  virtual void ATBconfigArmarioClick() = 0;
  // A cajeado chosen shows its panel, loaded from it; anything else hides the panel.
  virtual void mostrarPanelCajeados(bool visible) = 0;
  virtual void cajeadoSelec(int k) = 0;
  // The chosen object is drawn and named in the status bar.
  virtual void repaintOGLP1() = 0;
  virtual void actualizarBarraEstado() = 0;
};
