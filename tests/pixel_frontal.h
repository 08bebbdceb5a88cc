// Where the front and doors views' camera puts a point of the room in a panel, for the window
// tests and the benchmark that click on it.
#pragma once

#include <QPoint>

#include "draw/vistas_camaras.h"

// Window pixel (top-left origin) of world point (x, y) seen by camera c in a w x h panel.
inline QPoint aPixel(const CamaraFrontal& c, double x, double y, int w, int h) {
  const double px = (x + c.sx - c.left) / (c.right - c.left) * w;
  const double py = h - (y + c.sy - c.bottom) / (c.top - c.bottom) * h;
  return QPoint(static_cast<int>(px), static_cast<int>(py));
}
