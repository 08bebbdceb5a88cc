// File, export, print and settings commands of the main window.
#include "app/form1.h"

void TForm1::ArchivoAbrirAccept() {}

void TForm1::ArchivoGuardarExecute() {}

void TForm1::ArchivoGuardarComoAccept() {}

// Export to the order-management program: this edition sends nothing.
void TForm1::ArchivoExportarExecute() {}

// Printing from the main window does nothing in this edition.
void TForm1::ArchivoImprimirExecute() {}

void TForm1::ArchivoConfigurarExecute() {}
