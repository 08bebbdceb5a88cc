// The accessory library: the sixteen models with their captions, files and fitting data.
#pragma once

#include <string>
#include <vector>

#include "wardrobe/instancia_obj.h"

struct ModeloAccesorio {
  const char* caption; // button caption and hint
  const char* file;    // file name inside instancias/
  double ancho;        // share of the compartment width
  double alto;         // height in cm
  double hueco;        // default free gap below, in cm
  bool movil;          // can be dragged up and down
};

// In library order: the index is the accessory's model index and its button's tag.
extern const ModeloAccesorio kModelos[16];

// Appends the sixteen models read from dataDir/instancias/, in order. A file that cannot be
// read still gives its (empty) model, so the indices never shift.
void cargarBibliotecaAccesorios(std::vector<InstanciaOBJ>& models, const std::string& dataDir);

// The library the wardrobe drawing takes its accessory models from: the main window's
// accessoryModels, set once the window state exists (null: accessories draw as nothing).
void usarBibliotecaAccesorios(const std::vector<InstanciaOBJ>* models);
const std::vector<InstanciaOBJ>* bibliotecaAccesorios();
// Model `index` of that library, or null when there is no library or no such model.
const InstanciaOBJ* modeloAccesorio(int index);
