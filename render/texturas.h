// The texture tables of the views: door finishes and colours, schematic and realistic,
// and the overlay image drawn over every view.
#pragma once

#include <string>

// Which panel is loading: the main view, the small floating view, or the print panel.
enum class TipoPanel { Principal = 1, Pequeno = 2, Impresion = 3 };

struct TablasTexturas {
  unsigned symbolTextures[12] = {};
  unsigned materialTextures[12] = {};
  unsigned plainColourTextures[12] = {};
  unsigned colourTextures[12] = {};
  unsigned overlayTexture = 0;
};
