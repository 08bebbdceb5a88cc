// Under the sanitizers, the libraries loaded stay loaded to the end, so that a leak inside the
// OpenGL driver is reported under its name.
#pragma once

// Called while the application object still lives (the driver goes with the display); returns
// `resultado`. Does nothing in an ordinary build.
int retenerBibliotecas(int resultado);
