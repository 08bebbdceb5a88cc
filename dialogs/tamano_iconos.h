// Sizes of the tool bars for each icon choice, and applying them to the main window.
#pragma once

#include "dialogs/ajuste_iconos.h"

class QWidget;

// The window the sizes go to: it sizes the icons of all its tool bars.
class IconSizeHost {
public:
  virtual ~IconSizeHost() = default;
  virtual void setTamanoIconos(int pixeles) = 0;
};

struct TamanoIconos {
  int imagen;      // icon side in pixels
  int altoBarra;   // height of each tool bar
  int altoBoton;   // height of every button of those bars
  int altoMedidas; // height of the "Medidas" bar; 0 keeps it as it is
};

// The sizes of choice `e`, which must not be Ninguna.
TamanoIconos tamanoIconos(EleccionIconos e);

// Resizes the icons of every tool bar of `ventana`, and the height of the file, tool, wardrobe,
// wall and view bars of the main window `principal` and of their buttons.
void aplicarTamanoIconos(IconSizeHost& ventana, QWidget& principal, EleccionIconos e);
