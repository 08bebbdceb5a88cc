// The order sheet of a design: its client, dates, sizes, scope, the order-form choices in
// words and the tallies of shelves and accessories, as sections of labelled values.
#pragma once

#include <string>
#include <vector>

class Pagina;

struct FilaHoja {
  std::string etiqueta;
  std::string valor; // empty when there is nothing to say
};

struct SeccionHoja {
  std::string titulo;
  std::vector<FilaHoja> filas;
  // Short labels and counts only (the tallies): two such sections fit side by side.
  bool estrecha = false;
};

// The sheet of `doc`, sizes in the locale's number format. The tallies are the document's:
// count them first (contarPiezas) for the design as it stands.
std::vector<SeccionHoja> hojaPedido(const Pagina& doc);

// A date of the document, d/m/yy, or empty when it was never set ("0/0/00").
std::string fechaHoja(const std::string& fecha);
