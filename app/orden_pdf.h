// quarvel --pdf SALIDA.pdf PROYECTO.qvp: the printed set of a project written to a PDF.
#pragma once

#include <QString>
#include <QStringList>

// Reads the project and writes its printed set to `salida` without showing a window, with a
// display or without one. 0 on success; 1, with one line on standard error
// and no PDF left behind, when the project cannot be read or the PDF cannot be written; 2
// when the project is missing from the command line.
int ordenPdf(const QString& salida, const QStringList& archivos);
