// A main window run in a child process of a window test, so that the test can kill it as a
// crash would end it: it draws a room, waits until its recovery copy is on disk, says where
// on its standard output, and runs until it is killed.
#pragma once

bool esVentanaHija(int argc, char** argv);
int ventanaHija(int argc, char** argv);
