// What the view paths, picks and mouse handlers ask of the window, beyond what the model does.
#pragma once

#include "base/host.h"

// The popup menus the view paths put on a panel.
enum class Popup { None, OGLP1_S, OGLP1_F_S, OGLP1_F_M, OGLP1_F_S_P };

class ViewHost : public Host {
public:
  // Position of the "Medidas" scroll bar TPEscal (0 to 40).
  virtual int posicionEscala() const = 0;
  // Print page number: 0 outside printing.
  virtual int printPage() const = 0;

  virtual void setPopup(Popup p) = 0;
  virtual void syncControls() = 0;          // buttons and popup checks from the tags
  virtual void syncVisibilityButtons() = 0; // VParedBoton, VArmarioBoton, VPuertaBoton
  virtual void mostrarPanelCajeados(bool visible) = 0;
  virtual void repaintOGLP2() = 0;
  virtual void repaintOGLP1() = 0;
  // Loads the cajeado panel FCajeados from cajeado k.
  virtual void cajeadoSelec(int) {}
  // Makes the main view's OpenGL context current (for picking outside a paint).
  virtual void makeCurrentOGLP1() {}
};
