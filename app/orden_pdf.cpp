// The --pdf task: a project read as "Abrir..." reads it, and its printed set written as
// "Exportar PDF..." writes it, with the messages on standard error instead of message boxes.
#include "app/orden_pdf.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

#include "app/host_sin_ventana.h"
#include "dialogs/juego_impresion.h"
#include "document/pagina.h"
#include "files/proyecto_archivo.h"
#include "gl/data_dir.h"

namespace {

int fallo(const std::string& texto, int estado) {
  std::fprintf(stderr, "%s\n", texto.c_str());
  return estado;
}

std::string absoluta(const QString& ruta) {
  return QFile::encodeName(QFileInfo(ruta).absoluteFilePath()).toStdString();
}

} // namespace

int ordenPdf(const QString& salida, const QStringList& archivos) {
  if (salida.isEmpty() || archivos.size() != 1 || archivos.front().isEmpty())
    return fallo("Uso: quarvel --pdf SALIDA.pdf PROYECTO.qvp", 2);

  const std::string proyecto = absoluta(archivos.front());
  Pagina doc;
  HostSinVentana host;
  doc.reiniciar(host);
  doc.archivo = proyecto;
  if (!abrirArchivoProyecto(doc, proyecto, host))
    return host.dijoAlgo ? 1 : fallo("Error al abrir el archivo: " + proyecto, 1);

  const std::string datos = carpetaDatos(QCoreApplication::applicationDirPath().toStdString());
  BibliotecaAccesorios biblioteca;
  // A model that cannot be read leaves its accessories out of the pictures, as in the window.
  cargarBibliotecaAccesorios(biblioteca, datos);
  AjustesImpresion ajustes;
  ajustes.fuente = QGuiApplication::font();
  ajustes.carpetaDatos = datos;
  const JuegoImpresion juego(doc, biblioteca, ajustes);
  const std::string error = escribirPdf(juego, absoluta(salida));
  return error.empty() ? 0 : fallo(error, 1);
}
