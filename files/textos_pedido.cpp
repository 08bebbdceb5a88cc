// Reading the order's texts: list items by index, tallies and bare labels.
#include "files/textos_pedido.h"

std::string textoDe(std::span<const char* const> lista, int indice) {
  // Negatives are ruled out before the cast, where -1 would become the largest size_t.
  if (indice < 0 || static_cast<size_t>(indice) >= lista.size()) return {};
  return lista[static_cast<size_t>(indice)];
}

int valorRecuento(const Pagina& doc, const DefRecuento& r) {
  int n = 0;
  // A -1 in tipos, or a kind past the document's counts, adds nothing: {7, -1} reads recuentos[7]
  // alone.
  for (int k : r.tipos)
    if (k >= 0 && static_cast<size_t>(k) < doc.recuentos.size())
      n += doc.recuentos[static_cast<size_t>(k)];
  return n;
}

std::string textoEtiqueta(const char* etiqueta) {
  std::string s = etiqueta ? etiqueta : "";
  while (!s.empty() && (s.back() == ' ' || s.back() == ':'))
    s.pop_back();
  // A label of only blanks and colons ends here empty.
  const size_t inicio = s.find_first_not_of(' ');
  return inicio == std::string::npos ? std::string() : s.substr(inicio);
}
