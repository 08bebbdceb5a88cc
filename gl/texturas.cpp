// Which image files fill which texture slots, for each kind of panel.
#include "gl/texturas.h"

#include "gl/tga.h"

// The same eight names fill both the symbol slots and the material slots, each from its own
// folder.
const char* const kArchivosTexturas[8] = {"madera.tga",     "maderaP.tga",      "traslucidoN.tga",
                                          "traslucido.tga", "transparente.tga", "espejo.tga",
                                          "espejoR.tga",    "biselado.tga"};
// Loaded into the plain colour slots; kArchivosColores below fill the colour slots, both from the
// colores folder.
const char* const kArchivosColoresBN[7] = {"negroBN.tga",   "burdeosBN.tga", "rojoBN.tga",
                                           "manzanoBN.tga", "naranjaBN.tga", "amarilloBN.tga",
                                           "blancoBN.tga"};
const char* const kArchivosColores[7] = {"negro.tga",   "burdeos.tga",  "rojo.tga",  "manzano.tga",
                                         "naranja.tga", "amarillo.tga", "blanco.tga"};
const char* const kArchivoFondo = "centralBarraL.int";

namespace {

// A file that cannot be read leaves the slot as it was; nothing is reported.
void cargar(unsigned& slot, const std::string& path) {
  ImagenTGA img;
  // A nonzero result is a failed read, and the slot keeps whatever texture name it already held.
  if (leerTGA(path, img) != 0) return;
  subirTextura(slot, img.width, img.height, img.pixels.data());
}

// Each name is appended to folder as it stands, so folder must end with a slash.
void cargarSerie(unsigned* slots, const char* const* files, int n, const std::string& folder) {
  for (int i = 0; i < n; ++i)
    cargar(slots[i], folder + files[i]);
}

} // namespace

// Background and finishes only: the colour tables are loaded separately by cargarColores.
void cargarTexturas(TablasTexturas& t, TipoPanel panel, const std::string& dataDir) {
  cargarFondo(t, dataDir);
  cargarAcabados(t, panel, dataDir);
}

void cargarFondo(TablasTexturas& t, const std::string& dataDir) {
  cargar(t.overlayTexture, dataDir + "/instancias/" + kArchivoFondo);
}

void cargarAcabados(TablasTexturas& t, TipoPanel panel, const std::string& dataDir) {
  // A Principal panel loads both series, an Impresion panel only the symbols, and any other panel
  // neither.
  if (panel == TipoPanel::Principal || panel == TipoPanel::Impresion)
    cargarSerie(t.symbolTextures, kArchivosTexturas, 8, dataDir + "/simbolos/");
  if (panel == TipoPanel::Principal)
    cargarSerie(t.materialTextures, kArchivosTexturas, 8, dataDir + "/texturas/");
}

void cargarColores(TablasTexturas& t, TipoPanel panel, const std::string& dataDir) {
  if (panel == TipoPanel::Principal || panel == TipoPanel::Impresion)
    cargarSerie(t.plainColourTextures, kArchivosColoresBN, 7, dataDir + "/colores/");
  if (panel == TipoPanel::Principal)
    cargarSerie(t.colourTextures, kArchivosColores, 7, dataDir + "/colores/");
}
