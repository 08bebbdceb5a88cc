// Pictograms of the sixteen accessory buttons and the round buttons of the dialogs.
#include <array>

#include "widgets/iconos.h"
#include "widgets/iconos_dibujo.h"

namespace iconos {

namespace {

// Colours used only by the accessory pictograms, beside the shared palette: kTejano and kGrisTela
// fill trousers, kPiel fills one of the shoes.
const QColor kTejano{70, 104, 160};
const QColor kGrisTela{128, 132, 140};
const QColor kPiel{120, 62, 40};

// A hanging rail across the top, with its two end brackets.
void barra(QPainter& p, double y = 7) {
  p.setPen(trazo(color::gris, 1.5));
  p.setBrush(color::metal);
  // Each bracket is 3 units wide and spans y-3 to y+3, one at x 3 to 6 and one at 26 to 29, so the
  // rail from 5 to 27 ends inside both.
  p.drawRect(QRectF(3, y - 3, 3, 6));
  p.drawRect(QRectF(26, y - 3, 3, 6));
  p.setPen(trazo(color::tinta, 2.6));
  p.drawLine(QPointF(5, y), QPointF(27, y));
}

// The four drawer buttons differ only in front height and glass. The 18-unit front starts at y 10
// and the 12-unit one at 15, so with cajon's 4-unit slant the top edge lands at 6 or 11.
void cajonGrande(QPainter& p, bool) { cajon(p, QRectF(3, 10, 22, 18), false); }
void cajonCristalGrande(QPainter& p, bool) { cajon(p, QRectF(3, 10, 22, 18), true); }
void cajonNormal(QPainter& p, bool) { cajon(p, QRectF(3, 15, 22, 12), false); }
void cajonCristalNormal(QPainter& p, bool) { cajon(p, QRectF(3, 15, 22, 12), true); }

void clasificador(QPainter& p, bool pequeno) {
  relleno(p, color::madera);
  p.drawRect(QRectF(3, 6, 26, 21));
  p.setPen(trazo(color::tinta, pequeno ? 1.5 : 1.2));
  p.setBrush(color::maderaClara);
  // At 16 pixels three columns replace four so cells stay wide enough to read. ancho divides the
  // 22-unit interior: 22 / 4 = 5.5 units per cell, spanning x 5 to 27, with two rows of 8.5 from y
  // 8 to 25.
  const int columnas = pequeno ? 3 : 4;
  const double ancho = 22.0 / columnas;
  for (int c = 0; c < columnas; ++c)
    for (int f = 0; f < 2; ++f)
      p.drawRect(QRectF(5 + c * ancho, 8 + f * 8.5, ancho, 8.5));
}

void zapateroMetalico(QPainter& p, bool) {
  p.setPen(trazo(color::gris, 2.2));
  p.drawLine(QPointF(3, 24), QPointF(29, 16));
  p.drawLine(QPointF(3, 29), QPointF(29, 21));
  zapato(p, 5, 22.5, 12, kPiel);
  // lighter(160) turns the ink colour into a grey, so the second shoe stands apart from the kPiel
  // one.
  zapato(p, 16, 19, 12, color::tinta.lighter(160));
}

void zapateroSinFrente(QPainter& p, bool) {
  relleno(p, color::madera);
  p.drawPolygon(poligono({{3, 26}, {29, 18}, {29, 22}, {3, 30}}));
  zapato(p, 5, 24.5, 12, kPiel);
  zapato(p, 16, 21, 12, color::tinta.lighter(160));
}

void cajonZapatero(QPainter& p, bool) {
  cajon(p, QRectF(3, 17, 22, 12), false);
  // The 14-unit shoe stands at y 13, the height of the drawer's slanted top (17 minus cajon's
  // 4-unit offset).
  zapato(p, 8, 13, 14, kPiel);
}

void barraNormal(QPainter& p, bool) {
  barra(p);
  // The hanger hooks on the rail at y 7 and its bar lies at y 7 + 11 = 18, where the trousers'
  // waist starts; x 10 to 22 centres them on the hanger at 16.
  percha(p, 16, 7, 18);
  pantalon(p, 10, 18, 12, 11, kGrisTela);
}

void barraAbatible(QPainter& p, bool) {
  p.setPen(trazo(color::gris, 1.5));
  p.setBrush(color::metal);
  p.drawRect(QRectF(3, 3, 4, 8));
  p.setPen(trazo(color::tinta, 2.4));
  p.drawLine(QPointF(5, 6), QPointF(14, 15));
  p.drawLine(QPointF(10, 15), QPointF(28, 15));
  percha(p, 20, 15, 12);
  p.setBrush(Qt::NoBrush);
  p.setPen(trazo(color::verde, 2));
  // Qt arc angles are in sixteenths of a degree: the arc starts at 270°, the bottom of the circle
  // centred at (9, 11) with radius 13, and sweeps 60° counterclockwise; the triangle below caps
  // its starting end.
  p.drawArc(QRectF(-4, -2, 26, 26), 270 * 16, 60 * 16);
  p.setBrush(color::verde);
  p.setPen(trazo(color::verde, 1));
  p.drawPolygon(poligono({{9, 25}, {13, 21}, {14, 26}}));
}

void barraExtraible(QPainter& p, bool) {
  relleno(p, color::metal, color::gris, 1.2);
  p.drawRect(QRectF(3, 4, 26, 3));
  p.setPen(trazo(color::tinta, 2.4));
  p.drawLine(QPointF(10, 7), QPointF(10, 10));
  // A hanger hooked at y 10 puts its bar at y 21, where the 8-unit trousers begin, centred on x
  // 10.
  percha(p, 10, 10, 12);
  flechaExtraer(p, 18, 30, 15);
  pantalon(p, 6, 21, 8, 9, kGrisTela);
}

void cajonPantalonero(QPainter& p, bool) {
  cajon(p, QRectF(3, 17, 22, 12), false);
  p.setPen(trazo(color::metal, 1.6));
  // Each rod runs down from (x + 4, 9) to (x, 13), the height of the drawer's raised top edge.
  for (double x : {8.0, 13.0, 18.0})
    p.drawLine(QPointF(x + 4, 9), QPointF(x, 13));
  pantalon(p, 6, 4, 9, 9, kTejano);
}

void pantaloneroMetalico(QPainter& p, bool) {
  p.setBrush(Qt::NoBrush);
  p.setPen(trazo(color::gris, 2));
  p.drawPolyline(poligono({{4, 29}, {4, 5}, {28, 5}, {28, 29}}));
  const QColor telas[] = {kTejano, kGrisTela, color::maderaOscura};
  for (int k = 0; k < 3; ++k) {
    const double x = 8 + k * 7;
    p.setPen(trazo(color::metal, 1.6));
    p.drawLine(QPointF(x - 1, 10), QPointF(x + 5, 10));
    relleno(p, telas[k], color::tinta, 1.2);
    // Lengths 15, 13 and 11 step the three cloths down from left to right.
    p.drawRect(QRectF(x, 10, 4, 15 - k * 2));
  }
}

void pantaloneroExtraible(QPainter& p, bool) {
  p.setBrush(Qt::NoBrush);
  p.setPen(trazo(color::gris, 2));
  p.drawPolyline(poligono({{3, 26}, {3, 4}, {20, 4}}));
  const QColor telas[] = {kTejano, kGrisTela};
  for (int k = 0; k < 2; ++k) {
    const double x = 6 + k * 6;
    p.setPen(trazo(color::metal, 1.6));
    p.drawLine(QPointF(x - 1, 9), QPointF(x + 5, 9));
    relleno(p, telas[k], color::tinta, 1.2);
    p.drawRect(QRectF(x, 9, 4, 16 - k * 3));
  }
  flechaExtraer(p, 19, 31, 17);
}

void corbatero(QPainter& p, bool) {
  barra(p, 5);
  corbata(p, 10, 7, 20);
  corbata(p, 17, 7, 17);
  // The third tie repeats corbata's shape at x 24 with h 19, knot 21.8 to 26.2 and tip at y 26,
  // but in blue, since corbata fills red.
  relleno(p, color::azul, color::tinta, 1.3);
  p.drawPolygon(poligono({{21.8, 7}, {26.2, 7}, {25.2, 10}, {22.8, 10}}));
  p.drawPolygon(poligono({{22.8, 10}, {25.2, 10}, {27.4, 23}, {24, 26}, {20.6, 23}}));
}

void pantaloneroCorbatero(QPainter& p, bool) {
  barra(p, 5);
  pantalon(p, 5, 7, 12, 21, kTejano);
  corbata(p, 23, 7, 18);
}

using Pictograma = void (*)(QPainter&, bool);

// The position in this array is the accessory tag, so reordering it changes which button shows
// which picture.
constexpr std::array<Pictograma, 16> kAccesorios = {
    cajonGrande,         cajonCristalGrande,   cajonNormal,       cajonCristalNormal,
    clasificador,        zapateroMetalico,     zapateroSinFrente, cajonZapatero,
    barraNormal,         barraAbatible,        barraExtraible,    cajonPantalonero,
    pantaloneroMetalico, pantaloneroExtraible, corbatero,         pantaloneroCorbatero};

void circulo(QPainter& p, const QColor& c) {
  // The gradient centre sits up and left of the circle's (16, 16), so the lighter tone forms a
  // highlight at the upper left.
  QRadialGradient g(QPointF(12, 10), 20);
  g.setColorAt(0, c.lighter(135));
  g.setColorAt(1, c);
  p.setPen(trazo(c.darker(150), 1.5));
  p.setBrush(g);
  p.drawEllipse(QPointF(16, 16), 14, 14);
}

void aceptarDibujo(QPainter& p, bool) {
  circulo(p, color::verde);
  p.setBrush(Qt::NoBrush);
  p.setPen(trazo(Qt::white, 3.5));
  p.drawPolyline(poligono({{9.5, 16.5}, {14, 21}, {23, 11}}));
}

void cancelarDibujo(QPainter& p, bool) {
  circulo(p, color::rojo);
  p.setPen(trazo(Qt::white, 3.5));
  p.drawLine(QPointF(11, 11), QPointF(21, 21));
  p.drawLine(QPointF(21, 11), QPointF(11, 21));
}

} // namespace

QIcon accesorio(int tag) {
  // One icon per tag, built on first request and kept afterwards; a null entry means not yet
  // built.
  static std::array<QIcon, 16> cache;
  if (tag < 0 || tag >= 16) return {};
  // A light tile behind each pictogram keeps it readable on the black side panel.
  if (cache[tag].isNull())
    cache[tag] = hacer([dibujo = kAccesorios[tag]](QPainter& p, bool pequeno) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(234, 238, 243));
      p.drawRoundedRect(QRectF(0, 0, 32, 32), 5, 5);
      dibujo(p, pequeno);
    });
  return cache[tag];
}

QIcon aceptar() {
  // Built once on the first call; every later call returns the same icon.
  static const QIcon icono = hacer(aceptarDibujo);
  return icono;
}

QIcon cancelar() {
  static const QIcon icono = hacer(cancelarDibujo);
  return icono;
}

} // namespace iconos
