// Swatch pictures: the schematic TGA images of the data folder, or a painted stand-in.
#include "app/muestras.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "gl/tga.h"
#include "order/textos_pedido.h"

// The hints are the finishes' and colours' names the order file and the cut list use too.
const DefMuestra kTexturas[8] = {
    {"T0", textoTextura(0), "simbolos/madera.tga"},
    {"HotSpotImage1", textoTextura(1), "simbolos/maderaP.tga"},
    {"T2", textoTextura(2), "simbolos/traslucidoN.tga"},
    {"T3", textoTextura(3), "simbolos/traslucido.tga"},
    {"T4", textoTextura(4), "simbolos/transparente.tga"},
    {"T5", textoTextura(5), "simbolos/espejo.tga"},
    {"T6", textoTextura(6), "simbolos/espejoR.tga"},
    {"T7", textoTextura(7), "simbolos/biselado.tga"},
};

// Kept in step with kColoresPlanos: a colour tag n picks entry n of both arrays and textoColor(n).
// The "C1".."C7" names count from one, while the tag and the textoColor index count from zero.
const DefMuestra kColores[7] = {
    {"C1", textoColor(0), "colores/negroBN.tga"},   {"C2", textoColor(1), "colores/burdeosBN.tga"},
    {"C3", textoColor(2), "colores/rojoBN.tga"},    {"C4", textoColor(3), "colores/manzanoBN.tga"},
    {"C5", textoColor(4), "colores/naranjaBN.tga"}, {"C6", textoColor(5), "colores/amarilloBN.tga"},
    {"C7", textoColor(6), "colores/blancoBN.tga"},
};

