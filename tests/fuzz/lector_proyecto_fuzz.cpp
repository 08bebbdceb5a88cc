// Fuzz target of the project reader: any bytes end reading with a design or a clean new
// document, a design read writes a file that reads back to the very same text, and it exports.
#include <QJsonDocument>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/host.h"
#include "document/pagina.h"
#include "files/pedido_q2t.h"
#include "files/piezas_csv.h"
#include "files/proyecto_reader.h"
#include "files/proyecto_writer.h"
#include "order/lista_piezas.h"
#include "tests/fuzz/lentitud.h"

namespace {

// A window of a fixed size on a fixed day: what a reset reads.
class HostFijo final : public Host {
public:
  int tag(Accion) const override { return 0; }
  void setTag(Accion, int) override {}
  int planPanelWidth() const override { return 789; }
  int planPanelHeight() const override { return 650; }
  void message(const std::string&) override {}
  Fecha today() const override { return {5, 3, 2009}; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const HostFijo host;
  static const Pagina limpio = [] {
    Pagina p;
    p.reiniciar(host);
    return p;
  }();
  fuzz::Cronometro cronometro;
  Pagina doc = limpio;
  const std::string entrada(reinterpret_cast<const char*>(data), size);
  if (!leerProyecto(doc, entrada)) {
    if (!(doc == limpio)) fuzz::fallo("a refused file left part of a design behind");
    return 0;
  }
  std::string primero, segundo;
  if (!textoProyecto(doc, primero)) fuzz::fallo("a design that was read cannot be written");
  Pagina otra = limpio;
  if (!leerProyecto(otra, primero)) fuzz::fallo("a written design cannot be read");
  if (!textoProyecto(otra, segundo) || segundo != primero)
    fuzz::fallo("a written design reads back different");
  // Whatever was read exports: an order file that is JSON, and a cut list.
  QJsonParseError error;
  QJsonDocument::fromJson(QByteArray::fromStdString(textoPedidoQ2t(doc)), &error);
  if (error.error != QJsonParseError::NoError) fuzz::fallo("an exported order is not JSON");
  if (textoCsvPiezas(listaPiezas(doc)).empty()) fuzz::fallo("an exported cut list has no header");
  return 0;
}
