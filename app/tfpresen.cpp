// The presentation window shown while the program starts.
#include "app/tfpresen.h"

#include <QBitmap>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#include "widgets/arte.h"

namespace {

// Fuchsia marks what is not part of the window, as in the mask bitmap.
const QColor kTransparente(255, 0, 255);

// Builds the window's mask from an image the window's size. Everything starts fuchsia, the
// presentation shape is painted white over it, and the pixels still fuchsia, those outside the
// shape, are the ones the mask is made from.
QBitmap mascara(const QSize& tamano) {
  QImage img(tamano, QImage::Format_RGB32);
  img.fill(kTransparente);
  QPainter p(&img);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(formaPresentacion(tamano));
  p.end();
  return QBitmap::fromImage(img.createMaskFromColor(kTransparente.rgb(), Qt::MaskInColor));
}

} // namespace

// When `mostrar` is false the window is only built, and the caller decides when to show it.
TFPresen::TFPresen(QWidget* parent, bool mostrar)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("FPresen");
  setWindowTitle("Quarvel");
  setAccessibleName("Quarvel");
  setFixedSize(400, 600);
  setModal(true);
  // The mask uses the same path that paintEvent fills and outlines, so the visible outline of the
  // frameless window follows the painted shape.
  setMask(mascara(size()));

  auto* texto = new QLabel(this);
  texto->setObjectName("Descripcion");
  texto->setTextFormat(Qt::RichText);
  texto->setWordWrap(true);
  texto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  texto->setStyleSheet("color: #d5dbe4; font-size: 9.5pt;");
  texto->setText(
      "<p>Dibuje las paredes de la habitación, sitúe pilares y cajeados y cree el armario "
      "contra la pared elegida.</p>"
      "<p>Repártalo en divisiones y baldas, llénelo de cajones, barras y zapateros, y "
      "ciérrelo con <b>puertas correderas</b> de madera, cristal, espejo o color. Véalo en "
      "planta, de frente y en 3D.</p>");
  texto->setAccessibleName("Descripción de Quarvel");
  // The widgets are placed by hand, not by a layout. The text sits below the title art, which ends
  // at y 352, and the button sits below the text, inside the fixed 400 by 600 size.
  texto->setGeometry(40, 364, 320, 146);

  auto* fin = new QPushButton("creditos", this);
  fin->setObjectName("Fin");
  fin->setAccessibleName("creditos");
  fin->setCursor(Qt::PointingHandCursor);
  fin->setGeometry(110, 524, 180, 46);
  fin->setStyleSheet(
      "QPushButton { color: white; font-size: 12pt; font-weight: 600; border-radius: 23px;"
      " border: 1px solid #8fb6ee; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
      " stop:0 #4f8ee0, stop:1 #2a5ea8); }"
      "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
      " stop:0 #63a0ee, stop:1 #3670be); }"
      "QPushButton:pressed { background: #24508f; }");
  // As the default button it takes Return, so the keyboard alone can close the window.
  fin->setDefault(true);
  connect(fin, &QPushButton::clicked, this, [this] { FinClick(); });

  centrarSobre(this, nullptr);
  // exec runs a modal loop inside the constructor. The constructor returns only after FinClick
  // accepts the dialog or the window is otherwise closed.
  if (mostrar) exec();
}

void TFPresen::FinClick() { accept(); }

// Only the shape path is filled and outlined, since the mask hides the rest. The outline goes last
// with a 2-pixel pen so it stays on top of the fill.
void TFPresen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath forma = formaPresentacion(size());
  QLinearGradient fondo(0, 0, 0, height());
  fondo.setColorAt(0, QColor(40, 60, 92));
  fondo.setColorAt(0.55, QColor(20, 29, 45));
  fondo.setColorAt(1, QColor(10, 14, 22));
  p.fillPath(forma, fondo);

  pintarArmarioTitulo(p, QRectF(70, 80, 260, 180));
  pintarTitulo(p, QRectF(20, 262, 360, 90), 34);

  p.setPen(QPen(QColor(110, 150, 210), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(forma);
}