namespace {

// The flat fill for a colour whose picture cannot be read, indexed by the same tag as kColores, so
// its seven entries must stay in the same order.
const QColor kColoresPlanos[7] = {{28, 28, 30},   {112, 22, 38},  {204, 36, 36},  {176, 102, 62},
                                  {238, 128, 32}, {242, 206, 52}, {246, 246, 242}};

QImage leerImagen(const std::string& ruta) {
  ImagenTGA tga;
  if (leerTGA(ruta, tga) != 0 || tga.width <= 0 || tga.height <= 0) return {};
  // Finish images are stored for the door panels, which run their texture right to left:
  // read back they come out mirrored, so the swatch mirrors them again.
  QImage img(tga.pixels.data(), tga.width, tga.height, tga.width * 4, QImage::Format_RGBA8888);
  // The QImage above only wraps tga.pixels; mirrored() returns an image with its own data, so the
  // result is still valid after tga goes out of scope.
  return img.mirrored(true, false);
}

void pintarTextura(QPainter& p, int tag, const QRectF& r) {
  const QColor claro(226, 226, 226), medio(168, 168, 168), oscuro(112, 112, 112);
  p.fillRect(r, claro);
  p.setBrush(Qt::NoBrush);
  switch (tag) {
  case 0: // wood: wavy grain
    p.setPen(QPen(medio, 1.4));
    // One grain line every 6 px, starting 4 px down, each sampled every 4 px. The sine's phase
    // shifts with y, so neighbouring lines do not run parallel; one wave spans about 44 px (2π·7).
    for (double y = r.top() + 4; y < r.bottom(); y += 6) {
      QPainterPath veta;
      veta.moveTo(r.left(), y);
      for (double x = r.left(); x <= r.right(); x += 4)
        veta.lineTo(x, y + 1.6 * std::sin((x + y * 3) / 7.0));
      p.drawPath(veta);
    }
    break;
  case 1: // louvred wood: slats with their shadow
    // Repeats every 7 px: a 4 px slat, a 1.2 px shadow right under it, and about 1.8 px of the
    // light fill.
    for (double y = r.top() + 2; y < r.bottom(); y += 7) {
      p.fillRect(QRectF(r.left(), y, r.width(), 4), medio);
      p.fillRect(QRectF(r.left(), y + 4, r.width(), 1.2), oscuro);
    }
    break;
  case 2: // translucent: fine stipple
    p.setPen(QPen(medio, 1.2));
    // Rows 4 px apart, dots 4 px apart along each row.
    for (double y = r.top() + 2; y < r.bottom(); y += 4)
      for (double x = r.left() + (static_cast<int>(y) % 8 ? 2 : 4); x < r.right(); x += 4)
        p.drawPoint(QPointF(x, y));
    break;
  case 3: // patterned translucent: diamonds
    p.setPen(QPen(medio, 1.2));
    // d starts at -height so the first diagonals begin left of r and the crossings reach its left
    // edge. On a square r each line runs at 45°, and the lines are 8 px apart.
    for (double d = -r.height(); d < r.width(); d += 8) {
      p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d + r.height(), r.bottom()));
      p.drawLine(QPointF(r.left() + d, r.bottom()), QPointF(r.left() + d + r.height(), r.top()));
    }
    break;
  case 4: // clear glass: white with two glints
    p.fillRect(r, QColor(248, 248, 248));
    p.setPen(QPen(medio, 1.5));
    p.drawLine(r.bottomLeft() + QPointF(6, -14), r.topLeft() + QPointF(16, 6));
    p.drawLine(r.bottomLeft() + QPointF(12, -8), r.topLeft() + QPointF(24, 8));
    break;
  case 5:
  // A single gradient from the top-left to the bottom-right corner: tag 5 goes from light to mid
  // grey, tag 6 from mid grey to dark.
  case 6: { // mirror (the tinted one darker), diagonal reflections
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, tag == 5 ? claro : medio);
    g.setColorAt(1, tag == 5 ? medio : oscuro);
    p.fillRect(r, g);
    p.setPen(QPen(QColor(250, 250, 250, 200), 3));
    p.drawLine(r.bottomLeft() + QPointF(4, -10), r.topLeft() + QPointF(14, 4));
    p.setPen(QPen(QColor(250, 250, 250, 160), 1.5));
    p.drawLine(r.bottomLeft() + QPointF(12, -6), r.topLeft() + QPointF(24, 10));
    break;
  }
  case 7: { // bevelled mirror: a frame whose corners meet the inner panel
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, claro);
    g.setColorAt(1, medio);
    p.fillRect(r, g);
    // Inset by a fifth on each side. For a 46×46 r the inner panel starts 9.2 px in and is 27.6 px
    // wide. The four corner lines join the outer and inner corners into the bevel.
    const QRectF in = r.adjusted(r.width() / 5, r.height() / 5, -r.width() / 5, -r.height() / 5);
    p.setPen(QPen(oscuro, 1.2));
    p.drawRect(in);
    p.drawLine(r.topLeft(), in.topLeft());
    p.drawLine(r.topRight(), in.topRight());
    p.drawLine(r.bottomLeft(), in.bottomLeft());
    p.drawLine(r.bottomRight(), in.bottomRight());
    break;
  }
  default:
    break;
  }
}

} // namespace

// Always returns a lado×lado pixmap. With a tag out of range it stays fully transparent, with no
// border. A readable picture wins; otherwise finishes are painted and colours get a flat fill. The
// file is read again on each call.
QPixmap imagenMuestra(const std::string& carpetaDatos, bool textura, int tag, int lado) {
  // The limit matches the sizes of kTexturas (8) and kColores (7).
  const int limite = textura ? 8 : 7;
  QPixmap pm(lado, lado);
  pm.fill(Qt::transparent);
  if (tag < 0 || tag >= limite) return pm;

  const DefMuestra& def = textura ? kTexturas[tag] : kColores[tag];
  const QImage img = leerImagen(carpetaDatos + "/" + def.archivo);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // One pixel in from each edge, for the border. With lado 48, r is (1,1,46,46).
  const QRectF r(1, 1, lado - 2, lado - 2);
  if (!img.isNull()) {
    // The picture is scaled into r whatever its own size, smoothed by the render hint.
    p.drawImage(r, img);
  } else if (textura) {
    // save/restore keeps the clip from cutting the border drawn below.
    p.save();
    p.setClipRect(r);
    pintarTextura(p, tag, r);
    p.restore();
  } else {
    p.fillRect(r, kColoresPlanos[tag]);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0, 0, 0, 150), 1));
  // Grown by half a pixel, to (0.5,0.5,lado-1,lado-1), so the 1 px pen fills the outermost ring of
  // pixels exactly.
  p.drawRect(r.adjusted(-0.5, -0.5, 0.5, 0.5));
  return pm;
}
