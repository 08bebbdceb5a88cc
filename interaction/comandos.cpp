// The window's side of the design commands: run the command on the document, repaint,
// bring the controls in line.
#include <QRadioButton>

#include "app/form1.h"
#include "app/selector_fecha.h"
#include "commands/comandos.h"
#include "dialogs/exportar_completo.h"

namespace {

constexpr int kColorFechaElegida = 16771030;
constexpr int kColorFechaVacia = 8182519;

} // namespace

void TForm1::MuebleBotonClick() {
  crearArmario(documento_, *this);
  repaintOGLP1();
}

void TForm1::DivisionBotonClick() {
  crearDivision(documento_, *this);
  repaintOGLP1();
}

void TForm1::BaldaBotonClick() {
  crearBalda(documento_, *this);
  repaintOGLP1();
}

void TForm1::CrearPuertasExecute() {
  anadirPuerta(documento_);
  repaintOGLP1();
}

void TForm1::BorrarPuertaBotonClick() {
  quitarPuerta(documento_);
  repaintOGLP1();
}

void TForm1::BorrarBotonClick() {
  borrarSeleccion(documento_, *this);
  repaintOGLP1();
}

void TForm1::HerramientasC_TipoExecute() {
  cambiarTipo(documento_, *this);
  // No repaint: the next mouse move shows the change.
}

void TForm1::InstanciaAsignar(int tag) {
  insertarAccesorio(documento_, *this, estado_.accessoryModels, tag);
  repaintOGLP1();
}

void TForm1::TexturaAsignar(int tag) {
  asignarTextura(documento_, *this, tag);
  repaintOGLP1();
}

void TForm1::ColorAsignar(int tag) {
  asignarColor(documento_, *this, tag);
  repaintOGLP1();
}

void TForm1::ATBconfigArmarioClick() {
  contarPiezas(documento_);
  exportarCompletoDe(*this, documento_, [this] { ArchivoConfigurarExecute(); }).abrir();
}

void TForm1::RBCompletoClick() {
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
  PDPF_Entrega_->mostrarDia(dia);
  fijarFechaEntrega(documento_, dia.day(), dia.month(), dia.year());
  PDPF_Entrega_->setColorFondo(dia.day() != 0 ? kColorFechaElegida : kColorFechaVacia);
}
