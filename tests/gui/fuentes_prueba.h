// The fonts every window test draws with, whatever fonts the machine has.
#pragma once

#include <QString>

// Points fontconfig at a configuration written under `carpeta` that knows only the DejaVu
// faces of fonts-dejavu-core (which the test command installs): "Arial" and the widgets'
// font then resolve to the same face on every machine, so the views' stored pictures and
// the labels' widths do not follow which other fonts happen to be installed. Call before the
// application object exists; child processes inherit it.
void usarFuentesDePrueba(const QString& carpeta);
