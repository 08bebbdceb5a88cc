// Where the open and save dialogs start, the name they offer, and where a project named
// without a folder lives.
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

// The folder a file dialog was last used in, kept in the user's settings for the next run;
// empty when none was kept.
std::string leerUltimaCarpeta();
void guardarUltimaCarpeta(const std::string& carpeta);

// A project file name made from the client's name ("ANA PÉREZ.qvp"): what file systems
// refuse or read as a folder ("/", "\\", ":", "*", "?", quotes, "<", ">", "|", control
// characters) becomes a blank, blanks are joined, and leading and trailing blanks and dots
// go, so the file neither hides nor leaves its folder. Empty when nothing is left.
std::string nombreArchivoCliente(const std::string& nombre);
