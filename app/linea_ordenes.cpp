// The command line: file managers and desktop files pass the project to open this way.
#include "app/linea_ordenes.h"

#include <QFile>
#include <QFileInfo>

std::optional<std::string> archivoDeLineaDeOrdenes(const QStringList& argumentos) {
  if (argumentos.size() < 2 || argumentos.at(1).isEmpty()) return std::nullopt;
  // Made absolute here: a bare name in the document means the projects folder.
  return QFile::encodeName(QFileInfo(argumentos.at(1)).absoluteFilePath()).toStdString();
}
