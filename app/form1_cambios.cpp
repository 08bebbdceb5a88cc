// The main window's "Editar" commands, its start-up offer, Escape, and the controls that show
// values of the document when the document changes as a whole (undo, redo, a recovery).
#include <QToolButton>

#include "app/cambios_ventana.h"
#include "app/form1.h"
#include "app/raton_plano.h"
#include "commands/diseno.h"
#include "panels/tfcajeados.h"
#include "widgets/selector_fecha.h"

void TForm1::EditarDeshacerExecute() { cambios_->deshacer(); }

void TForm1::EditarRehacerExecute() { cambios_->rehacer(); }

void TForm1::alArrancar(const std::optional<std::string>& archivo) {
  cambios_->ofrecerRecuperacion();
  if (archivo) abrirProyecto(*archivo);
}

void TForm1::controlesDesdeDocumento() {
  ATBconfigCliente_->setChecked(documento_.nombre.empty());
  const std::string& entrega = documento_.fechaEntrega;
  if (entrega.empty() || entrega == "0/0/00") {
    PDPF_Entrega_->vaciar(PDPF_Entrega_->date());
    PDPF_Entrega_->setColorFondo(kColorFechaVacia);
  } else {
    mostrarFechaEntrega();
  }
  // The cajeado panel shows the cajeado as it is now, or goes when it is gone.
  const int k = documento_.cajeadoSeleccionado;
  const bool hay = k >= 0 && k < documento_.numCajeados() && documento_.cajeados[k].seleccionado;
  if (FCajeados_ && FCajeados_->isVisible()) {
    if (hay)
      FCajeados_->cajeadoSelec(k);
    else
      mostrarPanelCajeados(false);
  }
}

void TForm1::teclaEscape() {
  cambios_->soltarGesto();
  raton_->cancelar();
  if (tagOn(Accion::CrearPared)) {
    // As a double click ends it: the guide goes with the tool.
    setTag(Accion::CrearPared, 0);
    documento_.verGuia = false;
  }
  if (tagOn(Accion::CrearCajeado)) setTag(Accion::CrearCajeado, 0);
  terminarGestos(documento_);
  repaintOGLP1();
}
