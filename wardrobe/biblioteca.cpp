// The accessory library table and its loading.
#include "wardrobe/biblioteca.h"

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

void cargarBibliotecaAccesorios(std::vector<InstanciaOBJ>& models, const std::string& dataDir) {
  for (const ModeloAccesorio& m : kModelos) {
    InstanciaOBJ model;
    model.load(dataDir + "/instancias/" + m.file);
    model.extent.x = m.ancho;
    model.extent.y = m.alto;
    model.offset.y = m.hueco;
    model.movable = m.movil;
    model.colour = Punto(1, 1, 1);
    models.push_back(model);
  }
}

namespace {
const std::vector<InstanciaOBJ>* biblioteca = nullptr;
} // namespace

void usarBibliotecaAccesorios(const std::vector<InstanciaOBJ>* models) { biblioteca = models; }

const std::vector<InstanciaOBJ>* bibliotecaAccesorios() { return biblioteca; }

const InstanciaOBJ* modeloAccesorio(int index) {
  if (!biblioteca || index < 0 || index >= static_cast<int>(biblioteca->size())) return nullptr;
  return &(*biblioteca)[static_cast<size_t>(index)];
}
