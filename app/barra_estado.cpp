// The status bar: what the current tool expects on the left, what is chosen on the right.
#include <QLabel>
#include <QStatusBar>

#include "app/form1.h"
#include "app/indicaciones.h"

void TForm1::crearBarraEstado() {
  QStatusBar* barra = statusBar();
  barra->setObjectName("BarraEstado");
  barra->setAccessibleName("Barra de estado");
  indicacion_ = new QLabel(barra);
  indicacion_->setObjectName("Indicacion");
  indicacion_->setAccessibleName("Qué espera la herramienta");
  eleccion_ = new QLabel(barra);
  eleccion_->setObjectName("Eleccion");
  eleccion_->setAccessibleName("Lo elegido");
  // The hint gives way to a menu item's explanation while the pointer is on it; what is
  // chosen stays in view.
  barra->addWidget(indicacion_, 1);
  barra->addPermanentWidget(eleccion_);
}

void TForm1::actualizarBarraEstado() {
  if (!indicacion_) return;
  const QString texto = indicacion(*this, documento_);
  if (indicacion_->text() != texto) indicacion_->setText(texto);
  const QString elegido = eleccion(*this, documento_);
  if (eleccion_->text() != elegido) eleccion_->setText(elegido);
}
