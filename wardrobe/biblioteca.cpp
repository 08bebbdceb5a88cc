// The accessory library table and its loading.
#include "wardrobe/biblioteca.h"

// Two models take a quarter of the compartment width, only Barra Abatible has a default gap below
// (7 cm), and the last eight rows are the movable ones.
const ModeloAccesorio kModelos[16] = {
    {"Cajon Grande 24", "cajonNormal24.int", 1, 24, 0, false},
    {"Cajon Cristal 24", "cajonNCristal.int", 1, 24, 0, false},
    {"Cajon Normal 17", "cajonNormal17.int", 1, 17, 0, false},
    {"Cajon Cristal 17", "cajonNCristal17.int", 1, 17, 0, false},
    {"Cajon Clasificador", "cajonClasificador.int", 1, 8.5, 0, false},
    {"Zapatero Metálico", "zapateroMetalico.int", 1, 24, 0, false},
    {"Zapatero Sin Frente", "zapateroSFrente.int", 1, 24, 0, false},
    {"Cajon Zapatero", "zapateroCajon.int", 1, 24, 0, false},
    {"Barra Normal", "barranormalB.int", 1, 8, 0, true},
    {"Barra Abatible", "barraAbatible.int", 1, 93, 7, true},
    {"Barra Extraible", "barraextra.int", 1, 5, 0, true},
    {"Cajon Pantalonero", "cajonPantalonero.int", 1, 70, 0, true},
    {"Pantalonero Metalico", "pantaloneroMetalico.int", 1, 8.5, 0, true},
    {"Pantalonero Extraible", "pantaloneroExtraible.int", 0.25, 25, 0, true},
    {"Corbatero", "corbatero.int", 0.25, 25, 0, true},
    {"Pantalonero-Corbatero", "cp_extra.int", 1, 25, 0, true},
};

namespace {

// The fitting data of the table over whatever the file gave.
void conDatosDe(InstanciaOBJ& model, const ModeloAccesorio& m) {
  model.extent.x = m.ancho;
  model.extent.y = m.alto;
  model.offset.y = m.hueco;
  model.movable = m.movil;
  // Every model is reset to white, whether or not its file was read.
  model.colour = Punto(1, 1, 1);
}

} // namespace

int cargarBibliotecaAccesorios(BibliotecaAccesorios& models, const std::string& dataDir) {
  int fallidos = 0;
  for (const ModeloAccesorio& m : kModelos) {
    InstanciaOBJ model;
    if (!model.load(dataDir + "/instancias/" + m.file)) ++fallidos;
    // The table is applied after the load, so its width, height, gap and movability win over
    // whatever the file held.
    conDatosDe(model, m);
    // The vector is appended to, not cleared: loading twice into the same vector gives 32 entries,
    // and indices 16 to 31 then refer to the second copy.
    models.push_back(model);
  }
  return fallidos;
}

BibliotecaAccesorios bibliotecaSinMallas() {
  BibliotecaAccesorios models;
  for (const ModeloAccesorio& m : kModelos) {
    InstanciaOBJ model;
    conDatosDe(model, m);
    models.push_back(model);
  }
  return models;
}

const InstanciaOBJ* modeloAccesorio(const BibliotecaAccesorios& models, int index) {
  // Negative indices and any index at or past the size give null, e.g. 16 on a 16-model library.
  if (index < 0 || index >= static_cast<int>(models.size())) return nullptr;
  return &models[static_cast<size_t>(index)];
}
