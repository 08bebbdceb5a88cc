// Where the open and save dialogs start, and where a project named without a folder lives.
#pragma once

#include <string>

// "proyectos" beside the program when that folder exists and can be written; otherwise
// `carpetaUsuario`, created when missing.
std::string carpetaProyectos(const std::string& appDir, const std::string& carpetaUsuario);
// The user's own projects folder: "Quarvel" in the documents folder (in the home folder
// when there is no documents folder).
std::string carpetaProyectosUsuario();
// `archivo` as a path: a name without a folder (the "ejemplo.qvp" of a new document) is
// taken in `carpeta`, never in whatever the current folder happens to be.
std::string rutaProyecto(const std::string& archivo, const std::string& carpeta);
