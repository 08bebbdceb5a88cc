// The one setting kept outside the project: the icon size of the tool bars.
#pragma once

// 1 small (16 pixels), 2 medium (24), 3 large (32).
enum class EleccionIconos { Ninguna = 0, Pequenos = 1, Medianos = 2, Grandes = 3 };

// Reads the stored choice, creating it as "2" when it is missing. A value other than "1",
// "2" or "3" gives Ninguna and is left as it is.
EleccionIconos leerEleccionIconos();
// The stored choice for the start of the program, read without storing anything. With none
// stored yet it is Medianos, the choice the dialog stores first, so that accepting the dialog
// as it opens leaves the tool bars as they started. Ninguna when the stored text is not "1",
// "2" or "3" (the tool bars keep their first size).
EleccionIconos eleccionIconosAlArrancar();
// Stores the choice as "1", "2" or "3"; failures are not reported.
void guardarEleccionIconos(EleccionIconos e);
