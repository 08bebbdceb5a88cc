// The project file named on the command line, which the program opens at start-up.
#pragma once

#include <QStringList>
#include <optional>
#include <string>

// The first argument after the program's name as an absolute path (a relative one is taken
// in the current folder), or nothing when there is none.
std::optional<std::string> archivoDeLineaDeOrdenes(const QStringList& argumentos);
