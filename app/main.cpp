// Program entry.
#include <QApplication>

#include "render/gl_panel_widget.h"

int main(int argc, char** argv) {
  configurarFormatoGL();
  QApplication app(argc, argv);
  app.setApplicationName("Quarvel");
  return 0;
}
