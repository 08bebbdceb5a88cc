// The order file (.q2t): the client, the wardrobe, the order-form choices, the doors, the
// tallies, the cut list and the problems the design checks find, as UTF-8 JSON for the
// order-management program.
#pragma once

#include <string>

class Pagina;

// The order of `doc` as the text of a .q2t file (layout in docs/formato-q2t.md). The tallies
// are counted afresh from the design, as the order form counts them when it opens.
std::string textoPedidoQ2t(const Pagina& doc);
