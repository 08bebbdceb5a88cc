// The window's side of the design commands: run the command on the document, repaint,
// bring the controls in line; each run is one step of "Deshacer".
#include <QRadioButton>
#include <QStatusBar>

#include "app/cambios_ventana.h"
#include "app/form1.h"
#include "commands/comandos.h"
#include "dialogs/exportar_completo.h"
#include "wardrobe/biblioteca.h"
#include "widgets/selector_fecha.h"

namespace {

// Long enough to read a list of what went, short enough not to hide the next hint for long.
constexpr int kAvisoBorrarMs = 15000;

} // namespace

void TForm1::MuebleBotonClick() {
  const CambioDiseno cambio(*cambios_, "Armario");
  crearArmario(documento_, *this);
  repaintOGLP1();
}

void TForm1::DivisionBotonClick() {
  const CambioDiseno cambio(*cambios_, "División");
  crearDivision(documento_, *this);
  repaintOGLP1();
}

void TForm1::BaldaBotonClick() {
  const CambioDiseno cambio(*cambios_, "Balda");
  crearBalda(documento_, *this);
  repaintOGLP1();
}

void TForm1::CrearPuertasExecute() {
  const CambioDiseno cambio(*cambios_, "Puerta +");
  anadirPuerta(documento_);
  repaintOGLP1();
}

void TForm1::BorrarPuertaBotonClick() {
  const CambioDiseno cambio(*cambios_, "Puerta -");
  quitarPuerta(documento_);
  repaintOGLP1();
}

void TForm1::BorrarBotonClick() {
  const CambioDiseno cambio(*cambios_, "Borrar");
  const std::string aviso = borrarSeleccion(documento_, *this);
  repaintOGLP1();
  // What went with a board is said where the user is looking for the next step.
  if (!aviso.empty()) statusBar()->showMessage(QString::fromStdString(aviso), kAvisoBorrarMs);
}

void TForm1::HerramientasC_TipoExecute() {
  const CambioDiseno cambio(*cambios_, "Tipo");
  cambiarTipo(documento_, *this);
  // No repaint: the next mouse move shows the change.
}

void TForm1::InstanciaAsignar(int tag) {
  const CambioDiseno cambio(*cambios_, tag >= 0 && tag < 16 ? kModelos[tag].caption : "Accesorio");
  insertarAccesorio(documento_, *this, estado_.accessoryModels, tag);
  repaintOGLP1();
}

void TForm1::TexturaAsignar(int tag) {
  const CambioDiseno cambio(*cambios_, "Textura");
  asignarTextura(documento_, *this, tag);
  repaintOGLP1();
}

void TForm1::ColorAsignar(int tag) {
  const CambioDiseno cambio(*cambios_, "Color");
  asignarColor(documento_, *this, tag);
  repaintOGLP1();
}

void TForm1::ATBconfigArmarioClick() {
  const CambioDiseno cambio(*cambios_, "Pedido");
  contarPiezas(documento_);
  exportarCompletoDe(*this, documento_, [this] { ArchivoConfigurarExecute(); }).abrir();
  // The form may have set the delivery date the window shows.
  controlesDesdeDocumento();
}

void TForm1::RBCompletoClick() {
  const CambioDiseno cambio(*cambios_, "Tipo de pedido");
  // The scope follows the design; the radio clicked chooses nothing.
  switch (elegirAlcancePedido(documento_)) {
  case 1:
    RBCompleto_->setChecked(true);
    break;
  case 2:
    RBInterior_->setChecked(true);
    break;
  case 3:
    RBFrente_->setChecked(true);
    break;
  default:
    break;
  }
}

void TForm1::PDPF_EntregaDaySelect(const QDate& dia) {
  const CambioDiseno cambio(*cambios_, "Fecha de entrega");
  PDPF_Entrega_->mostrarDia(dia);
  fijarFechaEntrega(documento_, dia.day(), dia.month(), dia.year());
  PDPF_Entrega_->setColorFondo(dia.day() != 0 ? kColorFechaElegida : kColorFechaVacia);
}
