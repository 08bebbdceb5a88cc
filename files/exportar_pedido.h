// Exporting the order: the .q2t order file and the CSV cut list written to disk, with the
// program's messages when they cannot be.
#pragma once

#include <string>

class Host;
class Pagina;

// Writes the order file of `doc` to `ruta`, whole or not at all. On failure the old file
// stays as it was and "Error al exportar el pedido: " + ruta is shown.
bool exportarPedido(const Pagina& doc, const std::string& ruta, Host& host);
// Writes the cut list of `doc` as CSV to `ruta`, whole or not at all. On failure the old file
// stays as it was and "Error al exportar la lista de piezas: " + ruta is shown.
bool exportarListaPiezas(const Pagina& doc, const std::string& ruta, Host& host);

// The file name an export offers for the project `archivo`: its name without folder and
// extension, with `extension` ("casa.q2t" for "/home/ana/casa.qvp" and "q2t").
std::string nombreExportado(const std::string& archivo, const std::string& extension);
