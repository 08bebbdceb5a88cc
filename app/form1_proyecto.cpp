// The window side of project files: reading one into the window, writing the document,
// the folders and names the file dialogs offer, and the delivery date shown after opening.
#include <QFile>
#include <QFileInfo>
#include <QToolButton>
#include <cstdio>

#include "app/cambios_ventana.h"
#include "app/dialogo_exportar.h"
#include "app/form1.h"
#include "document/pagina.h"
#include "files/carpeta_proyectos.h"
#include "files/exportar_pedido.h"
#include "files/proyecto_archivo.h"
#include "widgets/selector_fecha.h"

std::string TForm1::carpetaProyectos() const {
  return ::carpetaProyectos(estado_.appDir, carpetaProyectosUsuario());
}

std::string TForm1::carpetaDialogos() const {
  const std::string& ultima = ultimaCarpeta_.empty() ? leerUltimaCarpeta() : ultimaCarpeta_;
  if (!ultima.empty() && QFileInfo(QFile::decodeName(ultima.c_str())).isDir()) return ultima;
  return carpetaProyectos();
}

std::string TForm1::nombrePropuesto() const {
  if (!cambios_->rutaEnDisco().empty()) return cambios_->rutaEnDisco();
  const std::string cliente = nombreArchivoCliente(documento_.nombre);
  return documento_.archivo == kArchivoNuevo && !cliente.empty() ? cliente : documento_.archivo;
}

void TForm1::recordarCarpeta(const std::string& ruta) {
  const QFileInfo archivo(QFile::decodeName(ruta.c_str()));
  ultimaCarpeta_ = QFile::encodeName(archivo.absolutePath()).toStdString();
  guardarUltimaCarpeta(ultimaCarpeta_);
}

std::string TForm1::elegir(const PeticionArchivo& peticion) {
  const std::string ruta = elegirArchivo ? elegirArchivo(peticion) : dialogoArchivo(this, peticion);
  if (!ruta.empty()) recordarCarpeta(ruta);
  return ruta;
}

std::string TForm1::elegirExportado(QFileDialog& dialogo, const char* extension) {
  const std::string ruta =
      elegirDestino(dialogo, carpetaDialogos(), nombreExportado(nombrePropuesto(), extension));
  if (!ruta.empty()) recordarCarpeta(ruta);
  return ruta;
}

void TForm1::abrirProyecto(const std::string& ruta) {
  if (cambios_->preguntarAntesDePerder()) cargarProyecto(ruta);
}

void TForm1::cargarProyecto(const std::string& ruta) {
  nuevoDiseno();
  documento_.archivo = ruta;
  // On failure the message has been shown and the document is a new one again.
  if (abrirArchivoProyecto(documento_, ruta, *this)) {
    ATBconfigCliente_->setChecked(documento_.nombre.empty());
    mostrarFechaEntrega();
    cambios_->disenoAbierto(rutaProyecto(ruta, carpetaProyectos()));
  }
  repaintOGLP1();
}

bool TForm1::guardarProyecto(const std::string& ruta) {
  return guardarArchivoProyecto(documento_, rutaProyecto(ruta, carpetaProyectos()), *this);
}

void TForm1::mostrarFechaEntrega() {
  const std::string& fecha = documento_.fechaEntrega;
  // A new document leaves the date empty; "0/0/00" is the date of one never reset.
  if (fecha.empty() || fecha == "0/0/00") {
    PDPF_Entrega_->setColorFondo(kColorFechaVacia);
    return;
  }
  PDPF_Entrega_->setColorFondo(kColorFechaElegida);
  int dia = 0, mes = 0, anio = 0;
  char resto = 0;
  // d/m/yy as the picker writes it, the century dropped.
  if (std::sscanf(fecha.c_str(), "%d/%d/%d%c", &dia, &mes, &anio, &resto) == 3 && anio >= 0 &&
      anio < 100) {
    const QDate d(2000 + anio, mes, dia);
    if (d.isValid()) PDPF_Entrega_->mostrarDia(d);
  }
}
