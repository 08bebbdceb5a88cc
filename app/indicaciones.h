// What the status bar tells the user: what the current tool expects next, and what is chosen.
#pragma once

#include <QString>

class Host;
class Pagina;

// The next step the active view and tool expect, as one sentence.
QString indicacion(const Host& host, const Pagina& doc);

// What is chosen in the active view ("Pared 2 elegida: 300 cm"); empty when nothing is.
QString eleccion(const Host& host, const Pagina& doc);
