// The cut list as a CSV file for spreadsheets and panel-cutting programs.
#pragma once

#include <string>
#include <vector>

#include "order/lista_piezas.h"

// UTF-8 with a byte order mark (so that spreadsheets take it for UTF-8), fields separated by
// ";" and decimals written with a comma (so that a spreadsheet set to Spanish reads numbers),
// lines ending in CR LF, a header row "Pieza;Largo (mm);Ancho (mm);Grueso (mm);Material;Cantidad"
// and one row per piece. A field holding ";", a quote or a line break is quoted, its quotes
// doubled.
std::string textoCsvPiezas(const std::vector<Pieza>& piezas);
