// The about window, its picture painted in code.
#include "app/tfacerca.h"

#include <QLinearGradient>
#include <QPainter>

#include "widgets/arte.h"
#include "widgets/producto.h"

// Frameless, modal and fixed at 493 by 298, so the painted picture never stretches. The
// pointing-hand cursor over the whole window goes with mousePressEvent, which closes it on a press
// anywhere.
TFAcerca::TFAcerca(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("FAcerca");
  const QString titulo = QString("Acerca de %1 %2").arg(kProducto, kEdicion);
  setWindowTitle(titulo);
  setAccessibleName(titulo);
  setFixedSize(493, 298);
  setModal(true);
  setCursor(Qt::PointingHandCursor);
}

// Repaints the whole window on each event: the vertical gradient, then the cabinet and title art
// on the left and upper right, the edition text and the closing hint, and last the border so
// nothing covers it.
void TFAcerca::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fondo(0, 0, 0, height());
  fondo.setColorAt(0, QColor(34, 50, 76));
  fondo.setColorAt(1, QColor(12, 17, 27));
  p.fillRect(rect(), fondo);

  pintarArmarioTitulo(p, QRectF(26, 50, 190, 180));
  pintarTitulo(p, QRectF(220, 62, 260, 96), 30);

  p.setPen(QColor(214, 220, 230));
  QFont f = font();
  f.setPointSizeF(9.5);
  p.setFont(f);
  p.drawText(
      QRectF(236, 168, 232, 70), Qt::AlignHCenter | Qt::TextWordWrap,
      QString("Edición %1\n\nDiseño rápido de armarios\ncon puertas correderas").arg(kEdicion));
  p.setPen(QColor(120, 140, 170));
  f.setPointSizeF(8);
  p.setFont(f);
  p.drawText(QRectF(0, height() - 30, width(), 20), Qt::AlignHCenter, "Pulse para cerrar");
  p.setPen(QColor(70, 100, 150));
  p.setBrush(Qt::NoBrush);
  // Shrinking the rectangle by one pixel keeps its right and bottom edges inside the widget.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Any button's press accepts the dialog, so exec returns Accepted.
void TFAcerca::mousePressEvent(QMouseEvent*) { accept(); }
