// The benchmark's helper process. "programa": the main window as the program opens it (no
// presentation window), which then shows the 1x design in every view and hovers it with the
// select tool. "desnudo": a bare Qt OpenGL window that draws and picks the same boxes. Both
// write one line at their first frame and end when their work is done.
#include <QApplication>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "app/form1.h"
#include "bench/desnudo.h"
#include "bench/disenos.h"
#include "views/gl_panel_widget.h"

namespace {

constexpr int kAncho = 1024, kAlto = 805; // the main window's own first size

void primerFotograma(QOpenGLWidget* panel, std::function<void()> trabajo) {
  auto hecho = std::make_shared<bool>(false);
  QObject::connect(panel, &QOpenGLWidget::frameSwapped, panel, [hecho, trabajo] {
    if (*hecho) return;
    *hecho = true;
    std::puts("fotograma");
    std::fflush(stdout);
    QTimer::singleShot(0, trabajo);
  });
}

// The process's own peak resident memory, in kB, as the kernel counts it since its start.
long memoriaMaxima() {
  std::ifstream f("/proc/self/status");
  std::string linea;
  while (std::getline(f, linea))
    if (linea.rfind("VmHWM:", 0) == 0) return std::stol(linea.substr(6));
  return 0;
}

// Tells the benchmark the peak memory and ends the measure, with no exit question.
void terminar() {
  std::printf("memoria %ld\n", memoriaMaxima());
  std::fflush(stdout);
  QCoreApplication::exit(0);
}

void mover(QWidget* panel, int x, int y) {
  const QPointF p(x, y);
  QMouseEvent ev(QEvent::MouseMove, p, panel->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                 Qt::NoModifier);
  QApplication::sendEvent(panel, &ev);
}

int programa(QApplication& app) {
  TForm1 form(OpcionesArranque{false});
  form.resize(kAncho, kAlto);
  primerFotograma(form.oglp1(), [&] {
    construirDiseno(form.documento(), 1);
    form.HerramientasCambiar(Accion::HerramientasSeleccionar);
    GLPanel* panel = form.oglp1();
    for (Accion vista :
         {Accion::VerSuperior, Accion::VerFrontal, Accion::VerPuertas, Accion::Ver_3D}) {
      form.VerCambiar(vista);
      if (vista == Accion::Ver_3D) continue;
      for (int y = 20; y < panel->height(); y += 80)
        for (int x = 20; x < panel->width(); x += 80)
          mover(panel, x, y);
    }
    terminar();
  });
  form.show();
  return app.exec();
}

class PanelDesnudo : public QOpenGLWidget {
public:
  std::vector<CajaDesnuda> cajas;

protected:
  void paintGL() override { dibujarDesnudo(cajas, width(), height()); }
};

int desnudo(QApplication& app) {
  PanelDesnudo panel;
  panel.resize(kAncho, kAlto);
  // Like the main window, the first frame is empty and the design comes after it.
  primerFotograma(&panel, [&] {
    Pagina doc;
    construirDiseno(doc, 1);
    panel.cajas = cajasDelDiseno(doc);
    for (int y = 20; y < panel.height(); y += 80)
      for (int x = 20; x < panel.width(); x += 80) {
        panel.makeCurrent();
        pickDesnudo(panel.cajas, x, y, panel.width(), panel.height());
        panel.repaint();
      }
    terminar();
  });
  panel.show();
  return app.exec();
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2 ||
      (std::strcmp(argv[1], "programa") != 0 && std::strcmp(argv[1], "desnudo") != 0)) {
    std::fputs("usage: quarvel_proceso programa|desnudo\n", stderr);
    return 2;
  }
  configurarFormatoGL();
  QApplication app(argc, argv);
  app.setApplicationName("Quarvel");
  return std::strcmp(argv[1], "programa") == 0 ? programa(app) : desnudo(app);
}
