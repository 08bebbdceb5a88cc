// The sixteen accessory meshes, by file name.
#pragma once

#include <string>
#include <vector>

struct ModeloGenerado {
  std::string archivo;
  std::string texto; // .int contents
  bool dentro;       // every vertex inside the accessory's box
};

std::vector<ModeloGenerado> generarModelos();
