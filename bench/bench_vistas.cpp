// The benchmark of the views: repaint of each view, the three picks, a mouse move over the
// front view with the select tool, opening and saving, for designs of 1x, 4x and 16x, each
// against the bare baseline drawing and picking the same boxes in the same OpenGL context.
// Run by "./build.sh bench", which writes docs/rendimiento.md.
#include <GL/gl.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/form1.h"
#include "bench/desnudo.h"
#include "bench/disenos.h"
#include "bench/host_sin_repintar.h"
#include "bench/informe.h"
#include "bench/procesos.h"
#include "draw/frontal_pick.h"
#include "draw/plano_pick.h"
#include "draw/puertas_pick.h"
#include "files/proyecto_archivo.h"
#include "tests/pixel_frontal.h"
#include "views/gl_panel_widget.h"
#include "views/vistas.h"

namespace {

// Each scale multiplies the design's columns and doors. It is also the "@e" suffix of every
// benchmark name.
constexpr int kEscalas[] = {1, 4, 16};

// The main window with the three designs, and what every benchmark needs of it.
class Banco {
public:
  // Builds every design and its bare box list before the window exists. Then it shows the window
  // and waits until it is exposed, so OpenGL contexts exist before any benchmark runs. It throws
  // if the window never shows.
  explicit Banco(const QString& carpeta) : carpeta_(carpeta) {
    for (int e : kEscalas) {
      construirDiseno(disenos_[e], e);
      cajas_[e] = cajasDelDiseno(disenos_[e]);
    }
    form_ = std::make_unique<TForm1>(OpcionesArranque{false});
    form_->resize(1024, 805);
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get()))
      throw std::runtime_error("the main window did not show");
    QApplication::processEvents();
    // HerramientasCambiar is called only when the select tool's tag is off.
    if (!form_->tag(Accion::HerramientasSeleccionar))
      form_->HerramientasCambiar(Accion::HerramientasSeleccionar);
  }

  TForm1& form() { return *form_; }
  GLPanel& panel() { return *form_->oglp1(); }
  const std::vector<CajaDesnuda>& cajas(int e) { return cajas_[e]; }
  const Pagina& diseno(int e) { return disenos_[e]; }
  std::string archivo(int e) const {
    // Each scale has one file in the run's folder, for example carpeta/diseno4.qvp. Saving
    // overwrites it.
    return (carpeta_ + QString("/diseno%1.qvp").arg(e)).toStdString();
  }

  // The window shows design `e` in `vista`, freshly opened, with the select tool on.
  void usar(int e, Accion vista) {
    // The stored design is copied over the window's document. Each benchmark therefore starts from
    // the untouched design, whatever an earlier benchmark selected or changed.
    form_->documento() = disenos_[e];
    form_->VerCambiar(vista);
    QApplication::processEvents();
  }

  // Pixels spread over the wardrobe as the front or doors view shows it, row by row.
  std::vector<QPoint> puntos(VistaFrontal v, int e, int filas, int columnas) {
    const Pagina& d = disenos_[e];
    // The camera is taken for the panel's current size, so the pixels match what the view shows
    // now.
    const CamaraFrontal c = form_->vistas().camaraFrontal(v, panel().width(), panel().height());
    std::vector<QPoint> p;
    for (int f = 0; f < filas; ++f)
      for (int k = 0; k < columnas; ++k) {
        // Grid cell centres over the wardrobe. For filas=4 and columnas=8, the first point lies
        // 1/16 of the width from the wardrobe's left edge and 1/8 of its height up.
        const double x = d.armario->position.x + d.armario->size.x * (k + 0.5) / columnas;
        const double y = d.armario->size.y * (f + 0.5) / filas;
        p.push_back(aPixel(c, x, y, panel().width(), panel().height()));
      }
    return p;
  }

private:
  QString carpeta_;
  std::map<int, Pagina> disenos_;
  std::map<int, std::vector<CajaDesnuda>> cajas_;
  std::unique_ptr<TForm1> form_;
};

// glFinish blocks until OpenGL has finished. Each timed iteration therefore includes the drawing
// work, not only its submission.
void terminar() { glFinish(); }

