// What the configuration dialog asks of the main window.
#pragma once

#include "dialogs/tamano_iconos.h"

class Pagina;

class SettingsHost : public IconSizeHost {
public:
  // The design whose client, wall and wardrobe settings the dialog shows and stores.
  virtual Pagina& documento() = 0;
  // A new wall thickness shows at once in the main view.
  virtual void repaintOGLP1() = 0;
};
