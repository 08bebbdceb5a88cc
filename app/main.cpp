// Program entry: the application, the main window (which shows the presentation first), the
// project named on the command line, the loop.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <exception>

#include "app/form1.h"
#include "app/linea_ordenes.h"
#include "render/gl_panel_widget.h"

int main(int argc, char** argv) {
  configurarFormatoGL();
  QApplication app(argc, argv);
  app.setApplicationName("Quarvel");
  // The program speaks Spanish whatever the desktop's language: so do Qt's own dialogs
  // ("Aceptar", "Cancelar", the file dialogs).
  QTranslator qtEnEspanol;
  if (qtEnEspanol.load(QLocale(QLocale::Spanish, QLocale::Spain), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&qtEnEspanol);
  try {
    TForm1 form1;
    form1.show();
    // A project named on the command line opens once the window is up, as "Abrir..." would.
    if (const auto archivo = archivoDeLineaDeOrdenes(QCoreApplication::arguments()))
      QTimer::singleShot(0, &form1, [&form1, ruta = *archivo] { form1.abrirProyecto(ruta); });
    return app.exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, "Quarvel", QString::fromLocal8Bit(e.what()));
    return 1;
  }
}
