// quarvel --comprobar: the project read with the model alone and its problems listed.
#include "app/orden_comprobar.h"

#include <QFile>
#include <cstdio>

#include "app/host_sin_ventana.h"
#include "checks/comprobaciones.h"
#include "document/pagina.h"
#include "files/proyecto_archivo.h"

namespace {

// A field of a TAB-separated line holds no TAB and no line break.
std::string campo(std::string texto) {
  for (char& c : texto)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return texto;
}

} // namespace

int ordenComprobar(const QString& proyecto, const QStringList& otros) {
  if (proyecto.isEmpty() || !otros.isEmpty()) {
    std::fprintf(stderr, "Uso: quarvel --comprobar PROYECTO.qvp\n");
    return 2;
  }
  HostSinVentana host;
  Pagina doc;
  doc.reiniciar(host);
  const std::string ruta = QFile::encodeName(proyecto).toStdString();
  doc.archivo = ruta;
  if (!abrirArchivoProyecto(doc, ruta, host)) return 2;
  const std::vector<Problema> problemas = comprobarDiseno(doc);
  for (const Problema& p : problemas) {
    const std::string linea = std::string(codigoGravedad(p.gravedad)) + '\t' + campo(p.codigo) +
                              '\t' + campo(p.texto) + '\n';
    std::fwrite(linea.data(), 1, linea.size(), stdout);
  }
  return problemas.empty() ? 0 : 1;
}
