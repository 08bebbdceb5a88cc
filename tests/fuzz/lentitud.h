// The slowest input of a fuzzing run, in processor time, told when the run ends: a reader
// must never take long over any file, however it is made.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace fuzz {

// A property the target checks does not hold: the run stops here and keeps the input.
[[noreturn]] inline void fallo(const char* que) {
  std::fprintf(stderr, "%s\n", que);
  std::abort();
}

inline double segundosProceso() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Measures one input from its construction to its end.
class Cronometro {
public:
  Cronometro() : inicio_(segundosProceso()) {
    static const bool registrado = [] {
      std::atexit([] { std::fprintf(stderr, "slowest input: %.1f ms\n", maximo() * 1000.0); });
      return true;
    }();
    (void)registrado;
  }
  ~Cronometro() {
    const double t = segundosProceso() - inicio_;
    if (t <= maximo()) return;
    maximo() = t;
    // Told as it grows too, by half at least, so that a run stopped before its end (which
    // skips the report at exit) still shows its slowest input: a few lines in a whole run.
    static double contado = 0.0005;
    if (t >= contado * 1.5) {
      std::fprintf(stderr, "slowest input: %.1f ms\n", t * 1000.0);
      contado = t;
    }
  }
  Cronometro(const Cronometro&) = delete;
  Cronometro& operator=(const Cronometro&) = delete;

private:
  static double& maximo() {
    static double m = 0;
    return m;
  }
  double inicio_;
};

} // namespace fuzz
