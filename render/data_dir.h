// Where the program's data folders (instancias, simbolos, texturas, colores) are found.
#pragma once

#include <string>

// The folder holding instancias/, simbolos/, texturas/ and colores/: the program's own
// folder when it has them (build tree, or a copy moved elsewhere), otherwise the
// installed data folder. The current folder plays no part.
std::string carpetaDatos(const std::string& appDir);