void mover(QWidget* panel, QPoint p) {
  // A move with no buttons pressed. sendEvent delivers it synchronously, so the view's handler
  // runs inside the timed iteration.
  QMouseEvent ev(QEvent::MouseMove, QPointF(p), panel->mapToGlobal(QPointF(p)), Qt::NoButton,
                 Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(panel, &ev);
}

// Keeps each registered benchmark's Medida in registration order for the report.
struct Registro {
  std::vector<Medida> medidas;
  void anadir(Banco& banco, const Medida& m, std::function<void(benchmark::State&)> f) {
    medidas.push_back(m);
    // UseRealTime makes wall-clock time the measure, because drawing and event handling happen
    // outside the process's CPU time. The min and max statistics are taken over the repetitions.
    auto* b = benchmark::RegisterBenchmark(m.nombre.c_str(), [f](benchmark::State& s) { f(s); });
    b->UseRealTime()->Unit(benchmark::kMillisecond);
    b->ComputeStatistics(
        "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
    b->ComputeStatistics(
        "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
    (void)banco;
  }
};

void registrar(Banco& banco, Registro& r) {
  struct Vista {
    const char* nombre;
    const char* que;
    Accion accion;
  };
  static constexpr Vista kVistas[] = {
      {"superior", "plan view", Accion::VerSuperior},
      {"frontal", "front view", Accion::VerFrontal},
      {"puertas", "doors view", Accion::VerPuertas},
      {"3d", "3-D view", Accion::Ver_3D},
  };
  for (int e : kEscalas) {
    const std::string x = "@" + std::to_string(e);
    // The lambdas keep a raw pointer. The Banco must therefore live until the benchmarks have run,
    // which main's inner scope guarantees.
    Banco* b = &banco;

    r.anadir(banco, {"desnudo.dibujo" + x, "Bare draw of the same boxes", e}, [b, e](auto& s) {
      b->usar(e, Accion::VerFrontal);
      GLPanel& p = b->panel();
      for (auto _ : s) {
        // The panel's context is made current in every iteration, so the bare drawing lands in the
        // same context the window uses.
        p.makeCurrent();
        dibujarDesnudo(b->cajas(e), p.width(), p.height());
        terminar();
      }
    });
    r.anadir(banco, {"desnudo.pick" + x, "Bare pick of the same boxes", e}, [b, e](auto& s) {
      b->usar(e, Accion::VerFrontal);
      GLPanel& p = b->panel();
      // 4 rows by 8 columns give 32 pixels, cycled through by index modulo their count.
      const auto puntos = b->puntos(VistaFrontal::Interior, e, 4, 8);
      size_t i = 0;
      for (auto _ : s) {
        p.makeCurrent();
        const QPoint q = puntos[i++ % puntos.size()];
        benchmark::DoNotOptimize(pickDesnudo(b->cajas(e), q.x(), q.y(), p.width(), p.height()));
      }
    });

    for (const Vista& v : kVistas) {
      r.anadir(banco,
               {std::string("repintado.") + v.nombre + x, std::string("Repaint, ") + v.que, e,
                Referencia::DibujoDesnudo, 1.5},
               [b, e, a = v.accion](auto& s) {
                 b->usar(e, a);
                 // What a repaint of the whole view costs: with nothing changed, the
                 // front view's partial repaint would draw nothing at all.
                 b->form().vistas().repintadoParcial = false;
                 for (auto _ : s) {
                   b->panel().repintar();
                   terminar();
                 }
               });
    }

    r.anadir(banco, {"pick.superior" + x, "Pick, plan view", e, Referencia::PickDesnudo, 2},
             [b, e](auto& s) {
               b->usar(e, Accion::VerSuperior);
               HostSinRepintar host(b->form());
               ContextoDibujo c = b->form().vistas().contexto();
               // A copy of the view's context that differs only in its host.
               ContextoDibujo cs{c.doc, host, c.gl, c.biblioteca};
               const Pagina& d = b->form().documento();
               // Along the wall the wardrobe stands on and across the room.
               std::vector<QPoint> puntos;
               // Sixteen points in sixteenths along the first wall. Odd k stays on the wall's y,
               // and even k is 150 further. For scale 1, the wall runs from (100,100) to
               // (520,100), so k=0 gives (100,250) and k=1 gives (126,100).
               for (int k = 0; k < 16; ++k)
                 puntos.emplace_back(d.puntos[0].x + (d.puntos[1].x - d.puntos[0].x) * k / 16,
                                     k % 2 ? d.puntos[0].y : d.puntos[0].y + 150);
               size_t i = 0;
               for (auto _ : s) {
                 const QPoint q = puntos[i++ % puntos.size()];
                 pickPlano(cs, q.x(), q.y());
               }
             });
    r.anadir(banco, {"pick.frontal" + x, "Pick, front view", e, Referencia::PickDesnudo, 2},
             [b, e](auto& s) {
               b->usar(e, Accion::VerFrontal);
               HostSinRepintar host(b->form());
               ContextoDibujo c = b->form().vistas().contexto();
               ContextoDibujo cs{c.doc, host, c.gl, c.biblioteca};
               const auto puntos = b->puntos(VistaFrontal::Interior, e, 4, 8);
               GLPanel& p = b->panel();
               size_t i = 0;
               for (auto _ : s) {
                 const QPoint q = puntos[i++ % puntos.size()];
                 pickFrontal(cs, q.x(), q.y(), p.width(), p.height());
               }
             });
    r.anadir(banco, {"pick.puertas" + x, "Pick, doors view", e, Referencia::PickDesnudo, 2},
             [b, e](auto& s) {
               b->usar(e, Accion::VerPuertas);
               HostSinRepintar host(b->form());
               ContextoDibujo c = b->form().vistas().contexto();
               ContextoDibujo cs{c.doc, host, c.gl, c.biblioteca};
               const auto puntos = b->puntos(VistaFrontal::Puertas, e, 4, 8);
               size_t i = 0;
               for (auto _ : s) {
                 const QPoint q = puntos[i++ % puntos.size()];
                 pickPuertas(cs, q.x(), q.y());
               }
             });
    r.anadir(banco,
             {"movimiento.frontal" + x, "Mouse move over the front view, \"Seleccionar\" on", e,
              Referencia::DibujoDesnudo, 2},
             [b, e](auto& s) {
               b->usar(e, Accion::VerFrontal);
               // Partial repaint is switched back on, since the repaint benchmarks leave it off.
               b->form().vistas().repintadoParcial = true;
               // The pointer crosses the wardrobe a few pixels at a time, over boards,
               // compartments and accessories, as a hand moves it.
               GLPanel& p = b->panel();
               std::vector<QPoint> camino;
               // Three rows at heights inside the wardrobe, each crossing the whole panel width in
               // 3-pixel steps with a 0–4 pixel wobble in y. For example, a 1000-pixel width gives
               // 334 points per row.
               for (const QPoint& q : b->puntos(VistaFrontal::Interior, e, 3, 1))
                 for (int x = 0; x < p.width(); x += 3)
                   camino.emplace_back(x, q.y() + (x / 3) % 5);
               size_t i = 0;
               // The first paint after the design was put in the window draws it all, as
               // opening a design does; the moves are timed from the picture that follows.
               mover(&p, camino[i++]);
               terminar();
               for (auto _ : s) {
                 mover(&p, camino[i++ % camino.size()]);
                 terminar();
               }
             });
    r.anadir(banco,
             {"guardar" + x, "Save the design (\"Guardar\")", e, Referencia::Milisegundos,
              e == 1 ? 10.0 : 0.0},
             [b, e](auto& s) {
               const Pagina& d = b->diseno(e);
               for (auto _ : s)
                 guardarArchivoProyecto(d, b->archivo(e), b->form());
             });
    r.anadir(banco,
             {"abrir" + x, "Open the design (\"Abrir...\")", e, Referencia::Milisegundos,
              e == 1 ? 10.0 : 0.0},
             [b, e](auto& s) {
               // The file is written once before timing. Each iteration then opens it into a
               // freshly reset Pagina, so no state carries over from the previous one.
               guardarArchivoProyecto(b->diseno(e), b->archivo(e), b->form());
               for (auto _ : s) {
                 Pagina d;
                 d.reiniciar(b->form());
                 benchmark::DoNotOptimize(abrirArchivoProyecto(d, b->archivo(e), b->form()));
               }
             });
  }
}

// Takes "--name=value" out of the arguments.
std::string opcion(int& argc, char** argv, const char* nombre, const std::string& porDefecto) {
  // Only the first matching argument is taken. It is removed by shifting the later ones down, so
  // neither Qt nor the benchmark library sees it. For example, "--arranques=3" yields "3".
  const std::string prefijo = std::string("--") + nombre + "=";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], prefijo.c_str(), prefijo.size()) != 0) continue;
    const std::string valor = argv[i] + prefijo.size();
    for (int j = i; j < argc - 1; ++j)
      argv[j] = argv[j + 1];
    --argc;
    return valor;
  }
  return porDefecto;
}

} // namespace

