// CSV writing of the cut list. Written here rather than with a library: six columns of text
// and the quoting rule of RFC 4180 are all it takes.
#include "files/piezas_csv.h"

namespace {

constexpr const char* kBom = "\xEF\xBB\xBF";

std::string campo(const std::string& t) {
  if (t.find_first_of(";\"\r\n") == std::string::npos) return t;
  std::string q = "\"";
  for (char c : t) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + '"';
}

void fila(std::string& out, const FilaPiezas& f) {
  for (size_t i = 0; i < f.size(); ++i) {
    if (i > 0) out += ';';
    out += campo(f[i]);
  }
  out += "\r\n";
}

} // namespace

std::string textoCsvPiezas(const std::vector<Pieza>& piezas) {
  std::string out = kBom;
  fila(out, cabeceraPiezas());
  for (const FilaPiezas& f : filasPiezas(piezas))
    fila(out, f);
  return out;
}
