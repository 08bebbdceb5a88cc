// Icons of the tool bars, menus and configuration buttons.
#include "widgets/iconos.h"

#include <QPixmap>
#include <QtMath>

#include "widgets/iconos_dibujo.h"

namespace iconos {

// Each drawing is written for a 32 by 32 space and scaled to each size. At 16 pixels the scale is
// 0.5, so the point (16,16) lands on (8,8). The second argument is true only for 16 pixels (px <
// 24), which lets a drawing leave out detail that would blur at that size. Every pixmap starts
// transparent. The painter is ended before addPixmap so that all painting is finished before the
// pixmap is stored.
QIcon hacer(const Dibujo& dibujo) {
  QIcon icono;
  for (int px : {16, 24, 32, 48, 64}) {
    QPixmap pm(px, px);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(px / 32.0, px / 32.0);
    dibujo(p, px < 24);
    p.end();
    icono.addPixmap(pm);
  }
  return icono;
}

namespace {

// A sheet with its top right corner cut and filled in a second colour, the same outline
// exportarPdf uses, followed by the green insignia.
void nuevo(QPainter& p, bool) {
  relleno(p, color::papel);
  p.drawPolygon(poligono({{7, 3}, {19, 3}, {25, 9}, {25, 29}, {7, 29}}));
  relleno(p, color::azulClaro);
  p.drawPolygon(poligono({{19, 3}, {19, 9}, {25, 9}}));
  insignia(p, color::verde, true);
}

// The back of the folder is drawn first, and the slanted front flap painted after it covers its
// lower part.
void abrir(QPainter& p, bool) {
  relleno(p, QColor(214, 160, 40));
  p.drawPolygon(poligono({{3, 7}, {12, 7}, {14.5, 10}, {27, 10}, {27, 26}, {3, 26}}));
  relleno(p, color::amarillo);
  p.drawPolygon(poligono({{7, 14}, {30, 14}, {26, 26}, {3, 26}}));
}

// The body, shutter and label are shared by guardar and guardarComo. The dark notch at (17,5.5)
// lies inside the shutter, which spans x 10 to 22.
void disquete(QPainter& p) {
  relleno(p, color::azul);
  p.drawRoundedRect(QRectF(4, 4, 24, 24), 3, 3);
  relleno(p, color::metal, color::tinta, 1.5);
  p.drawRect(QRectF(10, 4, 12, 8));
  p.setPen(Qt::NoPen);
  p.setBrush(color::tinta);
  p.drawRect(QRectF(17, 5.5, 3, 5));
  relleno(p, color::papel, color::tinta, 1.5);
  p.drawRect(QRectF(8.5, 16, 15, 10));
}

void guardar(QPainter& p, bool) { disquete(p); }

// The yellow shape is painted over the disk's lower right corner and reaches x 32, the edge of the
// drawing space.
void guardarComo(QPainter& p, bool) {
  disquete(p);
  p.setPen(trazo(color::tinta, 1.5));
  p.setBrush(color::amarillo);
  p.drawPolygon(poligono({{17, 30}, {18, 25}, {28, 15}, {32, 19}, {22, 29}}));
}

// An open tray made with a polyline and no brush. The diagonal shaft runs from (10,22) up to
// (22,10), and the filled triangle at the top right is its head.
void exportar(QPainter& p, bool) {
  p.setBrush(Qt::NoBrush);
  p.setPen(trazo(color::tinta, 2.5));
  p.drawPolyline(poligono({{4, 16}, {4, 28}, {28, 28}, {28, 16}}));
  p.setPen(trazo(color::verde, 3));
  p.drawLine(QPointF(10, 22), QPointF(22, 10));
  p.setBrush(color::verde);
  p.setPen(trazo(color::verde, 1.5));
  p.drawPolygon(poligono({{25, 5}, {25, 15}, {15, 5}}));
}

// A sheet listing boards: a small board beside each line.
void listaPiezas(QPainter& p, bool pequeno) {
  relleno(p, color::papel);
  p.drawRect(QRectF(6, 3, 20, 26));
  // The gap between rows sets their count, since y starts at 9 and must stay below 27. A step of 5
  // gives rows at 9, 14, 19 and 24. A step of 7 at 16 pixels gives three rows, at 9, 16 and 23.
  const double paso = pequeno ? 7 : 5;
  for (double y = 9; y < 27; y += paso) {
    p.setPen(trazo(color::tinta, 1));
    p.setBrush(color::madera);
    p.drawRect(QRectF(9, y - 1.5, 4, 3));
    // The thicker pen at the small size (1.5 rather than 1.2) still scales to 0.75 device pixels,
    // so the lines stay visible.
    p.setPen(trazo(color::gris, pequeno ? 1.5 : 1.2));
    p.drawLine(QPointF(15.5, y), QPointF(23, y));
  }
}

// Painted back to front. The top sheet ends at y 12 and the body starts at y 11, so the body hides
// the sheet's lower edge. The output sheet is then laid over the body.
void imprimir(QPainter& p, bool pequeno) {
  relleno(p, color::papel);
  p.drawRect(QRectF(9, 3, 14, 9));
  relleno(p, color::metal);
  p.drawRoundedRect(QRectF(3, 11, 26, 12), 2.5, 2.5);
  relleno(p, color::papel);
  p.drawRect(QRectF(9, 18, 14, 11));
  if (!pequeno) {
    p.setPen(trazo(color::gris, 1));
    p.drawLine(QPointF(12, 22), QPointF(20, 22));
    p.drawLine(QPointF(12, 25), QPointF(18, 25));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(color::verde);
  p.drawEllipse(QPointF(25, 15), 1.6, 1.6);
}

// A sheet with its corner folded and a red band: a PDF file.
void exportarPdf(QPainter& p, bool pequeno) {
  relleno(p, color::papel);
  p.drawPolygon(poligono({{7, 3}, {19, 3}, {25, 9}, {25, 29}, {7, 29}}));
  relleno(p, color::azulClaro);
  p.drawPolygon(poligono({{19, 3}, {19, 9}, {25, 9}}));
  relleno(p, color::rojo, color::tinta, 1.2);
  p.drawRect(QRectF(4, 15, 20, 9));
  // At 16 pixels the white line inside the red band is skipped and only the band is shown.
  if (pequeno) return;
  p.setPen(trazo(color::papel, 1.4));
  p.drawLine(QPointF(7.5, 19.5), QPointF(20.5, 19.5));
}

// Eight teeth of radius 3.4 sit 11 units from the centre, 45 degrees apart. For k = 2 the angle is
// 90 degrees, so the tooth is centred at (16,27). The teeth reach 14.4 units out, which keeps them
// between 1.6 and 30.4. simplified() merges the overlapping teeth and disc into one outline before
// the centre hole is cut out.
void configurar(QPainter& p, bool) {
  QPainterPath rueda;
  for (int k = 0; k < 8; ++k) {
    const double a = qDegreesToRadians(k * 45.0);
    const QPointF c(16 + 11 * std::cos(a), 16 + 11 * std::sin(a));
    rueda.addEllipse(c, 3.4, 3.4);
  }
  rueda.addEllipse(QPointF(16, 16), 10, 10);
  rueda = rueda.simplified();
  QPainterPath hueco;
  hueco.addEllipse(QPointF(16, 16), 4, 4);
  relleno(p, color::metal);
  p.drawPath(rueda.subtracted(hueco));
}

// A door with its knob, and a red arrow crossing it whose tip reaches x 30.
void salir(QPainter& p, bool) {
  relleno(p, color::madera);
  p.drawRect(QRectF(5, 3, 15, 26));
  p.setPen(Qt::NoPen);
  p.setBrush(color::tinta);
  p.drawEllipse(QPointF(16.5, 16), 1.6, 1.6);
  p.setPen(trazo(color::rojo, 3));
  p.drawLine(QPointF(15, 16), QPointF(26, 16));
  p.setBrush(color::rojo);
  p.setPen(trazo(color::rojo, 1.5));
  p.drawPolygon(poligono({{30, 16}, {25, 11}, {25, 21}}));
}

// The circle's outline is the same blue darkened to 130, and a white dot above a rounded bar is
// drawn inside it.
void acercade(QPainter& p, bool) {
  relleno(p, color::azul, color::azul.darker(130));
  p.drawEllipse(QPointF(16, 16), 13, 13);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(16, 9.5), 2.2, 2.2);
  p.drawRoundedRect(QRectF(14, 13.5, 4, 11), 1.5, 1.5);
}

void seleccionar(QPainter& p, bool) {
  relleno(p, Qt::white);
  p.drawPolygon(
      poligono({{9, 3}, {9, 26}, {14.5, 21}, {18.5, 29.5}, {22, 28}, {18, 19.5}, {25, 19.5}}));
}

// The crossing lines are drawn first, so the four filled heads cover their ends.
void mover(QPainter& p, bool) {
  p.setPen(trazo(color::tinta, 2.5));
  p.drawLine(QPointF(16, 7), QPointF(16, 25));
  p.drawLine(QPointF(7, 16), QPointF(25, 16));
  relleno(p, color::azul, color::tinta, 1.5);
  p.drawPolygon(poligono({{16, 2}, {21, 8}, {11, 8}}));
  p.drawPolygon(poligono({{16, 30}, {21, 24}, {11, 24}}));
  p.drawPolygon(poligono({{2, 16}, {8, 11}, {8, 21}}));
  p.drawPolygon(poligono({{30, 16}, {24, 11}, {24, 21}}));
}

// The handle is drawn before the lens, so the lens covers its inner end. drawArc takes angles in
// sixteenths of a degree, so 100*16 and 70*16 make a highlight from 100 to 170 degrees on the
// lens's upper left.
void zoom(QPainter& p, bool) {
  p.setPen(trazo(color::tinta, 5));
  p.drawLine(QPointF(20, 20), QPointF(28, 28));
  relleno(p, color::cristal, color::tinta, 3);
  p.drawEllipse(QPointF(13, 13), 9, 9);
  p.setPen(trazo(Qt::white, 1.8));
  p.drawArc(QRectF(8, 8, 10, 10), 100 * 16, 70 * 16);
}

// The magnet is a single path. It runs down from (10,4) to (10,14), which is the 180-degree point
// of the arc's rectangle, so no joining line appears. A half turn then passes through the bottom
// at y 20 to (22,14), and the path goes back up to (22,4). FlatCap keeps the ends square under the
// metal tips drawn after it.
void snap(QPainter& p, bool) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(color::rojo, 6, Qt::SolidLine, Qt::FlatCap));
  QPainterPath u;
  u.moveTo(10, 4);
  u.lineTo(10, 14);
  u.arcTo(QRectF(10, 8, 12, 12), 180, 180);
  u.lineTo(22, 4);
  p.drawPath(u);
  p.setPen(Qt::NoPen);
  p.setBrush(color::metal);
  p.drawRect(QRectF(7, 3, 6, 4));
  p.drawRect(QRectF(19, 3, 6, 4));
  p.setBrush(color::azul);
  p.drawEllipse(QPointF(16, 28), 2.5, 2.5);
}

