// Program entry: the application, the main window (which shows the presentation first), the
// project named on the command line, the loop.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <exception>

#include "app/form1.h"
#include "app/linea_ordenes.h"
#include "render/gl_panel_widget.h"

int main(int argc, char** argv) {
  configurarFormatoGL();
  QApplication app(argc, argv);
  app.setApplicationName("Quarvel");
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
