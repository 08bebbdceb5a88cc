// The printed set: which views it holds, their pictures at print resolution, and the
// painting of each sheet with its heading, its title block and its contents.
#include "dialogs/juego_impresion.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <array>

#include "commands/comandos.h"
#include "room/pagina.h"

namespace {

// The sheet, in millimetres inside the margins: a heading, the contents, a title block.
constexpr double kMargen = 10;
constexpr double kAltoCabecera = 11;
constexpr double kSeparacion = 3;
constexpr double kAltoBloque = 16;
// Pictures of the views are drawn for this many pixels per inch of paper.
constexpr double kDpiVistas = 250;
// The doors on the order sheet, a small picture.
constexpr double kDpiMiniatura = 200;

const char* tituloDe(int pagina) {
  switch (pagina) {
  case PaginaPlano:
    return "Plano";
  case PaginaPuertas:
    return "Puertas";
  case PaginaInterior:
    return "Interior";
  case Pagina3DConPuertas:
    return "Vista 3D con puertas";
  case Pagina3DSinPuertas:
    return "Vista 3D sin puertas";
  default:
    return "Hoja de pedido";
  }
}

QSizeF areaUtil() {
  const QSizeF hoja = disenoHojaImpresa().paintRect(QPageLayout::Millimeter).size();
  return {hoja.width(), hoja.height() - kAltoCabecera - kAltoBloque - 2 * kSeparacion};
}

QSize pixeles(QSizeF mm, double dpi) {
  return QSize(static_cast<int>(mm.width() / 25.4 * dpi),
               static_cast<int>(mm.height() / 25.4 * dpi));
}

QString q(const std::string& s) { return QString::fromStdString(s); }

QFont fuente(double puntos, bool negrita = false) {
  QFont f(QGuiApplication::font().family());
  f.setPointSizeF(puntos);
  f.setBold(negrita);
  return f;
}

// Device pixels per millimetre, and rectangles given in millimetres.
struct Escala {
  double mm;
  QRectF r(double x, double y, double w, double h) const {
    return QRectF(x * mm, y * mm, w * mm, h * mm);
  }
};

// The title block: client, project file, date and page number, in four boxed cells.
void pintarBloque(QPainter& p, const Escala& e, double ancho, double y,
                  const std::vector<std::pair<QString, QString>>& celdas) {
  const double anchos[] = {0.40, 0.30, 0.15, 0.15};
  p.setPen(QPen(Qt::black, 0.3 * e.mm));
  p.setBrush(Qt::NoBrush);
  p.drawRect(e.r(0, y, ancho, kAltoBloque));
  double x = 0;
  for (size_t i = 0; i < celdas.size(); ++i) {
    const double w = ancho * anchos[i];
    if (i > 0) p.drawLine(QPointF(x * e.mm, y * e.mm), QPointF(x * e.mm, (y + kAltoBloque) * e.mm));
    p.setFont(fuente(7));
    p.setPen(Qt::darkGray);
    p.drawText(e.r(x + 2, y + 1.5, w - 4, 4), Qt::AlignLeft | Qt::AlignVCenter, celdas[i].first);
    p.setFont(fuente(11, i == 0));
    p.setPen(Qt::black);
    p.drawText(e.r(x + 2, y + 6, w - 4, 8), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(celdas[i].second, Qt::ElideRight,
                                          static_cast<int>((w - 4) * e.mm)));
    p.setPen(QPen(Qt::black, 0.3 * e.mm));
    x += w;
  }
}

// A picture as large as fits in the rectangle, centred, with a thin frame around the area.
void pintarImagen(QPainter& p, const QRectF& area, const QImage& imagen) {
  if (imagen.isNull()) return;
  QSizeF tam = QSizeF(imagen.size()).scaled(area.size(), Qt::KeepAspectRatio);
  const QRectF destino(area.center().x() - tam.width() / 2, area.center().y() - tam.height() / 2,
                       tam.width(), tam.height());
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(destino, imagen);
}

// The order sheet: its sections in three columns, the doors below where there is room.
void pintarPedido(QPainter& p, const Escala& e, const QRectF& areaMm,
                  const std::vector<SeccionHoja>& pedido, const QImage& puertas) {
  constexpr int kColumnas = 3;
  constexpr double kFila = 5.2, kTitulo = 8, kHueco = 3, kEtiqueta = 47;
  const double anchoColumna = (areaMm.width() - (kColumnas - 1) * 8) / kColumnas;
  const auto alto = [&](const SeccionHoja& s) { return kTitulo + s.filas.size() * kFila + kHueco; };
  double total = 0;
  for (const SeccionHoja& s : pedido)
    total += alto(s);
  // Sections go down a column until it holds its share, then on to the next one.
  const double porColumna = total / kColumnas;
  std::array<double, kColumnas> usado{};
  int columna = 0;
  for (const SeccionHoja& s : pedido) {
    if (usado[columna] > 0 && usado[columna] + alto(s) / 2 > porColumna && columna < kColumnas - 1)
      ++columna;
    const double x = areaMm.left() + columna * (anchoColumna + 8);
    double y = areaMm.top() + usado[columna];
    p.setFont(fuente(10.5, true));
    p.setPen(Qt::black);
    p.drawText(e.r(x, y, anchoColumna, kTitulo - 2), Qt::AlignLeft | Qt::AlignBottom, q(s.titulo));
    p.setPen(QPen(Qt::gray, 0.25 * e.mm));
    p.drawLine(QPointF(x * e.mm, (y + kTitulo - 1) * e.mm),
               QPointF((x + anchoColumna) * e.mm, (y + kTitulo - 1) * e.mm));
    y += kTitulo;
    for (const FilaHoja& f : s.filas) {
      p.setFont(fuente(9.5));
      p.setPen(Qt::darkGray);
      p.drawText(e.r(x, y, kEtiqueta - 1, kFila), Qt::AlignLeft | Qt::AlignVCenter,
                 p.fontMetrics().elidedText(q(f.etiqueta), Qt::ElideRight,
                                            static_cast<int>((kEtiqueta - 1) * e.mm)));
      p.setPen(Qt::black);
      const QString valor = f.valor.empty() ? QStringLiteral("—") : q(f.valor);
      p.drawText(e.r(x + kEtiqueta, y, anchoColumna - kEtiqueta, kFila),
                 Qt::AlignLeft | Qt::AlignVCenter,
                 p.fontMetrics().elidedText(valor, Qt::ElideRight,
                                            static_cast<int>((anchoColumna - kEtiqueta) * e.mm)));
      y += kFila;
    }
    usado[columna] = y + kHueco - areaMm.top();
  }

  if (puertas.isNull()) return;
  const auto libre = std::min_element(usado.begin(), usado.end());
  const double arriba = *libre + kTitulo;
  if (areaMm.height() - arriba < 30) return;
  const double x = areaMm.left() + (libre - usado.begin()) * (anchoColumna + 8);
  p.setFont(fuente(10.5, true));
  p.setPen(Qt::black);
  p.drawText(e.r(x, areaMm.top() + *libre, anchoColumna, kTitulo - 2),
             Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Puertas"));
  pintarImagen(p, e.r(x, areaMm.top() + arriba, anchoColumna, areaMm.height() - arriba), puertas);
}

} // namespace

std::vector<int> paginasConDibujo(const Pagina& doc) {
  std::vector<int> paginas;
  if (doc.numParedes() > 0 || doc.numCajeados() > 0) paginas.push_back(PaginaPlano);
  if (!doc.puertas.empty()) paginas.push_back(PaginaPuertas);
  if (doc.armario && doc.tipoPedido != 3) paginas.push_back(PaginaInterior);
  if (doc.armario && !doc.puertas.empty()) paginas.push_back(Pagina3DConPuertas);
  if (doc.armario) paginas.push_back(Pagina3DSinPuertas);
  return paginas;
}

QPageLayout disenoHojaImpresa() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                     QMarginsF(kMargen, kMargen, kMargen, kMargen), QPageLayout::Millimeter);
}

