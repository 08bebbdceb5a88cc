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

// The process's peak resident memory so far, in kB.
long picoMemoriaKb() {
  std::ifstream status("/proc/self/status");
  std::string linea;
  while (std::getline(status, linea))
    if (linea.rfind("VmHWM:", 0) == 0) return std::stol(linea.substr(6));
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
// allocator's pools (about 5,000 repaints here); 10,000 repaints and 1,000 picks after it stay
// within the peak it reached.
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
  while (asentados < 1000 || minuto.elapsed() < 60'000) {
    sesion(100, 10);
    asentados += 100;
  }
  const long pico = picoMemoriaKb();
  ASSERT_GT(pico, 0);
  sesion(10000, 1000);
  const long despues = picoMemoriaKb();
  std::printf("peak memory: %ld kB after the first minute (%d repaints), %ld kB after 10,000 "
              "repaints and 1,000 picks more\n",
              pico, asentados, despues);
  EXPECT_LE(despues, pico + 512) << "memory grew by " << despues - pico << " kB";
}

} // namespace
