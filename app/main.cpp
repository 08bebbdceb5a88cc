// Program entry: the command line first (help, version and the tasks that need no window
// are answered before any display is opened), then the application, the main window (which
// shows the presentation first), the project named on the command line, the loop.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <exception>

#include "app/form1.h"
#include "app/linea_ordenes.h"
#include "app/retener_bibliotecas.h"
#include "app/ventana_manual.h"
#include "gl/data_dir.h"
#include "views/gl_panel_widget.h"

namespace {

QStringList argumentos(int argc, char** argv) {
  QStringList lista;
  for (int i = 0; i < argc; ++i)
    lista << QString::fromLocal8Bit(argv[i]);
  return lista;
}

void escribir(std::FILE* salida, const QString& texto) {
  std::fputs(texto.toLocal8Bit().constData(), salida);
}

// The program speaks Spanish whatever the desktop's language: so do Qt's own dialogs
// ("Aceptar", "Cancelar", the file dialogs).
void enEspanol(QCoreApplication& app, QTranslator& traductor) {
  if (traductor.load(QLocale(QLocale::Spanish, QLocale::Spain), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&traductor);
}

// Where the manual F1 opens is, for the end of --help. Found from the program's own folder,
// which needs the application object, but no display.
QString manualInstalado(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString ruta =
      rutaManual(carpetaDatos(QCoreApplication::applicationDirPath().toStdString()));
  return QStringLiteral("\nManual de uso (F1 en la ventana): %1\n").arg(ruta);
}

int tarea(const LineaDeOrdenes& ordenes, int argc, char** argv) {
  QTranslator traductor;
  if (ordenes.orden->dibujaVistas) {
    // On a server there is no display, where Qt would abort the program: its platform for no
    // display still has fonts and painting, and the views draw in a context that needs none.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    configurarFormatoGL();
    QApplication app(argc, argv);
    app.setApplicationName("Quarvel");
    enEspanol(app, traductor);
    return retenerBibliotecas(ordenes.orden->ejecutar(ordenes.valor, ordenes.archivos));
  }
  QCoreApplication app(argc, argv);
  app.setApplicationName("Quarvel");
  return ordenes.orden->ejecutar(ordenes.valor, ordenes.archivos);
}

int ventana(const LineaDeOrdenes& ordenes, int argc, char** argv) {
  configurarFormatoGL();
  QApplication app(argc, argv);
  app.setApplicationName("Quarvel");
  // The desktop matches the window to its menu entry and icon by this name.
  QGuiApplication::setDesktopFileName("es.quarvel.Quarvel");
  QTranslator traductor;
  enEspanol(app, traductor);
  try {
    TForm1 form1;
    form1.show();
    // Once the window is up: a design a crash left unsaved is offered, then the project
    // named on the command line opens, as "Abrir..." would.
    QTimer::singleShot(0, &form1, [&form1, ruta = ordenes.archivo] { form1.alArrancar(ruta); });
    return retenerBibliotecas(app.exec());
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, "Quarvel", QString::fromLocal8Bit(e.what()));
    return 1;
  }
}

} // namespace

int main(int argc, char** argv) {
  const LineaDeOrdenes ordenes = leerLineaDeOrdenes(argumentos(argc, argv));
  switch (ordenes.que) {
  case LineaDeOrdenes::Que::Ayuda:
    escribir(stdout, ordenes.texto + manualInstalado(argc, argv));
    return 0;
  case LineaDeOrdenes::Que::Version:
    escribir(stdout, ordenes.texto);
    return 0;
  case LineaDeOrdenes::Que::Error:
    escribir(stderr, ordenes.texto);
    return 2;
  case LineaDeOrdenes::Que::Orden:
    return tarea(ordenes, argc, argv);
  case LineaDeOrdenes::Que::Ventana:
    break;
  }
  return ventana(ordenes, argc, argv);
}
