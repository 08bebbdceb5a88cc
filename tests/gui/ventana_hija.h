// Main windows run in child processes of window tests, so that a test can kill them as a
// crash would end them.
#pragma once

// A window that draws a room, waits until its recovery copy is on disk, says where on its
// standard output, and runs until it is killed.
bool esVentanaHija(int argc, char** argv);
int ventanaHija(int argc, char** argv);

// A main window that opens the project named after "--guardando", saves it, says so on its
// standard output and keeps saving it until it is killed.
bool esHijaGuardando(int argc, char** argv);
int hijaGuardando(int argc, char** argv);
