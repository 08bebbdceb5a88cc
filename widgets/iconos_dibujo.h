// Drawing helpers shared by the icon files: pens and a few recurring shapes.
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "widgets/iconos.h"

namespace iconos {

// Outline pen: whole pixels at 16 px (2 units), round joins so corners stay clean.
inline QPen trazo(const QColor& c = color::tinta, double ancho = 2.0) {
  QPen pen(c, ancho);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

inline void relleno(QPainter& p, const QColor& fondo, const QColor& borde = color::tinta,
                    double ancho = 2.0) {
  p.setPen(trazo(borde, ancho));
  p.setBrush(fondo);
}

inline QPolygonF poligono(std::initializer_list<QPointF> puntos) { return QPolygonF(puntos); }

// A round badge with a plus or a minus, at the lower right of a pictogram.
inline void insignia(QPainter& p, const QColor& fondo, bool mas) {
  p.setPen(trazo(Qt::white, 1.5));
  p.setBrush(fondo);
  p.drawEllipse(QPointF(24, 24), 7, 7);
  p.setPen(trazo(Qt::white, 2.5));
  p.drawLine(QPointF(20.5, 24), QPointF(27.5, 24));
  if (mas) p.drawLine(QPointF(24, 20.5), QPointF(24, 27.5));
}

// A wardrobe carcass: sides, top and plinth around a lighter interior.
inline void carcasa(QPainter& p, const QColor& interior = color::maderaClara) {
  relleno(p, color::madera);
  p.drawRect(QRectF(5, 3, 22, 26));
  p.setPen(Qt::NoPen);
  p.setBrush(interior);
  p.drawRect(QRectF(7.5, 5.5, 17, 20));
}

// A drawer pulled half out: front face, the top of its sides, and a handle.
inline void cajon(QPainter& p, const QRectF& frente, bool cristal) {
  const double f = 4;
  relleno(p, color::maderaOscura, color::tinta, 1.5);
  p.drawPolygon(poligono({frente.topLeft(), frente.topRight(), frente.topRight() + QPointF(f, -f),
                          frente.topLeft() + QPointF(f, -f)}));
  p.drawPolygon(poligono({frente.topRight(), frente.topRight() + QPointF(f, -f),
                          frente.bottomRight() + QPointF(f, -f), frente.bottomRight()}));
  relleno(p, color::madera);
  p.drawRect(frente);
  if (cristal) {
    p.setPen(trazo(color::tinta, 1.2));
    p.setBrush(color::cristal);
    p.drawRect(frente.adjusted(3.5, 3.5, -3.5, -3.5));
    p.setPen(trazo(Qt::white, 1.2));
    p.drawLine(frente.topLeft() + QPointF(6, frente.height() - 6),
               frente.topLeft() + QPointF(10, 6));
  }
  p.setPen(trazo(color::tinta, 2.4));
  const double y = frente.top() + (cristal ? 2 : frente.height() * 0.38);
  p.drawLine(QPointF(frente.center().x() - 4, y), QPointF(frente.center().x() + 4, y));
}

// A coat hanger hooked on a rail at (x, y).
inline void percha(QPainter& p, double x, double y, double ancho = 16) {
  p.setBrush(Qt::NoBrush);
  p.setPen(trazo(color::tinta, 1.6));
  QPainterPath gancho;
  gancho.moveTo(x - 2, y + 1);
  gancho.cubicTo(x - 2, y - 3, x + 2.5, y - 3, x + 2.5, y + 1);
  gancho.lineTo(x, y + 4);
  p.drawPath(gancho);
  p.setPen(trazo(color::tinta, 2));
  p.drawPolyline(poligono(
      {{x - ancho / 2, y + 11}, {x, y + 4}, {x + ancho / 2, y + 11}, {x - ancho / 2, y + 11}}));
}

// A pair of trousers hanging from their waist at (x, y), w wide and h long.
inline void pantalon(QPainter& p, double x, double y, double w, double h, const QColor& tela) {
  relleno(p, tela, color::tinta, 1.4);
  p.drawPolygon(poligono({{x, y},
                          {x + w, y},
                          {x + w, y + h},
                          {x + w * 0.6, y + h},
                          {x + w / 2, y + h * 0.3},
                          {x + w * 0.4, y + h},
                          {x, y + h}}));
}

// A tie whose knot sits at (x, y).
inline void corbata(QPainter& p, double x, double y, double h) {
  relleno(p, color::rojo, color::tinta, 1.3);
  p.drawPolygon(poligono({{x - 2.2, y}, {x + 2.2, y}, {x + 1.2, y + 3}, {x - 1.2, y + 3}}));
  p.drawPolygon(poligono({{x - 1.2, y + 3},
                          {x + 1.2, y + 3},
                          {x + 3.4, y + h - 3},
                          {x, y + h},
                          {x - 3.4, y + h - 3}}));
}

// A shoe whose heel stands at (x, y), pointing right, w long.
inline void zapato(QPainter& p, double x, double y, double w, const QColor& piel) {
  const double k = w / 14.0;
  QPainterPath z;
  z.moveTo(x, y);
  z.lineTo(x, y - 6 * k);
  z.lineTo(x + 4 * k, y - 6 * k);
  z.cubicTo(x + 6 * k, y - 3 * k, x + 11 * k, y - 3.5 * k, x + 14 * k, y - 1.2 * k);
  z.lineTo(x + 14 * k, y);
  z.closeSubpath();
  relleno(p, piel, color::tinta, 1.3);
  p.drawPath(z);
}

// A two-headed arrow meaning "pulls out", from (x1, y) to (x2, y).
inline void flechaExtraer(QPainter& p, double x1, double x2, double y) {
  p.setPen(trazo(color::verde, 2));
  p.setBrush(color::verde);
  p.drawLine(QPointF(x1, y), QPointF(x2 - 2, y));
  p.drawPolygon(poligono({{x2, y}, {x2 - 4, y - 3}, {x2 - 4, y + 3}}));
}

} // namespace iconos
