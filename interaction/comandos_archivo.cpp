// File, export, print and settings commands of the main window.
#include "app/form1.h"
#include "dialogs/tfconfigurar.h"

void TForm1::ArchivoAbrirAccept() {}

void TForm1::ArchivoGuardarExecute() {}

void TForm1::ArchivoGuardarComoAccept() {}

// Export to the order-management program: this edition sends nothing, and its save
// dialog (on the order form) is not shown.
void TForm1::ArchivoExportarExecute() {}

// Printing from the main window does nothing in this edition.
void TForm1::ArchivoImprimirExecute() {}

// A new dialog at every opening: nothing typed in a cancelled one survives.
void TForm1::ArchivoConfigurarExecute() {
  TFConfigurar configurar(*this);
  configurar.exec();
}
