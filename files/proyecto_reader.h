// The project reader: a .qvp file back into the document.
#pragma once

#include <iosfwd>
#include <string>

class Pagina;

// Reads a project into `doc`, which the caller has just reset (its lists are appended to).
// Accepts "\r\n" and "\n" line ends. Reading stops at the first value that cannot be read,
// at a count larger than the rest of the file can hold and at a tree deeper than a file may
// hold; `doc` is then left exactly as it was given (a clean new document), never half-read,
// and false is returned.
bool leerProyecto(Pagina& doc, std::istream& in);
bool leerProyecto(Pagina& doc, const std::string& texto);
