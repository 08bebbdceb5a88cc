// The exit confirmation dialog.
#include "app/tfsalir.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "widgets/iconos.h"

// A column holds three things from top to bottom: a 30-pixel header, the question, which takes all
// spare height, and a row with the two picture buttons. Equal stretches on both sides of that row
// keep the buttons centred.
TFSalir::TFSalir(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("FSalir");
  setWindowTitle("Salir");
  setAccessibleName("Salir");
  setFixedSize(293, 197);
  setModal(true);

  auto* columna = new QVBoxLayout(this);
  // Side margins of 1 leave the border drawn by paintEvent uncovered, and the bottom margin of 14
  // keeps the buttons off the lower edge.
  columna->setContentsMargins(1, 1, 1, 14);
  columna->setSpacing(0);

  auto* cabecera = new QLabel("Salir", this);
  cabecera->setObjectName("PanelSalir");
  cabecera->setAccessibleName("Salir");
  cabecera->setFixedHeight(30);
  cabecera->setContentsMargins(12, 0, 0, 0);
  cabecera->setStyleSheet(
      "color: white; font-weight: 600; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
      " stop:0 #474c55, stop:1 #2d3036); border-bottom: 1px solid #111;");
  columna->addWidget(cabecera);

  auto* texto = new QLabel("<p style='margin:0'><b>Va a salir de la aplicación Quarvel.</b></p>"
                           "<p style='margin-top:6px'>¿Está usted seguro?</p>",
                           this);
  texto->setObjectName("TextoSalir");
  texto->setAccessibleName("Va a salir de la aplicación Quarvel. ¿Está usted seguro?");
  texto->setTextFormat(Qt::RichText);
  texto->setAlignment(Qt::AlignCenter);
  texto->setStyleSheet("color: #e6e8eb; font-size: 10pt;");
  columna->addWidget(texto, 1);

  auto* fila = new QHBoxLayout();
  fila->setSpacing(36);
  fila->addStretch(1);
  // Builds one picture button and adds it to the row. Buttons appear in call order, accept on the
  // left and cancel on the right. It captures the layout by reference and is only used inside this
  // constructor.
  auto boton = [&](const char* nombre, const char* hint, const QIcon& icono) {
    auto* b = new QToolButton(this);
    b->setObjectName(nombre);
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    b->setIcon(icono);
    b->setIconSize(QSize(48, 48));
    b->setAutoRaise(true);
    // The hover radius of 28 is a little over half the 48-pixel icon, so the highlight shows as a
    // circle around it.
    b->setStyleSheet("QToolButton { border: none; } QToolButton:hover { background: #3a3f48;"
                     " border-radius: 28px; }");
    fila->addWidget(b);
    return b;
  };
  acepta_ = boton("ATBAcepSalir", "Aceptar", iconos::aceptar());
  QToolButton* cancela = boton("ATBCancelSallir", "Cancelar", iconos::cancelar());
  fila->addStretch(1);
  columna->addLayout(fila);
  connect(acepta_, &QToolButton::clicked, this, [this] { ATBAcepSalirClick(); });
  connect(cancela, &QToolButton::clicked, this, [this] { ATBCancelSallirClick(); });
}

void TFSalir::showEvent(QShowEvent* e) {
  // Accept is the default answer: it has the focus at every showing, so Return takes it;
  // Tab reaches cancel.
  acepta_->setFocus();
  QDialog::showEvent(e);
}

void TFSalir::keyPressEvent(QKeyEvent* e) {
  // Picture buttons take Space only: Return and Enter press the button that has the focus.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // The click goes only to a focused button. Any other widget gets QDialog's own handling.
    if (auto* b = qobject_cast<QAbstractButton*>(focusWidget())) {
      b->click();
      return;
    }
  }
  QDialog::keyPressEvent(e);
}

// tag is set before accept, so a caller that reads it after exec returns sees the answer.
void TFSalir::ATBAcepSalirClick() {
  tag = 1;
  accept();
}

void TFSalir::ATBCancelSallirClick() {
  tag = 0;
  // Calls the base reject directly, because calling the overridden reject here would loop back
  // into this method.
  QDialog::reject();
}

// Escape and closing the window both reach reject. Routing them here gives them the same result as
// the cancel button: tag 0.
void TFSalir::reject() { ATBCancelSallirClick(); }

void TFSalir::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(30, 32, 36));
  p.setPen(QColor(10, 10, 12));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}
