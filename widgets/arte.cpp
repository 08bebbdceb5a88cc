// The wardrobe picture and title of the presentation and about windows.
#include "widgets/arte.h"

#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "widgets/producto.h"

// The painter state is saved and restored, so the caller's pen, brush and hints come back
// unchanged. The wardrobe is the largest 1.25:1 box centred in r. Example: for r of 500 by 300,
// alto = min(300, 400) = 300 and ancho = 375.
void pintarArmarioTitulo(QPainter& p, const QRectF& r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Proportions of a real built-in wardrobe: about 1.25 wide for 1 high.
  const double alto = std::min(r.height(), r.width() / 1.25);
  const double ancho = alto * 1.25;
  const QRectF caja(r.center().x() - ancho / 2, r.center().y() - alto / 2, ancho, alto);

  // Soft floor shadow.
  QRadialGradient sombra(QPointF(caja.center().x(), caja.bottom()), ancho * 0.6);
  sombra.setColorAt(0, QColor(0, 0, 0, 120));
  sombra.setColorAt(1, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sombra);
  // The ellipse's vertical radius is 6% of the height, centred on the bottom edge, so it reads as
  // a flat shadow on the floor.
  p.drawEllipse(QPointF(caja.center().x(), caja.bottom()), ancho * 0.6, alto * 0.06);

  // Every inset and rail is a multiple of g, so the picture keeps its look at any size.
  const double g = alto * 0.035; // board thickness
  QLinearGradient madera(caja.topLeft(), caja.topRight());
  madera.setColorAt(0, QColor(170, 112, 62));
  madera.setColorAt(0.5, QColor(204, 150, 92));
  madera.setColorAt(1, QColor(160, 104, 58));
  p.setBrush(madera);
  p.setPen(QPen(QColor(60, 40, 24), 1.2));
  p.drawRect(caja);

  // The inset leaves 2g at the top and 2.5g at the bottom, exactly the strips the top rail and
  // plinth cover at the end.
  const QRectF hueco = caja.adjusted(g, g * 2, -g, -g * 2.5);
  const double w = hueco.width() / 3;
  for (int k = 0; k < 3; ++k) {
    const QRectF puerta(hueco.left() + k * w, hueco.top(), w, hueco.height());
    if (k == 0) { // wood with grain
      QLinearGradient m(puerta.topLeft(), puerta.topRight());
      m.setColorAt(0, QColor(214, 168, 112));
      m.setColorAt(1, QColor(190, 136, 82));
      p.setBrush(m);
      p.drawRect(puerta);
      p.setPen(QPen(QColor(160, 108, 60, 120), 1));
      // Spacing is in fixed pixels, not in proportion to the door, so a wider door shows more
      // grain lines.
      for (double x = puerta.left() + 5; x < puerta.right() - 2; x += 6)
        p.drawLine(QPointF(x, puerta.top() + 3), QPointF(x + 2, puerta.bottom() - 3));
    } else if (k == 1) { // mirror with reflections
      QLinearGradient e(puerta.topLeft(), puerta.bottomRight());
      e.setColorAt(0, QColor(236, 242, 248));
      e.setColorAt(0.55, QColor(170, 186, 204));
      e.setColorAt(1, QColor(120, 136, 156));
      p.setBrush(e);
      p.setPen(QPen(QColor(60, 40, 24), 1.2));
      p.drawRect(puerta);
      p.setPen(QPen(QColor(255, 255, 255, 170), w * 0.08));
      p.drawLine(puerta.bottomLeft() + QPointF(w * 0.2, -w * 0.6),
                 puerta.topLeft() + QPointF(w * 0.75, w * 0.3));
      p.setPen(QPen(QColor(255, 255, 255, 110), w * 0.04));
      p.drawLine(puerta.bottomLeft() + QPointF(w * 0.45, -w * 0.3),
                 puerta.topLeft() + QPointF(w * 0.95, w * 0.7));
    } else { // frosted glass split by a rail
      p.setBrush(QColor(206, 230, 244));
      p.setPen(QPen(QColor(60, 40, 24), 1.2));
      p.drawRect(puerta);
      const double y = puerta.top() + puerta.height() * 0.55;
      p.setBrush(QColor(150, 98, 54));
      p.drawRect(QRectF(puerta.left(), y - g / 2, puerta.width(), g));
      p.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
      for (double d = 6; d < puerta.width(); d += 9)
        p.drawLine(QPointF(puerta.left() + d, puerta.top() + 4),
                   QPointF(puerta.left() + d - 5, y - 4));
    }
    // This redraws the border with no brush after each door's decoration, and it restores the dark
    // pen that the grain lines replaced.
    p.setPen(QPen(QColor(60, 40, 24), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(puerta);
  }
  // Top rail and plinth.
  p.setBrush(QColor(120, 78, 42));
  // These are drawn after the doors, so the rail and plinth lie over the strips the inset left.
  p.drawRect(QRectF(caja.left(), caja.top(), caja.width(), g * 2));
  p.drawRect(QRectF(caja.left(), caja.bottom() - g * 2.5, caja.width(), g * 2.5));
  p.restore();
}

// The name fills the top 68%, aligned to its bottom. The motto sits 4 px below at 0.3 of the size,
// for example 12 pt for 40 pt, in upper case.
void pintarTitulo(QPainter& p, const QRectF& r, double puntos) {
  p.save();
  QFont f("DejaVu Sans", 10, QFont::Bold);
  f.setPointSizeF(puntos);
  f.setLetterSpacing(QFont::PercentageSpacing, 106);
  p.setFont(f);
  p.setPen(Qt::white);
  const QRectF arriba(r.left(), r.top(), r.width(), r.height() * 0.68);
  p.drawText(arriba, Qt::AlignHCenter | Qt::AlignBottom, kProducto);
  QFont s("DejaVu Sans", 10);
  s.setPointSizeF(puntos * 0.3);
  s.setLetterSpacing(QFont::PercentageSpacing, 112);
  p.setFont(s);
  p.setPen(QColor(150, 184, 230));
  const QRectF abajo(r.left(), arriba.bottom() + 4, r.width(), r.height() - arriba.height() - 4);
  p.drawText(abajo, Qt::AlignHCenter | Qt::AlignTop, QString(kLema).toUpper());
  p.restore();
}

// The control point lies 0.9·arco above the top, so the arc's peak is at y = (arco − 1.8·arco +
// arco) / 4 = 0.05·arco, just inside the rectangle. Only the bottom corners are rounded, with a
// radius of 28.
QPainterPath formaPresentacion(const QSizeF& t) {
  const double arco = t.height() * 0.12;
  const double radio = 28;
  QPainterPath c;
  c.moveTo(0, arco);
  c.quadTo(t.width() / 2, -arco * 0.9, t.width(), arco);
  c.lineTo(t.width(), t.height() - radio);
  c.quadTo(t.width(), t.height(), t.width() - radio, t.height());
  c.lineTo(radio, t.height());
  c.quadTo(0, t.height(), 0, t.height() - radio);
  c.closeSubpath();
  return c;
}

// This centres the window on a visible `sobre`, or else on the primary screen's available area.
// With neither, the window is not moved.
void centrarSobre(QWidget* ventana, const QWidget* sobre) {
  QRect zona;
  if (sobre && sobre->isVisible()) {
    zona = sobre->frameGeometry();
  } else if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
    zona = pantalla->availableGeometry();
  }
  if (zona.isValid())
    ventana->move(zona.center() - QPoint(ventana->width() / 2, ventana->height() / 2));
}
