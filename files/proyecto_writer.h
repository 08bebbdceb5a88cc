// The project writer: the whole document as the text of a .qvp file.
#pragma once

#include <iosfwd>
#include <string>

class Pagina;

// The project file of `doc`, header to accessory tallies, texts in code page 1252 and lines
// ending in "\n". False (and `texto` left as it was) when a compartment or panel tree is
// deeper than a file may hold, so that nothing is written that could not be read back.
bool textoProyecto(const Pagina& doc, std::string& texto);
// The same written to `out`; false when the text cannot be made or the stream fails.
bool escribirProyecto(const Pagina& doc, std::ostream& out);
