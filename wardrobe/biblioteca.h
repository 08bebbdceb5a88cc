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

// The models the window loads at start-up, in library order. Commands insert from it and
// the views draw accessories with it; it is passed to them, never reached globally.
using BibliotecaAccesorios = std::vector<InstanciaOBJ>;

// Appends the sixteen models read from dataDir/instancias/, in order. A file that cannot be
// read still gives its (empty) model, so the indices never shift. Returns how many files
// could not be opened.
int cargarBibliotecaAccesorios(BibliotecaAccesorios& models, const std::string& dataDir);

// The library with the fitting data of every model and no meshes: what insertion needs.
BibliotecaAccesorios bibliotecaSinMallas();

// Model `index` of the library, or null when there is no such model.
const InstanciaOBJ* modeloAccesorio(const BibliotecaAccesorios& models, int index);
