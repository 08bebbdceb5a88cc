// Saving and opening project files on disk, with the program's two error messages.
#pragma once

#include <string>

class Host;
class Pagina;

// Writes `doc` to the file `ruta` through a temporary file in the same folder that replaces
// the old file only once it is complete and flushed to disk. On any failure the old file
// stays as it was and "Error al guardar el archivo: " + ruta is shown, with the reason the
// system gave on the line below.
bool guardarArchivoProyecto(const Pagina& doc, const std::string& ruta, Host& host);

// Reads the file `ruta` into `doc`, which the caller has just reset. On failure
// "Error al abrir el archivo: " + ruta is shown and `doc` is a clean new document.
bool abrirArchivoProyecto(Pagina& doc, const std::string& ruta, Host& host);
