// The open and save dialogs of project files.
#pragma once

#include <string>

class QWidget;

// What a file dialog is asked for: opening or saving, the folder it starts in and the file
// name it offers.
struct PeticionArchivo {
  bool guardar = false;
  std::string carpeta;
  std::string propuesto;
};

// Shows the dialog ("Quarvel(*.qvp)", the extension added when the name has none) and
// returns the chosen path, or an empty text when the user cancels.
std::string dialogoArchivo(QWidget* padre, const PeticionArchivo& peticion);
