// The sixteen accessory meshes, by file name.
#pragma once

#include <string>
#include <vector>

struct ModeloGenerado {
  std::string archivo;
  std::string texto;  // .int contents
};

std::vector<ModeloGenerado> generarModelos();
