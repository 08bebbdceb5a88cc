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

// File names of the door finishes (slot order; the same names in simbolos/ and texturas/),
// of the schematic and the coloured colours (colores/), and of the overlay (instancias/).
extern const char* const kArchivosTexturas[8];
extern const char* const kArchivosColoresBN[7];
extern const char* const kArchivosColores[7];
extern const char* const kArchivoFondo;

// With the panel's context current: the overlay for every panel, the schematic finishes for
// the main and the print panel, the realistic ones for the main panel only.
void cargarTexturas(TablasTexturas& t, TipoPanel panel, const std::string& dataDir);
// The two halves of cargarTexturas: the overlay, which every view draws, and the finishes,
// which only doors show.
void cargarFondo(TablasTexturas& t, const std::string& dataDir);
void cargarAcabados(TablasTexturas& t, TipoPanel panel, const std::string& dataDir);
// The main panel gets both colour sets, the print panel the schematic one, the small panel none.
void cargarColores(TablasTexturas& t, TipoPanel panel, const std::string& dataDir);
// Creates one texture from width x height RGBA pixels and stores its name in the slot.
void subirTextura(unsigned& slotName, int w, int h, const unsigned char* rgba);
