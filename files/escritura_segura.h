// Writing a whole file so that a failure never leaves it half written.
#pragma once

#include <string>

// Writes `bytes` to `ruta` through a temporary file in the same folder that replaces the old
// file only once it is complete and flushed to disk. On any failure (no such folder, no
// right to write there, a full disk) nothing is left behind, the old file stays as it was,
// and false is returned; `motivo`, when given, then holds the reason the system gave.
bool escribirArchivoSeguro(const std::string& ruta, const std::string& bytes,
                           std::string* motivo = nullptr);
