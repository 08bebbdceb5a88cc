// Pictures painted in code for the presentation and about windows.
#pragma once

#include <QPainterPath>
#include <QRectF>

class QPainter;
class QWidget;

// A wardrobe front with three sliding doors in wood, mirror and glass, fitted into `r`.
void pintarArmarioTitulo(QPainter& p, const QRectF& r);
// The product name with its line below, centred in `r`.
void pintarTitulo(QPainter& p, const QRectF& r, double puntos);
// The outline of the presentation window: an arched top over a rounded body.
QPainterPath formaPresentacion(const QSizeF& tamano);
// Puts `ventana` in the middle of `sobre`, or of its screen when `sobre` is null.
void centrarSobre(QWidget* ventana, const QWidget* sobre);
