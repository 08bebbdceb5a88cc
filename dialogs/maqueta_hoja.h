// Where everything goes on the printed sheets, in millimetres inside the margins: the heading
// and the title block of every sheet, and on the order sheet its sections in three columns,
// the doors' small picture and the design's problems across the foot, none over another and
// none past the sheet.
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

#include "order/hoja_pedido.h"

class QPainter;

// The font of the sheets at `puntos` points.
QFont fuenteHoja(double puntos, bool negrita = false);

// The heading (the sheet's title), the body and the title block of a sheet `hojaMm` in size.
struct MaquetaHoja {
  QRectF cabecera, cuerpo, bloque;
};
MaquetaHoja maquetaHoja(QSizeF hojaMm);

// A section of the order sheet: its place, and the height of its title and of each row.
struct SeccionMaquetada {
  QRectF area;
  double titulo = 0, fila = 0;
  double etiqueta = 0; // width of the labels; the values take the rest
};

struct MaquetaPedido {
  // One per section of the sheet, in the same order.
  std::vector<SeccionMaquetada> secciones;
  // Fonts and rows are this size of their usual one: below 1 only when the sections would
  // not fit otherwise.
  double escala = 1;
  // "Puertas" and the doors' picture under it; empty when there are no doors or no room.
  QRectF puertas;
  // The problems: the whole block, its title, then the paragraphs that fit, and the line
  // that counts the rest (empty when every paragraph is shown).
  QRectF problemas;
  double tituloProblemas = 0;
  std::vector<QRectF> parrafos;
  QRectF resto;

  // Every block that is drawn, for checking that none is over another.
  std::vector<QRectF> bloques() const;
};

// The order sheet in `cuerpo`. `parrafos` are the problems as they are printed; `p` measures
// them (with the device it paints on, `pxPorMm` pixels to the millimetre).
MaquetaPedido maquetarPedido(QPainter& p, double pxPorMm, const QRectF& cuerpo,
                             const std::vector<SeccionHoja>& secciones,
                             const std::vector<QString>& parrafos, bool conPuertas);
