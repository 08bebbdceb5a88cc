// The icons of "Deshacer" and "Rehacer".
#include <QTransform>

#include "widgets/iconos_dibujo.h"

namespace iconos {

namespace {

// An arrow that leaves to the left and turns back over itself, as undo arrows do.
void flecha(QPainter& p, bool pequeno) {
  QPainterPath arco;
  arco.moveTo(8, 13);
  arco.cubicTo(13, 6, 25, 6, 26, 16);
  arco.cubicTo(26.5, 22, 22, 26, 16, 26);
  p.setBrush(Qt::NoBrush);
  p.setPen(trazo(color::azul, pequeno ? 4 : 3.5));
  p.drawPath(arco);
  relleno(p, color::azul, color::azul, 1.5);
  p.drawPolygon(poligono({{3, 6}, {13, 7}, {5, 16}}));
}

} // namespace

QIcon deshacer() {
  static const QIcon icono = hacer(flecha);
  return icono;
}

QIcon rehacer() {
  static const QIcon icono = hacer([](QPainter& p, bool pequeno) {
    p.setTransform(QTransform(-1, 0, 0, 1, 32, 0), true);
    flecha(p, pequeno);
  });
  return icono;
}

} // namespace iconos
