// File, print and settings commands of the main window.
#include "app/form1.h"
#include "dialogs/tfconfigurar.h"
#include "room/pagina.h"

// The dialog comes first: cancelling it leaves the design as it was.
void TForm1::ArchivoAbrirAccept() {
  PeticionArchivo peticion{false, carpetaProyectos(), documento_.archivo};
  const std::string ruta = elegir(peticion);
  if (!ruta.empty()) abrirProyecto(ruta);
}

void TForm1::ArchivoGuardarExecute() {
  if (documento_.archivo.empty())
    ArchivoGuardarComoAccept();
  else
    guardarProyecto(documento_.archivo);
}

void TForm1::ArchivoGuardarComoAccept() {
  PeticionArchivo peticion{true, carpetaProyectos(), documento_.archivo};
  const std::string ruta = elegir(peticion);
  if (ruta.empty()) return;
  documento_.archivo = ruta;
  guardarProyecto(ruta);
}

// A new dialog at every opening: nothing typed in a cancelled one survives.
void TForm1::ArchivoConfigurarExecute() {
  TFConfigurar configurar(*this);
  configurar.exec();
}
