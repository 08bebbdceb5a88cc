// The design commands of the main window: wardrobe, divisions, shelves, doors, deleting,
// types, accessories, finishes, order scope and delivery date.
#include <QRadioButton>

#include "app/form1.h"
#include "app/selector_fecha.h"
#include "dialogs/exportar_completo.h"
#include "doors/huecop.h"
#include "doors/puerta.h"
#include "room/pagina.h"
#include "wardrobe/armario.h"
#include "wardrobe/hueco.h"

namespace {

constexpr int kColorFechaElegida = 16771030;
constexpr int kColorFechaVacia = 8182519;

bool vista(Accion a) { return tagOn(a); }

// The selected door, or none; a number left past the list after "Puerta -" is none.
Puerta* puertaElegida() { return selectedDoor(*pagina); }

// The ten door counts of the order form.
void borrarCuentasPuertas(Pagina& d) {
  d.lNormal = d.lViselada = d.lMadera = d.persiana = d.lColor = d.lOxidoCol = d.lMelamina =
      d.cTraslucido = d.cTRasDise = d.cTMadera = 0;
}

} // namespace

void TForm1::MuebleBotonClick() {
  if (pagina->puntos.empty())
    message("Es necesario crear una pared  y seleccionarla, antes de crear un armario nuevo");
  pagina->reiniciarPedido();
  while (pagina->numPuertas >= 1 && !pagina->puertas.empty())
    BorrarPuertaBotonClick();
  pagina->numPuertas = 0;
  // The wardrobe goes against every selected wall in turn, so the last one keeps it.
  armarioDeParedesSeleccionadas(*pagina);
  pagina->resaltadoPlano = -1;
  repaintOGLP1();
}

void TForm1::DivisionBotonClick() {
  if (pagina->armario) {
    // Each command raises its counter first: a fresh compartment splits in two.
    pagina->numDivision += 1;
    int n = pagina->numDivision;
    pagina->armario->rootCompartment->divide(n);
    pagina->seleccionFrontal = -1;
  }
  repaintOGLP1();
}

void TForm1::BaldaBotonClick() {
  if (pagina->armario && vista(Accion::VerFrontal)) {
    pagina->numBalda += 1;
    int n = pagina->numBalda;
    pagina->armario->rootCompartment->addShelves(n);
    pagina->seleccionFrontal = -1;
  }
  if (!pagina->puertas.empty() && vista(Accion::VerPuertas)) {
    pagina->numBaldaPuerta += 1;
    if (Puerta* p = puertaElegida()) p->rootPanel->splitPanel(pagina->numBaldaPuerta, p->type);
    pagina->seleccionPuertas = -1;
    pagina->puertaSeleccionada = -1;
  }
  repaintOGLP1();
}

void TForm1::CrearPuertasExecute() {
  if (pagina->armario) {
    pagina->numPuertas += 1;
    layDoors(*pagina, pagina->numPuertas);
  }
  repaintOGLP1();
}

void TForm1::BorrarPuertaBotonClick() {
  Pagina& d = *pagina;
  if (!d.puertas.empty()) {
    // The remaining doors are laid afresh, so one door less loses every split and finish.
    d.puertas.clear();
    d.numPuertas -= 1;
    if (d.numPuertas != 0) layDoors(d, d.numPuertas);
    borrarCuentasPuertas(d);
  }
  if (d.puertas.empty()) {
    d.conColor = false;
    d.letraC = -1;
    d.numeroC = -1;
    d.muestra = false;
    d.perfilEsMadera = false;
    d.perfilMadera = 0;
    d.perfilEsAluminio = false;
    d.perfilAluminio = 0;
    borrarCuentasPuertas(d);
  }
  repaintOGLP1();
}

void TForm1::BorrarBotonClick() {
  Pagina& d = *pagina;
  if (vista(Accion::VerSuperior) && !d.puntos.empty()) d.borrarParedSeleccionada();
  if (vista(Accion::VerSuperior) && !d.cajeados.empty()) d.borrarCajeadoSeleccionado();
  if (d.armario && vista(Accion::VerFrontal)) d.armario->rootCompartment->removeSelected();
  if (vista(Accion::VerPuertas))
    if (Puerta* p = puertaElegida()) p->rootPanel->removeRail();
  repaintOGLP1();
}

void TForm1::HerramientasC_TipoExecute() {
  if (vista(Accion::VerPuertas))
    if (Puerta* p = puertaElegida()) toggleDoorType(*pagina, *p);
  if (vista(Accion::VerFrontal) && pagina->resaltadoFrontal != -1 && pagina->armario)
    pagina->armario->rootCompartment->toggleShelfType();
  // No repaint: the next mouse move shows the change.
}

void TForm1::InstanciaAsignar(int tag) {
  // The model of this tag goes into the selected compartment.
  if (pagina->armario) pagina->armario->rootCompartment->insertInstance(tag);
  repaintOGLP1();
}

void TForm1::TexturaAsignar(int tag) {
  if (vista(Accion::VerPuertas))
    if (Puerta* p = puertaElegida()) p->rootPanel->assignTexture(tag);
  repaintOGLP1();
}

void TForm1::ColorAsignar(int tag) {
  if (vista(Accion::VerPuertas))
    if (Puerta* p = puertaElegida()) p->rootPanel->assignColour(tag);
  repaintOGLP1();
}

void TForm1::ATBconfigArmarioClick() {
  pagina->recuentoA = 0;
  pagina->recuentoB = 0;
  pagina->recuentos.fill(0);
  if (pagina->armario) pagina->armario->rootCompartment->countParts();
  exportarCompletoDe(*this, [this] { ArchivoConfigurarExecute(); }).abrir();
}

bool TForm1::interiorOcupado() const {
  const Hueco& raiz = *pagina->armario->rootCompartment;
  return !raiz.isLeaf() || raiz.instanceCount != 0;
}

void TForm1::RBCompletoClick() {
  // The scope follows the design; the radio clicked chooses nothing.
  if (!pagina->armario) return;
  if (pagina->puertas.empty()) {
    RBInterior_->setChecked(true);
    pagina->tipoPedido = 2;
  } else if (interiorOcupado()) {
    RBCompleto_->setChecked(true);
    pagina->tipoPedido = 1;
  } else {
    RBFrente_->setChecked(true);
    pagina->tipoPedido = 3;
  }
}

void TForm1::PDPF_EntregaDaySelect(const QDate& dia) {
  const std::string texto = fechaCorta(dia.day(), dia.month(), dia.year());
  PDPF_Entrega_->mostrarDia(dia);
  pagina->fechaEntrega = texto;
  PDPF_Entrega_->setColorFondo(dia.day() != 0 ? kColorFechaElegida : kColorFechaVacia);
}
