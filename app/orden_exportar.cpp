// The export tasks of the command line. They run under a QCoreApplication: the project is
// read and the file written with the model alone, no widget and no OpenGL.
#include "app/orden_exportar.h"

#include <QFile>
#include <cstdio>

#include "app/host_sin_ventana.h"
#include "document/pagina.h"
#include "files/exportar_pedido.h"
#include "files/proyecto_archivo.h"

namespace {

using Exportar = bool (*)(const Pagina&, const std::string&, Host&);

int exportar(const QString& destino, const QStringList& archivos, const char* uso,
             Exportar escribir) {
  if (archivos.size() != 1 || archivos.front().isEmpty() || destino.isEmpty()) {
    std::fprintf(stderr, "Uso: %s\n", uso);
    return 2;
  }
  HostSinVentana host;
  Pagina doc;
  doc.reiniciar(host);
  // A copy: a failed read resets the document, its file name with it.
  const std::string proyecto = QFile::encodeName(archivos.front()).toStdString();
  doc.archivo = proyecto;
  if (!abrirArchivoProyecto(doc, proyecto, host)) return 1;
  return escribir(doc, QFile::encodeName(destino).toStdString(), host) ? 0 : 1;
}

} // namespace

int ordenExportar(const QString& destino, const QStringList& archivos) {
  return exportar(destino, archivos, "quarvel --exportar PEDIDO.q2t PROYECTO.qvp", &exportarPedido);
}

int ordenExportarPiezas(const QString& destino, const QStringList& archivos) {
  return exportar(destino, archivos, "quarvel --exportar-piezas PIEZAS.csv PROYECTO.qvp",
                  &exportarListaPiezas);
}
