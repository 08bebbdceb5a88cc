// The benchmark's results as a table: every figure with its median, its spread and its
// ratio to the bare baseline of the same run, against the targets, written to Markdown.
#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

// What a measured figure is compared with.
enum class Referencia {
  Ninguna,       // the baseline itself
  DibujoDesnudo, // one bare draw of the same boxes
  PickDesnudo,   // one bare pick of the same boxes
  Milisegundos,  // an absolute limit in ms
};

struct Medida {
  std::string nombre; // as registered with Google Benchmark
  std::string que;    // what a reader sees, e.g. "Repaint, front view"
  int escala = 1;
  Referencia referencia = Referencia::Ninguna;
  double objetivo = 0; // largest ratio (or ms) that meets the target; 0: no target
};

struct Cifras {
  double mediana = 0, minimo = 0, maximo = 0; // ms
};

// A whole-process figure measured by running the program and the bare window in turn.
struct MedidaProceso {
  std::string que;
  std::string unidad; // "ms" or "MB"
  Cifras programa, desnudo;
  double objetivo = 0; // largest ratio that meets the target
};

// Collects the aggregates Google Benchmark reports (median, min, max over repetitions)
// while still printing them to the console.
class Recolector : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override;
  const std::map<std::string, Cifras>& cifras() const { return cifras_; }

private:
  std::map<std::string, Cifras> cifras_;
};

// The Markdown report: the machine, the date, then the table of every figure.
std::string informeMarkdown(const std::vector<Medida>& medidas,
                            const std::map<std::string, Cifras>& cifras,
                            const std::vector<MedidaProceso>& procesos, int repeticiones,
                            const std::string& notas);
