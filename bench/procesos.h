// Start-up and peak memory of whole processes: the program's main window and a bare Qt
// OpenGL window, started in turn by the benchmark.
#pragma once

#include <string>
#include <vector>

#include "bench/informe.h"

// Starts `ayudante` (the helper built beside the benchmark) `veces` times in each of its
// two modes, alternating, and returns the start-up to first frame and the peak memory.
std::vector<MedidaProceso> medirProcesos(const std::string& ayudante, int veces);