JuegoImpresion::JuegoImpresion(const Pagina& doc, const BibliotecaAccesorios& biblioteca,
                               const AjustesImpresion& ajustes) {
  Pagina copia = doc;
  contarPiezas(copia);
  pedido_ = hojaPedido(copia);
  cliente_ = copia.nombre;
  proyecto_ = QFile::encodeName(QFileInfo(QFile::decodeName(copia.archivo.c_str())).fileName())
                  .toStdString();
  fecha_ = fechaHoja(copia.fecha);
  if (fecha_.empty()) fecha_ = QDate::currentDate().toString("d/M/yy").toStdString();

  PaginasImpresion paginas(copia, biblioteca, ajustes);
  if (!paginas.valida()) {
    error_ = paginas.error();
    return;
  }
  hojas_.push_back({tituloDe(-1), -1, {}});
  const QSize area = pixeles(areaUtil(), kDpiVistas);
  for (int n : paginasConDibujo(copia)) {
    QImage imagen;
    if (n == Pagina3DConPuertas || n == Pagina3DSinPuertas) {
      // The 3-D camera shows the room around the wardrobe: only the part that shows it is
      // drawn again at print resolution.
      const QSize panel = paginas.tamanoPanel(n, area);
      const QRectF zona = zonaConDibujo(paginas.pagina(n, panel, 96));
      if (!zona.isEmpty()) imagen = paginas.pagina(n, area, kDpiVistas, zona);
    } else {
      imagen = paginas.pagina(n, area, kDpiVistas);
    }
    if (!imagen.isNull()) hojas_.push_back({tituloDe(n), n, imagen});
  }
  if (!copia.puertas.empty())
    miniaturaPuertas_ =
        paginas.pagina(PaginaPuertasSinCotas, pixeles({90, 70}, kDpiMiniatura), kDpiMiniatura);
}