int main(int argc, char** argv) {
  const std::string informe = opcion(argc, argv, "informe", "");
  // std::stoi throws if the value is not a number.
  const int arranques = std::stoi(opcion(argc, argv, "arranques", "5"));
  const std::string notas = opcion(argc, argv, "notas", "");

  // Settings, recent files and recovery copies of the windows go to a folder of this run.
  QTemporaryDir usuario;
  // Set before QApplication exists, so Qt's standard locations resolve into the temporary folder.
  qputenv("XDG_DATA_HOME", (usuario.path() + "/datos").toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (usuario.path() + "/config").toLocal8Bit());

  // Every repetition of every figure, interleaved, unless the command line says otherwise.
  std::vector<char*> args(argv, argv + argc);
  std::string repeticiones = "--benchmark_repetitions=9";
  std::string mezcla = "--benchmark_enable_random_interleaving=true";
  std::string soloAgregados = "--benchmark_report_aggregates_only=true";
  std::string tiempo = "--benchmark_min_time=0.2";
  // Each default is inserted right after the program name unless an argument with the same "--key"
  // prefix was given. The pointers refer to these local strings, which live until main returns.
  for (std::string* s : {&repeticiones, &mezcla, &soloAgregados, &tiempo}) {
    const std::string clave = s->substr(0, s->find('='));
    bool dada = false;
    for (int i = 1; i < argc; ++i)
      dada = dada || std::strncmp(argv[i], clave.c_str(), clave.size()) == 0;
    if (!dada) args.insert(args.begin() + 1, s->data());
  }
  int n = static_cast<int>(args.size());
  // A null entry ends the array, as for argv. n counts only the real arguments.
  args.push_back(nullptr);

  int veces = 9;
  // The repetition count reported is read from the final arguments, so one given on the command
  // line replaces 9. The 24 is the length of "--benchmark_repetitions=".
  for (int i = 1; i < n; ++i)
    if (std::strncmp(args[i], "--benchmark_repetitions=", 24) == 0) veces = std::atoi(args[i] + 24);

  // The OpenGL format is set before QApplication and any widget are created.
  configurarFormatoGL();
  QApplication app(n, args.data());
  benchmark::Initialize(&n, args.data());
  // Initialize has removed the flags it knows. Anything left over ends the run with exit code 2.
  if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 2;

  Registro registro;
  Recolector recolector;
  {
    Banco banco(usuario.path());
    registrar(banco, registro);
    benchmark::RunSpecifiedBenchmarks(&recolector);
  }

  std::vector<MedidaProceso> procesos;
  if (arranques > 0) {
    std::fprintf(stderr, "Starting the program and the bare window %d times each...\n", arranques);
    // Runs the quarvel_proceso executable found next to this one, arranques times.
    procesos = medirProcesos(
        QCoreApplication::applicationDirPath().toStdString() + "/quarvel_proceso", arranques);
    for (const MedidaProceso& p : procesos)
      std::fprintf(stderr, "%s: %.1f %s (bare %.1f %s)\n", p.que.c_str(), p.programa.mediana,
                   p.unidad.c_str(), p.desnudo.mediana, p.unidad.c_str());
  }

  const std::string md =
      informeMarkdown(registro.medidas, recolector.cifras(), procesos, veces, notas);
  if (!informe.empty()) {
    QFile f(QString::fromStdString(informe));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      std::fprintf(stderr, "Cannot write %s\n", informe.c_str());
      return 1;
    }
    f.write(md.c_str());
    std::fprintf(stderr, "Written %s\n", informe.c_str());
  } else {
    std::fputs(md.c_str(), stdout);
  }
  return 0;
}
