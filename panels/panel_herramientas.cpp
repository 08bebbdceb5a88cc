// A foldable tool panel of the side bar.
#include "panels/panel_herramientas.h"

#include <QToolButton>
#include <QVBoxLayout>

// The panel opens unfolded, with its caption checked and a down arrow; callers put their controls
// in cuerpo().
PanelHerramientas::PanelHerramientas(const char* nombre, const QString& caption, QWidget* parent)
    : QWidget(parent) {
  setObjectName(nombre);
  setAccessibleName(caption);
  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->setSpacing(0);

  cabecera_ = new QToolButton(this);
  cabecera_->setObjectName(QString(nombre) + "Cabecera");
  cabecera_->setAccessibleName(caption);
  cabecera_->setText(caption);
  cabecera_->setCheckable(true);
  cabecera_->setChecked(true);
  cabecera_->setArrowType(Qt::DownArrow);
  cabecera_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  cabecera_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // A dynamic property, so a style sheet can pick out panel captions with a property selector.
  cabecera_->setProperty("cabeceraPanel", true);
  columna->addWidget(cabecera_);

  cuerpo_ = new QWidget(this);
  cuerpo_->setObjectName(QString(nombre) + "Cuerpo");
  cuerpo_->setProperty("cuerpoPanel", true);
  columna->addWidget(cuerpo_);

  // Only the body hides, so a folded panel keeps just its caption bar; the arrow points right
  // while folded.
  connect(cabecera_, &QToolButton::toggled, this, [this](bool abierto) {
    cuerpo_->setVisible(abierto);
    cabecera_->setArrowType(abierto ? Qt::DownArrow : Qt::RightArrow);
  });
}

// Folded exactly when the caption is unchecked, the state the toggle above keeps in step with the
// body.
bool PanelHerramientas::plegado() const { return !cabecera_->isChecked(); }
