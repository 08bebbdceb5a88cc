// Runs the helper process and reads how long it took to its first frame and how much
// memory it held at most (the kernel's count for the finished child).
#include "bench/procesos.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Arranque {
  double ms = 0; // from the start of the process to its first frame
  double mb = 0; // peak resident memory
};

Arranque ejecutar(const std::string& ayudante, const char* modo) {
  int tubo[2];
  if (pipe(tubo) != 0) throw std::runtime_error("pipe");
  const auto inicio = std::chrono::steady_clock::now();
  const pid_t hijo = fork();
  if (hijo == 0) {
    dup2(tubo[1], STDOUT_FILENO);
    close(tubo[0]);
    close(tubo[1]);
    execl(ayudante.c_str(), ayudante.c_str(), modo, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(tubo[1]);
  Arranque a;
  // The helper writes one line at its first frame, then does its work and ends.
  std::string leido;
  char c;
  while (read(tubo[0], &c, 1) == 1) {
    if (c == '\n' && a.ms == 0)
      a.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio)
                 .count();
    leido += c;
  }
  close(tubo[0]);
  int estado = 0;
  waitpid(hijo, &estado, 0);
  if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0 || a.ms == 0)
    throw std::runtime_error(std::string("the helper failed in mode ") + modo + ": " + leido);
  // The helper counts its own peak: the kernel's count for a child would include the pages
  // it shared with this large process between fork and exec.
  const size_t i = leido.find("memoria ");
  if (i == std::string::npos) throw std::runtime_error("the helper did not tell its memory");
  a.mb = std::stol(leido.substr(i + 8)) / 1024.0;
  return a;
}

Cifras cifras(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  Cifras c;
  c.minimo = v.front();
  c.maximo = v.back();
  const size_t n = v.size();
  c.mediana = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  return c;
}

} // namespace

std::vector<MedidaProceso> medirProcesos(const std::string& ayudante, int veces) {
  std::vector<double> msP, mbP, msD, mbD;
  for (int i = 0; i < veces; ++i) {
    const Arranque p = ejecutar(ayudante, "programa");
    const Arranque d = ejecutar(ayudante, "desnudo");
    msP.push_back(p.ms);
    mbP.push_back(p.mb);
    msD.push_back(d.ms);
    mbD.push_back(d.mb);
  }
  MedidaProceso arranque{"Start-up to the main window's first frame", "ms", cifras(msP),
                         cifras(msD), 1.3};
  MedidaProceso memoria{"Peak memory with the 1× design drawn in every view and picked", "MB",
                        cifras(mbP), cifras(mbD), 1.3};
  return {arranque, memoria};
}
