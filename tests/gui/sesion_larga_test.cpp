// A long session does not eat memory: thousands of repaints and picks of a large design keep
// the process within the peak it reached in its first minute.
#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <fstream>
#include <random>
#include <string>

#include "tests/gui/cambios_fixture.h"

namespace {

// A figure of /proc/self/status in kB: "VmHWM" the peak resident memory so far, "VmRSS" the
// resident memory now.
long memoriaKb(const char* campo) {
  std::ifstream status("/proc/self/status");
  const std::string clave = std::string(campo) + ":";
  std::string linea;
  while (std::getline(status, linea))
    if (linea.rfind(clave, 0) == 0) return std::stol(linea.substr(clave.size()));
  return -1;
}

class SesionLarga : public CambiosTest {
protected:
  // `repintados` repaints of the main view, each tenth in the next view, and `picks` moves of
  // the pointer over the plan, front and doors views, each of which picks what is under it.
  void sesion(int repintados, int picks) {
    static constexpr Accion kVistas[] = {Accion::VerSuperior, Accion::VerFrontal,
                                         Accion::VerPuertas, Accion::Ver_3D};
    const int cadaPick = repintados / picks;
    for (int i = 0; i < repintados; ++i) {
      if (i % 10 == 0) form->accion(kVistas[(i / 10) % 4])->trigger();
      vista()->repintar();
      if (i % cadaPick == 0 && !form->tag(Accion::Ver_3D)) {
        const QPoint p(std::uniform_int_distribution<int>(0, vista()->width() - 1)(azar),
                       std::uniform_int_distribution<int>(0, vista()->height() - 1)(azar));
        raton::mover(vista(), p);
      }
      // What the application's own loop does between events, objects let go with
      // deleteLater() (the docks' finished animations among them) included.
      if (i % 50 == 0) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      }
    }
  }
  std::mt19937 azar{3};
};

// The first minute of use settles the fonts, textures, the driver's compiled shaders and the
// allocator's pools; 10,000 repaints and 1,000 picks after it stay within the peak it reached.
// The minute must also have made 10,000 repaints (about one minute on a quiet machine): a hover
// redraws a part of the view of its own size, and a busy machine's minute of a few thousand
// repaints left kinds of partial paint the session then met for the first time (2 MB more
// after 3,800 settling repaints; nothing more, twice, after 10,000).
TEST_F(SesionLarga, RepaintsAndPicksOfALargeDesignStayWithinTheFirstMinutesPeak) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator holds freed memory back on purpose";
#endif
  form->abrirProyecto(QUARVEL_TEST_DATA_DIR "/proyectos/rico.qvp");
  ASSERT_TRUE(doc().armario);
  ASSERT_FALSE(doc().puertas.empty());
  QElapsedTimer minuto;
  minuto.start();
  int asentados = 0;
  while (asentados < 10'000 || minuto.elapsed() < 60'000) {
    sesion(100, 10);
    asentados += 100;
  }
  const long pico = memoriaKb("VmHWM");
  ASSERT_GT(pico, 0);
  sesion(10000, 1000);
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // What the process holds at the end, against the first minute's peak: a single frame that
  // peaks a little higher on a busy machine is not memory the session kept.
  const long ahora = memoriaKb("VmRSS");
  std::printf("memory: %ld kB at the peak of the first minute (%d repaints), %ld kB held after "
              "10,000 repaints and 1,000 picks more (peak %ld kB)\n",
              pico, asentados, ahora, memoriaKb("VmHWM"));
  EXPECT_LE(ahora, pico + 512) << "memory grew by " << ahora - pico << " kB";
}

} // namespace
