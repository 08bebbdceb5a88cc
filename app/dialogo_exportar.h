// The save dialogs of the exports: the order form's "exportar" and the cut list's.
#pragma once

#include <string>

class QFileDialog;
class QWidget;

// Shows `dialogo` in `carpeta` offering `propuesto`; returns the chosen path, or an empty
// text when the user cancels.
std::string elegirDestino(QFileDialog& dialogo, const std::string& carpeta,
                          const std::string& propuesto);

// A save dialog for the cut list ("exportarPiezas": *.csv, the extension added when the name
// has none), owned by `padre`.
QFileDialog* dialogoListaPiezas(QWidget* padre);
