// Turning the collected figures into the table of docs/rendimiento.md.
#include "bench/informe.h"

#include <QDateTime>
#include <QFile>
#include <QSysInfo>
#include <QThread>
#include <cstdio>
#include <fstream>
#include <sstream>

// Prints every run to the console as usual, then keeps only the aggregate rows, filed under the
// benchmark's function name. The median, min and max aggregates fill the three fields of its
// Cifras, and any other aggregate name leaves them as they are.
void Recolector::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& r : runs) {
    if (r.run_type != Run::RT_Aggregate) continue;
    Cifras& c = cifras_[r.run_name.function_name];
    const double ms = r.GetAdjustedRealTime(); // every benchmark reports in ms
    if (r.aggregate_name == "median") c.mediana = ms;
    if (r.aggregate_name == "min") c.minimo = ms;
    if (r.aggregate_name == "max") c.maximo = ms;
  }
}

namespace {

// Formats with a fixed number of decimals and no padding. For example, fijo(1.23456, 3) gives
// "1.235" and fijo(80, 0) gives "80".
std::string fijo(double v, int decimales = 2) {
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.*f", decimales, v);
  return texto;
}

// The processor's name as the kernel gives it.
std::string procesador() {
  // The first line that starts with "model name" wins. Its text after the colon is returned with
  // leading spaces and tabs removed, so "model name\t: X" gives "X". If /proc/cpuinfo cannot be
  // read, the loop never runs and the fallback text is returned.
  std::ifstream f("/proc/cpuinfo");
  std::string linea;
  while (std::getline(f, linea))
    if (linea.rfind("model name", 0) == 0) {
      const size_t i = linea.find(':');
      return i == std::string::npos ? linea : linea.substr(linea.find_first_not_of(" \t", i + 1));
    }
  return "unknown processor";
}

// The load average over the last minute: how busy the machine was with other work.
std::string carga() {
  // The first field of /proc/loadavg is the one-minute average. If the file cannot be read,
  // nothing is extracted and the result is "unknown".
  std::ifstream f("/proc/loadavg");
  std::string uno;
  f >> uno;
  return uno.empty() ? "unknown" : uno;
}

// Finds the baseline row for m. It must have the same escala and referencia Ninguna, and its name
// must contain "dibujo" for a draw figure or "pick" for a pick figure. The first such row wins.
// For Ninguna or Milisegundos figures no row can match, so the result is nullptr.
const Medida* desnudaDe(const std::vector<Medida>& medidas, const Medida& m) {
  for (const Medida& b : medidas)
    if (b.escala == m.escala && b.referencia == Referencia::Ninguna &&
        ((m.referencia == Referencia::DibujoDesnudo &&
          b.nombre.find("dibujo") != std::string::npos) ||
         (m.referencia == Referencia::PickDesnudo && b.nombre.find("pick") != std::string::npos)))
      return &b;
  return nullptr;
}

} // namespace

