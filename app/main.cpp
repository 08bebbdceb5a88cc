// Program entry: the application, the main window (which shows the presentation first), the loop.
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "app/form1.h"
#include "render/gl_panel_widget.h"

int main(int argc, char** argv) {
  configurarFormatoGL();
  QApplication app(argc, argv);
  app.setApplicationName("Quarvel");
  try {
    TForm1 form1;
    form1.show();
    return app.exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, "Quarvel", QString::fromLocal8Bit(e.what()));
    return 1;
  }
}
