// The command line: a project to open, --help and --version, and the tasks the program runs
// without opening its window (each in a file of its own, listed in ordenes.cpp).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

// A task run from the command line instead of the window, e.g. "--exportar PEDIDO.q2t
// PROYECTO.qvp". It writes its messages to standard error and returns the exit status.
struct OrdenSinVentana {
  const char* nombre;      // the option without its dashes: "exportar"
  const char* valor;       // the name of the option's value in --help, e.g. "PEDIDO.q2t"
  const char* archivos;    // the files it takes after the options, for --help, e.g. "PROYECTO.qvp"
  const char* descripcion; // one line for --help
  bool dibujaVistas;       // it draws the views: a window system, on a display or off one
  int (*ejecutar)(const QString& valor, const QStringList& archivos);
};

// Every task the program knows, in the order --help lists them.
const std::vector<OrdenSinVentana>& ordenesSinVentana();

// What the command line asks for.
struct LineaDeOrdenes {
  enum class Que { Ventana, Ayuda, Version, Error, Orden };
  Que que = Que::Ventana;
  std::optional<std::string> archivo;     // Ventana: the project to open, absolute
  const OrdenSinVentana* orden = nullptr; // Orden: the task to run
  QString valor;                          // Orden: its option's value
  QStringList archivos;                   // Orden: the files after the options
  QString texto;                          // Ayuda, Version, Error: what to print
};

// Reads the arguments (the program's name first). A name that starts with "-" can be
// opened after "--"; an unknown option, a missing value or a second project is an error.
LineaDeOrdenes leerLineaDeOrdenes(const QStringList& argumentos);

// The project the window opens at start-up, as an absolute path (a relative one is taken in
// the current folder), or nothing.
std::optional<std::string> archivoDeLineaDeOrdenes(const QStringList& argumentos);