// Rows appear in the order of `medidas`. A figure with no collected Cifras under its nombre is
// left out of the table entirely.
std::string informeMarkdown(const std::vector<Medida>& medidas,
                            const std::map<std::string, Cifras>& cifras,
                            const std::vector<MedidaProceso>& procesos, int repeticiones,
                            const std::string& notas) {
  std::ostringstream s;
  s << "# Speed of the views\n\n";
  s << "Written by `./build.sh bench` on "
    << QDateTime::currentDateTimeUtc().toString("yyyy-MM-dd HH:mm").toStdString() << " UTC, on "
    << procesador() << " (" << QThread::idealThreadCount() << " cores), "
    << QSysInfo::prettyProductName().toStdString() << ", Mesa llvmpipe under Xvfb; load average "
    << carga() << " when the table was written.\n\n";
  if (!notas.empty()) s << notas << "\n\n";
  s << "Every figure is the median of " << repeticiones
    << " repetitions, run in random interleaved order so that a disturbance of the machine "
       "falls on every figure alike; the spread is the fastest and the slowest repetition. "
       "The ratio divides the median by the median of the bare baseline of the same design "
       "in the same run: the same boxes drawn (or picked) in immediate mode, one `glBegin` "
       "per box, in the same OpenGL context and window. A repaint is timed drawing the "
       "whole view; a mouse move is timed as the program makes it, from the picture the "
       "last move left, redrawing only where the look of a part changed.\n\n";
  s << "| figure | design | median (ms) | spread (ms) | bare (ms) | ratio | target | met |\n";
  s << "|---|---|---:|---:|---:|---:|---|---|\n";
  for (const Medida& m : medidas) {
    const auto it = cifras.find(m.nombre);
    if (it == cifras.end()) continue;
    const Cifras& c = it->second;
    // Median and spread go to three decimals, with the spread written as the fastest to the
    // slowest repetition.
    s << "| " << m.que << " | " << m.escala << "× | " << fijo(c.mediana, 3) << " | "
      << fijo(c.minimo, 3) << "–" << fijo(c.maximo, 3) << " | ";
    // A baseline row has nothing to compare with, so the bare, ratio, target and met cells stay
    // empty.
    if (m.referencia == Referencia::Ninguna) {
      s << " | | | |\n";
      continue;
    }
    // An absolute target is met only when the median is strictly below it. For example, objetivo
    // 16 prints "< 16 ms".
    if (m.referencia == Referencia::Milisegundos) {
      if (m.objetivo > 0)
        s << " | | < " << fijo(m.objetivo, 0) << " ms | "
          << (c.mediana < m.objetivo ? "yes" : "**no**") << " |\n";
      else
        s << " | | | |\n";
      continue;
    }
    const Medida* b = desnudaDe(medidas, m);
    const auto ib = b ? cifras.find(b->nombre) : cifras.end();
    // With no baseline, or a baseline whose median is zero or less, there is no ratio to divide
    // out, so those cells stay empty.
    if (ib == cifras.end() || ib->second.mediana <= 0) {
      s << " | | | |\n";
      continue;
    }
    // For example, a median of 3.0 ms over a bare 1.5 ms gives "2.00×". Against objetivo 2.5 this
    // prints "≤ 2.5×" and "yes", since a ratio target is met inclusively.
    const double ratio = c.mediana / ib->second.mediana;
    s << fijo(ib->second.mediana, 3) << " | " << fijo(ratio) << "× | ";
    if (m.objetivo > 0)
      s << "≤ " << fijo(m.objetivo, 1) << "× | " << (ratio <= m.objetivo ? "yes" : "**no**");
    else
      s << " | ";
    s << " |\n";
  }
  // The process table is written only when process figures were measured. A bare median of zero
  // gives a ratio of 0.
  if (!procesos.empty()) {
    s << "\nWhole processes, started in turn with a bare Qt window that draws and picks the "
         "same boxes with OpenGL (the median of every start, the spread from the fastest to "
         "the slowest):\n\n";
    s << "| figure | program | spread | bare window | spread | ratio | target | met |\n";
    s << "|---|---:|---:|---:|---:|---:|---|---|\n";
    for (const MedidaProceso& p : procesos) {
      const double ratio = p.desnudo.mediana > 0 ? p.programa.mediana / p.desnudo.mediana : 0;
      s << "| " << p.que << " | " << fijo(p.programa.mediana, 1) << " " << p.unidad << " | "
        << fijo(p.programa.minimo, 1) << "–" << fijo(p.programa.maximo, 1) << " | "
        << fijo(p.desnudo.mediana, 1) << " " << p.unidad << " | " << fijo(p.desnudo.minimo, 1)
        << "–" << fijo(p.desnudo.maximo, 1) << " | " << fijo(ratio) << "× | ≤ "
        << fijo(p.objetivo, 1) << "× | " << (ratio <= p.objetivo ? "yes" : "**no**") << " |\n";
    }
  }
  return s.str();
}