void JuegoImpresion::pintar(QPagedPaintDevice& dispositivo) const {
  QPainter p(&dispositivo);
  if (!p.isActive()) return;
  const Escala e{dispositivo.logicalDpiX() / 25.4};
  const QSizeF hoja = dispositivo.pageLayout().paintRect(QPageLayout::Millimeter).size();
  const double ancho = hoja.width(), alto = hoja.height();
  const int total = static_cast<int>(hojas_.size());
  for (int i = 0; i < total; ++i) {
    if (i > 0) dispositivo.newPage();
    const HojaImpresa& h = hojas_[static_cast<size_t>(i)];
    p.setFont(fuente(16, true));
    p.setPen(Qt::black);
    p.drawText(e.r(0, 0, ancho, kAltoCabecera - 2), Qt::AlignLeft | Qt::AlignBottom, q(h.titulo));
    p.setPen(QPen(Qt::black, 0.4 * e.mm));
    p.drawLine(QPointF(0, kAltoCabecera * e.mm), QPointF(ancho * e.mm, kAltoCabecera * e.mm));

    const QRectF cuerpo(0, kAltoCabecera + kSeparacion, ancho,
                        alto - kAltoCabecera - kAltoBloque - 2 * kSeparacion);
    if (h.pagina < 0)
      pintarPedido(p, e, cuerpo, pedido_, miniaturaPuertas_);
    else
      pintarImagen(p, e.r(cuerpo.x(), cuerpo.y(), cuerpo.width(), cuerpo.height()), h.imagen);

    pintarBloque(
        p, e, ancho, alto - kAltoBloque,
        {{QStringLiteral("Cliente"), q(cliente_)},
         {QStringLiteral("Proyecto"), q(proyecto_)},
         {QStringLiteral("Fecha"), q(fecha_)},
         {QStringLiteral("Hoja"), QStringLiteral("Página %1 de %2").arg(i + 1).arg(total)}});
  }
}

std::string escribirPdf(const JuegoImpresion& juego, const std::string& ruta) {
  const std::string error = "Error al exportar el PDF: " + ruta;
  if (!juego.valido()) return error + " (" + juego.error() + ")";
  // Written beside the old file and put in its place only once complete.
  QSaveFile archivo(QFile::decodeName(ruta.c_str()));
  if (!archivo.open(QIODevice::WriteOnly)) return error;
  {
    QPdfWriter pdf(&archivo);
    pdf.setPageLayout(disenoHojaImpresa());
    pdf.setResolution(300);
    pdf.setCreator(QStringLiteral("Quarvel"));
    pdf.setTitle(juego.cliente().empty() ? QStringLiteral("Quarvel")
                                         : QStringLiteral("Quarvel - ") + q(juego.cliente()));
    juego.pintar(pdf);
  }
  if (archivo.error() != QFileDevice::NoError || !archivo.commit()) return error;
  return {};
}
