// The window's recovery copy: written while the design has unsaved changes, removed once it
// has none or the exit is confirmed, and offered on the next start when a program ended
// without either.
#include <QDateTime>
#include <QMessageBox>
#include <QPushButton>

#include "app/cambios_ventana.h"
#include "document/pagina.h"
#include "files/recuperacion.h"

void CambiosVentana::programarCopia() {
  if (!modificado()) {
    rafaga_.stop();
    tope_.stop();
    copiaAtrasada_ = false;
    recuperacion_->borrar();
    return;
  }
  copiaAtrasada_ = true;
  rafaga_.start();
  if (!tope_.isActive()) tope_.start();
}

void CambiosVentana::escribirCopia() {
  rafaga_.stop();
  tope_.stop();
  if (!copiaAtrasada_ || !modificado()) return;
  const std::string& archivo = rutaEnDisco_.empty() ? nombreEnTitulo_ : rutaEnDisco_;
  // A copy that cannot be written is tried again with the next change.
  copiaAtrasada_ = !recuperacion_->guardar(ventana_.documento(), archivo);
}

void CambiosVentana::salidaConfirmada() {
  rafaga_.stop();
  tope_.stop();
  recuperacion_->terminar();
}

void CambiosVentana::ofrecerRecuperacion() {
  const std::optional<CopiaHuerfana> copia = recuperacion_->buscarHuerfana();
  if (!copia) return;
  const QString fecha =
      QDateTime::fromMSecsSinceEpoch(copia->hora).toLocalTime().toString("dd/MM/yyyy HH:mm");
  QMessageBox caja(
      QMessageBox::Question, "Quarvel",
      QStringLiteral("Se encontró un diseño sin guardar de %1. ¿Recuperarlo?").arg(fecha),
      QMessageBox::NoButton, &principal_);
  caja.setObjectName("OfertaRecuperacion");
  QPushButton* recuperar = caja.addButton("Recuperar", QMessageBox::AcceptRole);
  QPushButton* descartar = caja.addButton("Descartar", QMessageBox::DestructiveRole);
  recuperar->setObjectName("Recuperar");
  descartar->setObjectName("Descartar");
  caja.setDefaultButton(recuperar);
  caja.exec();
  if (caja.clickedButton() == recuperar) {
    if (aplicarCopia(*copia))
      recuperacion_->descartar(*copia);
    else
      recuperacion_->soltar(*copia);
  } else if (caja.clickedButton() == descartar) {
    recuperacion_->descartar(*copia);
  } else {
    // Closed without an answer: it is offered again next time.
    recuperacion_->soltar(*copia);
  }
}

bool CambiosVentana::aplicarCopia(const CopiaHuerfana& copia) {
  if (!preguntarAntesDePerder()) return false;
  ventana_.nuevoDiseno();
  Pagina& doc = ventana_.documento();
  if (!recuperacion_->leer(copia, doc)) {
    ventana_.nuevoDiseno();
    ventana_.message("Error al abrir el archivo: " + copia.base + ".qvp");
    return false;
  }
  if (!copia.archivo.empty()) doc.archivo = copia.archivo;
  ventana_.controlesDesdeDocumento();
  disenoRecuperado(copia.archivo);
  // This program's own copy holds the design before the old one goes.
  escribirCopia();
  ventana_.repaintOGLP1();
  return !copiaAtrasada_;
}
