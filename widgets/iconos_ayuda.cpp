// The icon of the user's manual.
#include "widgets/iconos_dibujo.h"

namespace iconos {

QIcon manual() {
  static const QIcon icono = hacer([](QPainter& p, bool pequeno) {
    // Two pages of an open book...
    relleno(p, color::papel);
    p.drawPolygon(poligono({{16, 8}, {4, 5}, {4, 26}, {16, 29}}));
    p.drawPolygon(poligono({{16, 8}, {28, 5}, {28, 26}, {16, 29}}));
    // ...and a question mark on the right one.
    p.setBrush(Qt::NoBrush);
    p.setPen(trazo(color::azul, pequeno ? 3 : 2.5));
    QPainterPath pregunta;
    pregunta.moveTo(19, 13);
    pregunta.cubicTo(19, 9, 25.5, 9, 25.5, 13);
    pregunta.cubicTo(25.5, 16, 22, 16, 22, 19.5);
    p.drawPath(pregunta);
    p.setPen(Qt::NoPen);
    p.setBrush(color::azul);
    p.drawEllipse(QPointF(22, 23.5), 1.7, 1.7);
  });
  return icono;
}

} // namespace iconos
