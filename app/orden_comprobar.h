// The design checks from the command line, without a window or a display.
#pragma once

#include <QString>
#include <QStringList>

// quarvel --comprobar PROYECTO.qvp: one line per problem on standard output,
// "error" or "aviso", TAB, its code, TAB, what is wrong. Exit status 0 when the design has no
// problem, 1 when it has, 2 when the project cannot be read (one line on standard error) or
// the command line names more than one project.
int ordenComprobar(const QString& proyecto, const QStringList& otros);
