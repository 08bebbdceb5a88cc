// A long session does not eat memory: thousands of repaints and picks of a large design keep
// the process within the peak it reached while it settled.
#include <QAction>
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
      if (i % 50 == 0) QApplication::processEvents();
    }
  }
  std::mt19937 azar{3};
};

// Off while the growth it finds stays: on the rich project the peak goes from about 530 MB after
// the first tenth to 560-710 MB after the rest. Traced with heaptrack, the growth is memory that
// Mesa's software driver allocates inside glCallLists while it draws the labels' bitmap display
// lists (dibujarTexto2D), about 680 bytes an allocation, held until the context goes; nothing of
// ours grows. Run it with --gtest_also_run_disabled_tests --gtest_filter='SesionLarga.*'.
TEST_F(SesionLarga, DISABLED_RepaintsAndPicksOfALargeDesignStayWithinTheFirstPeak) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator holds freed memory back on purpose";
#endif
  form->abrirProyecto(QUARVEL_TEST_DATA_DIR "/proyectos/rico.qvp");
  ASSERT_TRUE(doc().armario);
  ASSERT_FALSE(doc().puertas.empty());
  // The first tenth stands for the first minute: fonts, textures and caches settle.
  sesion(1000, 100);
  const long pico = picoMemoriaKb();
  ASSERT_GT(pico, 0);
  sesion(9000, 900);
  const long despues = picoMemoriaKb();
  std::printf("peak memory: %ld kB settled, %ld kB after 10,000 repaints and 1,000 picks\n", pico,
              despues);
  EXPECT_LE(despues, pico + 512) << "memory grew by " << despues - pico << " kB";
}

} // namespace
