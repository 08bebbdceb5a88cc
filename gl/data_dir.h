// Where the program's data folders (instancias, simbolos, texturas, colores, manual) are found.
#pragma once

#include <string>

// The folder holding instancias/, simbolos/, texturas/, colores/ and manual/: the program's
// own folder when it has them (build tree, or a copy moved elsewhere), else ../share/quarvel
// beside it (an installed copy under any prefix, or staged with DESTDIR), else the data
// folder of the configured install prefix. The current folder plays no part.
std::string carpetaDatos(const std::string& appDir);
