// File, export, print and settings commands of the main window.
#include "app/cambios_ventana.h"
#include "app/form1.h"
#include "dialogs/tfconfigurar.h"
#include "document/pagina.h"
#include "files/carpeta_proyectos.h"

// Unsaved changes are asked about first, then the dialog: cancelling either leaves the
// design as it was.
void TForm1::ArchivoAbrirAccept() {
  if (!cambios_->preguntarAntesDePerder()) return;
  PeticionArchivo peticion{false, carpetaDialogos(), nombrePropuesto()};
  const std::string ruta = elegir(peticion);
  if (!ruta.empty()) cargarProyecto(ruta);
}

void TForm1::ArchivoGuardarExecute() { guardar(); }

void TForm1::ArchivoGuardarComoAccept() { guardarComo(); }

// A design never saved nor opened has no file of its own yet: writing "ejemplo.qvp" without
// a word could replace another design's file, so the name is asked for.
bool TForm1::guardar() {
  const std::string ruta = cambios_->rutaEnDisco();
  if (ruta.empty()) return guardarComo();
  if (!guardarProyecto(ruta)) return false;
  documento_.archivo = ruta;
  cambios_->disenoGuardado(ruta);
  return true;
}

bool TForm1::guardarComo() {
  PeticionArchivo peticion{true, carpetaDialogos(), nombrePropuesto()};
  const std::string ruta = elegir(peticion);
  if (ruta.empty()) return false;
  documento_.archivo = ruta;
  if (!guardarProyecto(ruta)) return false;
  cambios_->disenoGuardado(rutaProyecto(ruta, carpetaProyectos()));
  return true;
}

// A new dialog at every opening: nothing typed in a cancelled one survives.
void TForm1::ArchivoConfigurarExecute() {
  const CambioDiseno cambio(*cambios_, "Configurar");
  TFConfigurar configurar(*this, *this);
  configurar.exec();
}
