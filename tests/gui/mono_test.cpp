// Random use of the whole window, reproducible from a seed: clicks, drags, double clicks and
// right clicks in both views, every button, action and popup item, keys, and the dialogs they
// open answered at random. Every hundred actions the design must still be sound and must come
// back the same from its file. A failure names the seed and the action.
//
// The test command runs 1,000 actions from seed 1. A longer run (docs/fuzzing.md), with the
// seed and the number of actions from the environment:
//   QUARVEL_MONO_SEMILLA=7 QUARVEL_MONO_ACCIONES=10000 xvfb-run -a build-asan/gui_tests
//   --gtest_filter='Mono.*'
#include <QAction>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>
#include <unistd.h>

#include "doors/huecop.h"
#include "doors/puerta.h"
#include "files/proyecto_reader.h"
#include "files/proyecto_writer.h"
#include "tests/gui/cambios_fixture.h"
#include "wardrobe/armario.h"
#include "wardrobe/hueco.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using namespace raton;

int numeroDelEntorno(const char* nombre, int porDefecto) {
  const QByteArray v = qgetenv(nombre);
  bool ok = false;
  const int n = v.toInt(&ok);
  return ok && n > 0 ? n : porDefecto;
}

// What a crash prints: the seed and the action under way, kept ready in a plain buffer.
char g_enCurso[160] = "";
void contarEnCurso() {
  if (g_enCurso[0]) std::fprintf(stderr, "\nrandom use stopped at %s\n", g_enCurso);
}
// A crash without a sanitizer: the same line, written as the signal allows, then the crash.
extern "C" void alFallar(int sig) {
  const char cabeza[] = "\nrandom use stopped at ";
  (void)!write(2, cabeza, sizeof cabeza - 1);
  (void)!write(2, g_enCurso, std::strlen(g_enCurso));
  (void)!write(2, "\n", 1);
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// The soundness of a design that any sequence of commands must keep.
class Invariantes {
public:
  explicit Invariantes(const Pagina& doc) : doc_(doc) {}

  std::string fallos() {
    if (doc_.armario && doc_.armario->rootCompartment)
      hueco(*doc_.armario->rootCompartment, "root");
    for (size_t i = 0; i < doc_.puertas.size(); ++i)
      if (doc_.puertas[i].rootPanel) panel(*doc_.puertas[i].rootPanel, "door " + std::to_string(i));
    dentro("puertaSeleccionada", doc_.puertaSeleccionada, doc_.puertas.size());
    // The cajeado panel's number survives the deletion of its cajeado, and a number past the
    // end of the list means none: it is never below -1.
    dentro("cajeadoSeleccionado", std::min(doc_.cajeadoSeleccionado, -1), 0);
    return out_.str();
  }

private:
  static constexpr double kTol = 1e-6;

  void noNegativo(const Punto& s, const std::string& donde) {
    if (s.x < -kTol || s.y < -kTol || s.z < -kTol)
      out_ << donde << ": negative size " << s.x << " " << s.y << " " << s.z << "\n";
  }
  void suma(double a, double b, double c, double total, const std::string& donde) {
    if (std::abs(a + b + c - total) > 1e-3)
      out_ << donde << ": parts " << a << " + " << b << " + " << c << " do not make " << total
           << "\n";
  }
  void dentro(const char* nombre, int i, size_t n) {
    if (i < -1 || i >= static_cast<int>(n))
      out_ << nombre << " " << i << " outside a list of " << n << "\n";
  }

  void hueco(const Hueco& h, const std::string& donde) {
    noNegativo(h.size, donde);
    if (h.instanceCount != static_cast<double>(h.instances.size()))
      out_ << donde << ": instanceCount " << h.instanceCount << " for " << h.instances.size()
           << " accessories\n";
    for (const Instancia& a : h.instances)
      noNegativo(a.size, donde + " accessory");
    if (h.isLeaf()) return;
    if (!h.first || !h.second) {
      out_ << donde << ": a board without both parts\n";
      return;
    }
    noNegativo(h.board->size, donde + " board");
    if (h.board->kind == Cubo::KindDivision)
      suma(h.first->size.x, h.board->size.x, h.second->size.x, h.size.x, donde + " widths");
    hueco(*h.first, donde + ".first");
    hueco(*h.second, donde + ".second");
  }

  void panel(const HuecoP& p, const std::string& donde) {
    noNegativo(p.size, donde);
    if (!p.rail) return;
    if (!p.lower || !p.upper) {
      out_ << donde << ": a rail without both panels\n";
      return;
    }
    panel(*p.lower, donde + ".lower");
    panel(*p.upper, donde + ".upper");
  }

  const Pagina& doc_;
  std::ostringstream out_;
};

class Mono : public CambiosTest {
protected:
  void SetUp() override {
    CambiosTest::SetUp();
    semilla = static_cast<unsigned>(numeroDelEntorno("QUARVEL_MONO_SEMILLA", 1));
    acciones = numeroDelEntorno("QUARVEL_MONO_ACCIONES", 1000);
    azar.seed(semilla);
    azarModal.seed(semilla * 7919u + 1);
    // Both file choosers answer with one project of the run, so "Guardar como..." writes it
    // and "Abrir..." reads it back.
    form->elegirArchivo = [this](const PeticionArchivo&) { return ruta("mono.qvp"); };
    cierre.setInterval(5);
    QObject::connect(&cierre, &QTimer::timeout, [this] { responderModal(); });
    cierre.start();
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(contarEnCurso);
#else
    (void)contarEnCurso;
    std::signal(SIGSEGV, alFallar);
    std::signal(SIGABRT, alFallar);
#endif
  }
  void TearDown() override {
    cierre.stop();
    g_enCurso[0] = 0;
#if !defined(__SANITIZE_ADDRESS__)
    std::signal(SIGSEGV, SIG_DFL);
    std::signal(SIGABRT, SIG_DFL);
#endif
  }

  int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); }
  QPoint puntoEn(QWidget* w) { return {entre(0, w->width() - 1), entre(0, w->height() - 1)}; }

  // Whatever modal window shows is answered with one of its buttons, or closed; file dialogs
  // are always cancelled, so nothing is written outside the run's folder.
  void responderModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    auto* dialogo = qobject_cast<QDialog*>(modal);
    if (qobject_cast<QFileDialog*>(modal) && dialogo) {
      dialogo->reject();
      return;
    }
    QList<QAbstractButton*> botones;
    for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
      if (b->isVisible() && b->isEnabled()) botones << b;
    const int n = static_cast<int>(botones.size());
    const int k = std::uniform_int_distribution<int>(0, n)(azarModal);
    if (++clicsEnModal < 6 && k < n) {
      // Clicked from the event loop, not from inside this timer's call: a button may open a
      // dialog of its own (the print preview's page set-up), which this timer, once back in
      // the loop, must be free to answer too.
      QTimer::singleShot(0, botones[k], [b = botones[k]] { b->click(); });
      return;
    }
    clicsEnModal = 0;
    if (dialogo)
      dialogo->reject();
    else
      modal->close();
  }

  // The buttons a user can press now, in the order the window made them.
  QList<QAbstractButton*> botonesVisibles() {
    QList<QAbstractButton*> out;
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
      // Leaving the program is not part of its use.
      if (b->objectName().contains("Salir")) continue;
      if (b->isVisible() && b->isEnabled()) out << b;
    }
    return out;
  }

  std::string accion(int n) {
    GLPanel* v = entre(0, 9) == 0 ? form->oglp2() : vista();
    const char* cual = v == vista() ? "OGLP1" : "OGLP2";
    std::ostringstream que;
    switch (entre(0, 19)) {
    case 0:
    case 1:
    case 2:
    case 3: {
      const QPoint p = puntoEn(v);
      que << "click " << cual << " " << p.x() << "," << p.y();
      anotar(n, que.str());
      clic(v, p);
      break;
    }
    case 4:
    case 5:
    case 6: {
      const QPoint a = puntoEn(v), b = puntoEn(v);
      que << "drag " << cual << " " << a.x() << "," << a.y() << " to " << b.x() << "," << b.y();
      anotar(n, que.str());
      arrastrar(v, a, b, entre(1, 10));
      break;
    }
    case 7: {
      const QPoint p = puntoEn(v);
      que << "double click " << cual << " " << p.x() << "," << p.y();
      anotar(n, que.str());
      dobleClic(v, p);
      break;
    }
    case 8: {
      const QPoint p = puntoEn(vista());
      que << "right click OGLP1 " << p.x() << "," << p.y();
      anotar(n, que.str());
      mover(vista(), p);
      QTest::mouseClick(vista(), Qt::RightButton, Qt::NoModifier, p);
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        QList<QAction*> items;
        for (QAction* a : menu->actions())
          if (a->isEnabled() && !a->isSeparator() && !a->menu()) items << a;
        const int k = entre(0, static_cast<int>(items.size()));
        menu->close();
        if (k < items.size()) {
          que << " item " << items[k]->text().toStdString();
          anotar(n, que.str());
          items[k]->trigger();
        }
      }
      break;
    }
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14: {
      const QList<QAbstractButton*> botones = botonesVisibles();
      if (botones.isEmpty()) break;
      QAbstractButton* b = botones[entre(0, static_cast<int>(botones.size()) - 1)];
      que << "button " << b->objectName().toStdString();
      anotar(n, que.str());
      b->click();
      break;
    }
    case 15:
    case 16: {
      // A menu item or its shortcut: the action itself.
      const auto a = static_cast<Accion>(entre(0, static_cast<int>(Accion::Count) - 1));
      if (a == Accion::ArchivoSalir) break;
      QAction* q = form->accion(a);
      que << "action " << q->objectName().toStdString();
      anotar(n, que.str());
      if (q->isEnabled()) q->trigger();
      break;
    }
    default: {
      static const int teclas[] = {Qt::Key_Escape, Qt::Key_Delete,  Qt::Key_Backspace,
                                   Qt::Key_Space,  Qt::Key_Control, Qt::Key_Shift,
                                   Qt::Key_Left,   Qt::Key_Up,      Qt::Key_Return,
                                   Qt::Key_A,      Qt::Key_Z,       Qt::Key_1};
      const int key = teclas[entre(0, static_cast<int>(std::size(teclas)) - 1)];
      const bool ctrl = entre(0, 3) == 0;
      const Qt::KeyboardModifiers mods = ctrl ? Qt::ControlModifier : Qt::NoModifier;
      const QString texto = key == Qt::Key_Space ? QStringLiteral(" ")
                            : key == Qt::Key_A   ? QStringLiteral("a")
                            : key == Qt::Key_Z   ? QStringLiteral("z")
                            : key == Qt::Key_1   ? QStringLiteral("1")
                                                 : QString();
      que << "key "
          << QKeySequence(QKeyCombination(mods, static_cast<Qt::Key>(key)))
                 .toString()
                 .toStdString();
      anotar(n, que.str());
      QKeyEvent pulsa(QEvent::KeyPress, key, mods, texto);
      QCoreApplication::sendEvent(form->windowHandle(), &pulsa);
      QKeyEvent suelta(QEvent::KeyRelease, key, mods, texto);
      QCoreApplication::sendEvent(form->windowHandle(), &suelta);
      break;
    }
    }
    QApplication::processEvents();
    return que.str();
  }

  void anotar(int n, const std::string& que) {
    std::snprintf(g_enCurso, sizeof g_enCurso, "seed %u, action %d: %s", semilla, n, que.c_str());
  }

  // Sound, and the same after a save and a reopen: the file read back writes the same text.
  void comprobar(int n, const std::string& ultima) {
    const std::string donde =
        "seed " + std::to_string(semilla) + ", action " + std::to_string(n) + " (" + ultima + ")";
    const std::string fallos = Invariantes(doc()).fallos();
    ASSERT_TRUE(fallos.empty()) << donde << "\n" << fallos;
    std::string texto;
    ASSERT_TRUE(textoProyecto(doc(), texto)) << donde;
    Pagina leido;
    leido.reiniciar(*form);
    ASSERT_TRUE(leerProyecto(leido, texto)) << donde;
    std::string otraVez;
    ASSERT_TRUE(textoProyecto(leido, otraVez)) << donde;
    ASSERT_EQ(otraVez, texto) << donde << ": the design reads back different";
    const std::string relectura = Invariantes(leido).fallos();
    ASSERT_TRUE(relectura.empty()) << donde << ", read back:\n" << relectura;
  }

  unsigned semilla = 1;
  int acciones = 1000;
  std::mt19937 azar, azarModal;
  QTimer cierre;
  int clicsEnModal = 0;
};

TEST_F(Mono, RandomUseKeepsTheDesignSoundAndItsFileFaithful) {
  std::printf("random use: seed %u, %d actions\n", semilla, acciones);
  std::string ultima = "start";
  for (int n = 1; n <= acciones; ++n) {
    ultima = accion(n);
    if (n % 100 == 0 || n == acciones) {
      comprobar(n, ultima);
      if (HasFatalFailure()) return;
    }
  }
}

} // namespace
