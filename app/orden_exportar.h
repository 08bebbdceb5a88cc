// The export tasks of the command line: the order file or the cut list of a project, written
// without a window or a display.
#pragma once

#include <QString>
#include <QStringList>

// quarvel --exportar PEDIDO.q2t PROYECTO.qvp: 0 when written; 1, with one line on standard
// error, when the project cannot be read or the order cannot be written (nothing is then
// left half written); 2 when the project is missing or more than one is given.
int ordenExportar(const QString& destino, const QStringList& archivos);
// quarvel --exportar-piezas PIEZAS.csv PROYECTO.qvp: the same for the cut list.
int ordenExportarPiezas(const QString& destino, const QStringList& archivos);