void rejilla(QPainter& p, bool) {
  relleno(p, QColor(232, 240, 250), color::gris, 1.5);
  p.drawRect(QRectF(4, 4, 24, 24));
  // Lines at 12 and 20 split the span from 4 to 28 into three cells of 8. The dot is then placed
  // on the crossing at (20,12).
  for (double v : {12.0, 20.0}) {
    p.drawLine(QPointF(v, 4), QPointF(v, 28));
    p.drawLine(QPointF(4, v), QPointF(28, v));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(color::azul);
  p.drawEllipse(QPointF(20, 12), 2.3, 2.3);
}

// The tape strip is drawn first, and the case (x 2 to 22) covers its left end. The ticks at 19,
// 22, 25 and 28 appear only above 16 pixels.
void cinta(QPainter& p, bool pequeno) {
  relleno(p, QColor(250, 236, 160), color::tinta, 1.5);
  p.drawRect(QRectF(15, 20, 15, 6));
  if (!pequeno) {
    p.setPen(trazo(color::tinta, 1));
    for (double x = 19; x < 30; x += 3)
      p.drawLine(QPointF(x, 20), QPointF(x, 23));
  }
  relleno(p, color::amarillo);
  p.drawRoundedRect(QRectF(2, 6, 20, 20), 6, 6);
  relleno(p, QColor(214, 160, 40), color::tinta, 1.5);
  p.drawEllipse(QPointF(12, 16), 4, 4);
}

// The cross hairs stop 4 units from the centre, leaving a gap around the red dot. This drawing is
// reached only through porIndice.
void precision(QPainter& p, bool) {
  p.setBrush(Qt::NoBrush);
  p.setPen(trazo(color::rojo, 2));
  p.drawEllipse(QPointF(16, 16), 9, 9);
  p.setPen(trazo(color::tinta, 1.5));
  p.drawLine(QPointF(16, 3), QPointF(16, 12));
  p.drawLine(QPointF(16, 20), QPointF(16, 29));
  p.drawLine(QPointF(3, 16), QPointF(12, 16));
  p.drawLine(QPointF(20, 16), QPointF(29, 16));
  p.setPen(Qt::NoPen);
  p.setBrush(color::rojo);
  p.drawEllipse(QPointF(16, 16), 1.8, 1.8);
}

void borrar(QPainter& p, bool) {
  p.setPen(trazo(color::gris, 2));
  p.drawLine(QPointF(6, 29), QPointF(27, 29));
  // save and restore keep the translation and the rotation of -40 degrees around (16,15) limited
  // to the eraser's two halves.
  p.save();
  p.translate(16, 15);
  p.rotate(-40);
  relleno(p, QColor(238, 128, 140));
  p.drawRoundedRect(QRectF(-12, -6, 10, 12), 2, 2);
  relleno(p, color::azul);
  p.drawRoundedRect(QRectF(-2, -6, 14, 12), 2, 2);
  p.restore();
}

// Two arcs of 150 degrees each, from 30 to 180 and from 210 to 360, leave two 30-degree gaps where
// the arrowheads sit.
void cambiarTipo(QPainter& p, bool) {
  p.setBrush(Qt::NoBrush);
  p.setPen(trazo(color::azul, 2.5));
  p.drawArc(QRectF(6, 6, 20, 20), 30 * 16, 150 * 16);
  p.drawArc(QRectF(6, 6, 20, 20), 210 * 16, 150 * 16);
  p.setBrush(color::azul);
  p.setPen(trazo(color::azul, 1.2));
  p.drawPolygon(poligono({{26, 4}, {27, 13}, {19, 10}}));
  p.drawPolygon(poligono({{6, 28}, {5, 19}, {13, 22}}));
}

void superior(QPainter& p, bool) {
  relleno(p, QColor(232, 240, 250), color::gris, 1);
  p.drawRect(QRectF(4, 5, 24, 22));
  p.setBrush(Qt::NoBrush);
  // SquareCap and MiterJoin give the thick wall line sharp outer corners. The wood piece is drawn
  // last, inside the walls.
  p.setPen(QPen(color::tinta, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPolyline(poligono({{4, 27}, {4, 5}, {28, 5}, {28, 27}}));
  relleno(p, color::madera, color::tinta, 1.5);
  p.drawRect(QRectF(8, 8, 16, 6));
}

void frontal(QPainter& p, bool pequeno) {
  carcasa(p);
  relleno(p, color::madera, color::tinta, 1);
  p.drawRect(QRectF(15, 5.5, 2, 20));
  p.drawRect(QRectF(7.5, 12, 7.5, 1.8));
  p.setPen(trazo(color::metal, 1.8));
  p.drawLine(QPointF(18.5, 9), QPointF(23.5, 9));
  relleno(p, color::madera, color::tinta, 1);
  p.drawRect(QRectF(8.5, 19, 5.5, 3));
  p.drawRect(QRectF(8.5, 22.5, 5.5, 3));
  // The hanger is added only above 16 pixels.
  if (!pequeno) percha(p, 21, 9, 6);
}

void puertas(QPainter& p, bool) {
  relleno(p, color::madera);
  p.drawRect(QRectF(4, 4, 13, 24));
  relleno(p, color::cristal);
  p.drawRect(QRectF(15, 4, 13, 24));
  p.setPen(trazo(color::tinta, 1.5));
  p.drawLine(QPointF(15, 16), QPointF(28, 16));
  p.setPen(trazo(Qt::white, 1.5));
  p.drawLine(QPointF(18, 13), QPointF(23, 7));
}

// A cube is made of three faces that share a dark outline. The top face is the given colour
// lightened to 125, the left face is that colour as it is, and the right face is darkened to 125.
void cubo(QPainter& p, const QColor& cara) {
  relleno(p, cara.lighter(125), color::tinta, 1.6);
  p.drawPolygon(poligono({{16, 3}, {28, 9}, {16, 15}, {4, 9}}));
  relleno(p, cara, color::tinta, 1.6);
  p.drawPolygon(poligono({{4, 9}, {16, 15}, {16, 29}, {4, 23}}));
  relleno(p, cara.darker(125), color::tinta, 1.6);
  p.drawPolygon(poligono({{16, 15}, {28, 9}, {28, 23}, {16, 29}}));
}

void ver3d(QPainter& p, bool) { cubo(p, color::azulClaro); }

// A wall of three brick courses, each a third of the rectangle's height. Course joints are drawn
// between rows 1 and 2. The head joints start half a width into even courses and a quarter width
// into odd ones, stepping by half a width. For verParedes (x 3 to 29) this gives x 16 in the even
// courses and x 9.5 and 22.5 in the odd course. The outline is drawn last, over the ends of the
// joints.
void muro(QPainter& p, const QRectF& r, bool pequeno) {
  relleno(p, QColor(196, 112, 82));
  p.drawRect(r);
  p.setPen(trazo(QColor(250, 232, 220), pequeno ? 1.5 : 1.2));
  const double h = r.height() / 3;
  for (int fila = 1; fila < 3; ++fila)
    p.drawLine(QPointF(r.left() + 1, r.top() + fila * h),
               QPointF(r.right() - 1, r.top() + fila * h));
  for (int fila = 0; fila < 3; ++fila) {
    const double desplaza = (fila % 2) ? r.width() / 4 : r.width() / 2;
    for (double x = r.left() + desplaza; x < r.right() - 1; x += r.width() / 2)
      p.drawLine(QPointF(x, r.top() + fila * h + 1), QPointF(x, r.top() + (fila + 1) * h - 1));
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(trazo());
  p.drawRect(r);
}

void verParedes(QPainter& p, bool pequeno) { muro(p, QRectF(3, 7, 26, 18), pequeno); }

// An upright cabinet seen from a corner, with three faces in three wood shades and a line down the
// right face.
void verArmario(QPainter& p, bool) {
  relleno(p, color::maderaClara, color::tinta, 1.6);
  p.drawPolygon(poligono({{6, 6}, {20, 2}, {28, 6}, {14, 10}}));
  relleno(p, color::madera, color::tinta, 1.6);
  p.drawPolygon(poligono({{6, 6}, {14, 10}, {14, 30}, {6, 26}}));
  relleno(p, color::maderaOscura, color::tinta, 1.6);
  p.drawPolygon(poligono({{14, 10}, {28, 6}, {28, 26}, {14, 30}}));
  p.setPen(trazo(color::tinta, 1.5));
  p.drawLine(QPointF(21, 8), QPointF(21, 28));
}

void verPuerta(QPainter& p, bool) {
  relleno(p, color::cristal);
  p.drawRect(QRectF(8, 3, 16, 26));
  p.setPen(trazo(color::tinta, 1.5));
  p.drawLine(QPointF(8, 16), QPointF(24, 16));
  p.setPen(trazo(Qt::white, 1.5));
  p.drawLine(QPointF(11, 12), QPointF(16, 6));
  p.drawLine(QPointF(11, 26), QPointF(18, 19));
}

void crearPared(QPainter& p, bool) {
  p.setBrush(Qt::NoBrush);
  // The brush is cleared so the polyline stays open. Blue 5 by 5 squares are then centred on each
  // of its three corners.
  p.setPen(QPen(color::gris, 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPolyline(poligono({{5, 27}, {5, 6}, {21, 6}}));
  relleno(p, color::azul, color::tinta, 1);
  for (QPointF c : {QPointF(5, 27), QPointF(5, 6), QPointF(21, 6)})
    p.drawRect(QRectF(c - QPointF(2.5, 2.5), QSizeF(5, 5)));
  insignia(p, color::verde, true);
}

void crearCajeado(QPainter& p, bool pequeno) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(color::gris, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPolyline(poligono({{4, 28}, {4, 4}, {28, 4}}));
  relleno(p, QColor(236, 176, 112));
  p.drawRect(QRectF(6, 6, 11, 11));
  // The diagonal hatching inside the recess is drawn only above 16 pixels.
  if (!pequeno) {
    p.setPen(trazo(color::maderaOscura, 1));
    p.drawLine(QPointF(7, 12), QPointF(12, 7));
    p.drawLine(QPointF(7, 16), QPointF(16, 7));
    p.drawLine(QPointF(11, 16), QPointF(16, 11));
  }
  insignia(p, color::verde, true);
}

void crearMueble(QPainter& p, bool) {
  relleno(p, color::madera);
  p.drawRect(QRectF(5, 3, 22, 26));
  p.setPen(Qt::NoPen);
  p.setBrush(color::maderaOscura);
  p.drawRect(QRectF(6, 4, 20, 3));
  p.drawRect(QRectF(6, 25, 20, 3));
  p.setPen(trazo(color::tinta, 1.5));
  p.drawLine(QPointF(16, 7), QPointF(16, 25));
  p.setPen(trazo(color::tinta, 2));
  p.drawLine(QPointF(13.5, 13), QPointF(13.5, 18));
  p.drawLine(QPointF(18.5, 13), QPointF(18.5, 18));
}

// A carcass, with a blue upright in the middle as the division.
void crearDivision(QPainter& p, bool) {
  carcasa(p);
  relleno(p, color::azul, color::tinta, 1.2);
  p.drawRect(QRectF(14.5, 5.5, 3, 20));
}

// The same carcass as crearDivision, with a horizontal shelf instead of the upright.
void crearBalda(QPainter& p, bool) {
  carcasa(p);
  relleno(p, color::azul, color::tinta, 1.2);
  p.drawRect(QRectF(7.5, 14, 17, 3));
}

// The glass door shared by crearPuertas and borrarPuerta. Those two differ only in the insignia's
// colour and its flag.
void puerta(QPainter& p) {
  relleno(p, color::cristal);
  p.drawRect(QRectF(5, 3, 15, 26));
  p.setPen(trazo(color::tinta, 1.5));
  p.drawLine(QPointF(5, 15), QPointF(20, 15));
  p.setPen(trazo(Qt::white, 1.5));
  p.drawLine(QPointF(8, 11), QPointF(13, 5));
}

void crearPuertas(QPainter& p, bool) {
  puerta(p);
  insignia(p, color::verde, true);
}

void borrarPuerta(QPainter& p, bool) {
  puerta(p);
  insignia(p, color::rojo, false);
}

void cliente(QPainter& p, bool) {
  relleno(p, color::azul);
  QPainterPath cuerpo;
  cuerpo.moveTo(5, 29);
  // The cubic curve with both control points at y 17 rounds the shoulders. closeSubpath joins its
  // ends along the base at y 29.
  cuerpo.cubicTo(5, 17, 27, 17, 27, 29);
  cuerpo.closeSubpath();
  p.drawPath(cuerpo);
  relleno(p, QColor(246, 214, 180));
  p.drawEllipse(QPointF(16, 10), 6, 6);
}

void configParedDibujo(QPainter& p, bool pequeno) {
  muro(p, QRectF(3, 4, 26, 14), pequeno);
  relleno(p, color::amarillo, color::tinta, 1.5);
  p.drawRect(QRectF(3, 22, 26, 7));
  p.setPen(trazo(color::tinta, 1));
  // The ticks fall at x 7, 11, 15, 19, 23 and 27, and those at 15 and 23 are the long ones. The
  // exact comparison works because every x here is a whole number held exactly in a double.
  for (double x = 7; x < 29; x += 4)
    p.drawLine(QPointF(x, 22), QPointF(x, x == 15 || x == 23 ? 26 : 24.5));
}

void pedido(QPainter& p, bool pequeno) {
  relleno(p, color::maderaOscura);
  p.drawRoundedRect(QRectF(6, 5, 20, 25), 2, 2);
  relleno(p, color::papel, color::tinta, 1.2);
  p.drawRect(QRectF(9, 9, 14, 18));
  relleno(p, color::metal, color::tinta, 1.5);
  p.drawRoundedRect(QRectF(12, 3, 8, 5), 1.5, 1.5);
  p.setPen(trazo(color::gris, pequeno ? 1.5 : 1.2));
  // A step of 5 at 16 pixels gives rows at 13, 18 and 23. A step of 3.5 gives rows at 13, 16.5, 20
  // and 23.5.
  for (double y = 13; y < 26; y += pequeno ? 5 : 3.5)
    p.drawLine(QPointF(11.5, y), QPointF(20.5, y));
}

// Builds a new icon on each call, and deAccion calls it once for each action. VerComprobaciones
// and VerAjustar return an empty icon, and so does Count, by falling through to the end.
QIcon cacheado(Accion a) {
  switch (a) {
  case Accion::ArchivoNuevo:
    return hacer(nuevo);
  case Accion::ArchivoAbrir:
    return hacer(abrir);
  case Accion::ArchivoGuardar:
    return hacer(guardar);
  case Accion::ArchivoGuardarComo:
    return hacer(guardarComo);
  case Accion::ArchivoExportar:
    return hacer(exportar);
  case Accion::ArchivoImprimir:
    return hacer(imprimir);
  case Accion::ArchivoConfigurar:
    return hacer(configurar);
  case Accion::ArchivoSalir:
    return hacer(salir);
  case Accion::AyudaAcercade:
    return hacer(acercade);
  case Accion::HerramientasSeleccionar:
    return hacer(seleccionar);
  case Accion::HerramientasMover:
    return hacer(mover);
  case Accion::HerramientasZoom:
    return hacer(zoom);
  case Accion::HerramientasSnap:
    return hacer(snap);
  case Accion::HerramientasRejilla:
    return hacer(rejilla);
  case Accion::HerramientasCinta:
    return hacer(cinta);
  case Accion::HerramientasPrecision:
    return {}; // only while on, through its image index
  case Accion::HerramientasBorrar:
    return hacer(borrar);
  case Accion::HerramientasC_Tipo:
    return hacer(cambiarTipo);
  case Accion::VerSuperior:
    return hacer(superior);
  case Accion::VerFrontal:
    return hacer(frontal);
  case Accion::VerPuertas:
    return hacer(puertas);
  case Accion::Ver_3D:
    return hacer(ver3d);
  case Accion::VerParedes:
    return hacer(verParedes);
  case Accion::VerArmario:
    return hacer(verArmario);
  case Accion::VerPuerta:
    return hacer(verPuerta);
  case Accion::CrearPared:
    return hacer(crearPared);
  case Accion::CrearCajeado:
    return hacer(crearCajeado);
  case Accion::CrearMueble:
    return hacer(crearMueble);
  case Accion::CrearDivision:
    return hacer(crearDivision);
  case Accion::CrearBalda:
    return hacer(crearBalda);
  case Accion::CrearPuertas:
    return hacer(crearPuertas);
  case Accion::CrearBorrarP:
    return hacer(borrarPuerta);
  case Accion::ArchivoExportarPiezas:
    return hacer(listaPiezas);
  case Accion::EditarDeshacer:
    return deshacer();
  case Accion::EditarRehacer:
    return rehacer();
  case Accion::ArchivoExportarPDF:
    return hacer(exportarPdf);
  case Accion::VerComprobaciones: // the checks' panel gives it the icon of what it finds
    return {};
  case Accion::AyudaManual:
    return manual();
  case Accion::VerAjustar:
    return {};
  case Accion::Count:
    break;
  }
  return {};
}

} // namespace

// The separate hecho flags are needed because an empty icon is a real result for several actions,
// so an empty cache entry cannot mean "not built yet". Each icon is built on its first request. An
// index outside 0 to Count - 1 returns an empty icon.
QIcon deAccion(Accion a) {
  static QIcon cache[static_cast<int>(Accion::Count)];
  static bool hecho[static_cast<int>(Accion::Count)] = {};
  const int k = static_cast<int>(a);
  if (k < 0 || k >= static_cast<int>(Accion::Count)) return {};
  if (!hecho[k]) {
    cache[k] = cacheado(a);
    hecho[k] = true;
  }
  return cache[k];
}

// The precision icon is a function-local static, built on the first call. Any index other than
// kImagenPrecision returns an empty icon.
QIcon porIndice(int indice) {
  static const QIcon icono = hacer(precision);
  return indice == kImagenPrecision ? icono : QIcon();
}

// Like the two functions after it, this builds its icon once, on the first call, and returns that
// same icon afterwards.
QIcon configCliente() {
  static const QIcon icono = hacer(cliente);
  return icono;
}

QIcon configPared() {
  static const QIcon icono = hacer(configParedDibujo);
  return icono;
}

QIcon configArmario() {
  static const QIcon icono = hacer(pedido);
  return icono;
}

} // namespace iconos
