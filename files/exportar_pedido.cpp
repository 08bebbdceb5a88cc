// The order and the cut list written safely to disk.
#include "files/exportar_pedido.h"

#include <QFile>
#include <QFileInfo>

#include "base/host.h"
#include "files/escritura_segura.h"
#include "files/pedido_q2t.h"
#include "files/piezas_csv.h"
#include "order/lista_piezas.h"

bool exportarPedido(const Pagina& doc, const std::string& ruta, Host& host) {
  // Only the success of the safe write is used; the system's reason is not asked for, so the
  // message shows just the path.
  if (escribirArchivoSeguro(ruta, textoPedidoQ2t(doc))) return true;
  host.message("Error al exportar el pedido: " + ruta);
  return false;
}

bool exportarListaPiezas(const Pagina& doc, const std::string& ruta, Host& host) {
  // The cut list is built from the document first, then turned into CSV text and written the same
  // way.
  if (escribirArchivoSeguro(ruta, textoCsvPiezas(listaPiezas(doc)))) return true;
  host.message("Error al exportar la lista de piezas: " + ruta);
  return false;
}

std::string nombreExportado(const std::string& archivo, const std::string& extension) {
  // completeBaseName drops only the last extension, so "casa.v2.qvp" gives "casa.v2".
  QString base = QFileInfo(QFile::decodeName(archivo.c_str())).completeBaseName();
  // An empty project name (a new document) gives "pedido", as in "pedido.csv".
  if (base.isEmpty()) base = "pedido";
  return QFile::encodeName(base + "." + QString::fromStdString(extension)).toStdString();
}
