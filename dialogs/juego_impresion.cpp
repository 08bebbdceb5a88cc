// The printed set: which views it holds, their pictures at print resolution, and the
// painting of each sheet with its heading, its title block and its contents.
#include "dialogs/juego_impresion.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <array>

#include "commands/comandos.h"
#include "dialogs/maqueta_hoja.h"
#include "document/alcance_pedido.h"
#include "document/pagina.h"

namespace {

// The margins of every sheet, in millimetres.
constexpr double kMargen = 10;
// Pictures of the views are drawn for this many pixels per inch of paper.
constexpr double kDpiVistas = 250;
// The doors on the order sheet, a small picture.
constexpr double kDpiMiniatura = 200;

// Page -1, and any other number not listed, is titled as the order sheet.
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

// The body rectangle of the sheet layout for the A4 landscape printable area, in millimetres; the
// views' pictures are made for this size.
QSizeF areaUtil() {
  return maquetaHoja(disenoHojaImpresa().paintRect(QPageLayout::Millimeter).size()).cuerpo.size();
}

// Millimetres to pixels at the given resolution, rounded down. For example, 100 mm at 250 dpi is
// 100 / 25.4 × 250 = 984.25, so 984 pixels.
QSize pixeles(QSizeF mm, double dpi) {
  return QSize(static_cast<int>(mm.width() / 25.4 * dpi),
               static_cast<int>(mm.height() / 25.4 * dpi));
}

QString q(const std::string& s) { return QString::fromStdString(s); }

QFont fuente(double puntos, bool negrita = false) { return fuenteHoja(puntos, negrita); }

// Device pixels per millimetre, and rectangles given in millimetres.
struct Escala {
  // Pixels per millimetre; pintar sets it to logicalDpiX / 25.4, which is about 11.81 at 300 dpi.
  double mm;
  QRectF r(double x, double y, double w, double h) const {
    return QRectF(x * mm, y * mm, w * mm, h * mm);
  }
};

// The title block: client, project file, date and page number, in four boxed cells.
void pintarBloque(QPainter& p, const Escala& e, const QRectF& bloque,
                  const std::vector<std::pair<QString, QString>>& celdas) {
  // The four cells take 40, 30, 15 and 15 per cent of the block's width, so they fill it exactly.
  const double anchos[] = {0.40, 0.30, 0.15, 0.15};
  const double ancho = bloque.width(), y = bloque.top(), altoBloque = bloque.height();
  p.setPen(QPen(Qt::black, 0.3 * e.mm));
  p.setBrush(Qt::NoBrush);
  p.drawRect(e.r(0, y, ancho, altoBloque));
  double x = 0;
  for (size_t i = 0; i < celdas.size(); ++i) {
    const double w = ancho * anchos[i];
    if (i > 0) p.drawLine(QPointF(x * e.mm, y * e.mm), QPointF(x * e.mm, (y + altoBloque) * e.mm));
    p.setFont(fuente(7));
    p.setPen(Qt::darkGray);
    // Each cell holds a small grey caption 1.5 mm from the top and the value below it; only the
    // first value, the client, is bold. Both texts sit 2 mm inside the cell on each side.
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
  // The image is scaled to fit inside the area with its proportions kept. For example, a 2000×1000
  // image in a 200×150 area becomes 200×100 and starts 25 down from the area's top.
  QSizeF tam = QSizeF(imagen.size()).scaled(area.size(), Qt::KeepAspectRatio);
  const QRectF destino(area.center().x() - tam.width() / 2, area.center().y() - tam.height() / 2,
                       tam.width(), tam.height());
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(destino, imagen);
}

// The problems as the order sheet prints them, one paragraph each.
std::vector<QString> parrafosProblemas(const std::vector<FilaComprobacion>& problemas) {
  std::vector<QString> parrafos;
  // Each row gives its problem, its description and its solution from columns 0, 1 and 2.
  for (const FilaComprobacion& f : problemas)
    parrafos.push_back(q(f[0]) + QStringLiteral(": ") + q(f[1]) + QStringLiteral(" Solución: ") +
                       q(f[2]));
  // A clean check still prints one paragraph, so the section is never empty.
  if (parrafos.empty())
    parrafos.push_back(QStringLiteral("Las comprobaciones no encuentran ningún problema."));
  return parrafos;
}

// A title with a thin rule under it, across `ancho` millimetres.
void pintarTitulo(QPainter& p, const Escala& e, double x, double y, double ancho, double alto,
                  double escala, const QString& titulo) {
  p.setFont(fuente(10.5 * escala, true));
  p.setPen(Qt::black);
  // The text is bottom-aligned in the block's height less 2·escala, and the rule is drawn 1·escala
  // above the block's bottom. Both gaps shrink with the scale the layout chose.
  p.drawText(e.r(x, y, ancho, alto - 2 * escala), Qt::AlignLeft | Qt::AlignBottom, titulo);
  p.setPen(QPen(Qt::gray, 0.25 * e.mm));
  p.drawLine(QPointF(x * e.mm, (y + alto - escala) * e.mm),
             QPointF((x + ancho) * e.mm, (y + alto - escala) * e.mm));
}

// The order sheet: its sections, the doors' picture and the problems where the layout puts
// them.
void pintarPedido(QPainter& p, const Escala& e, const QRectF& cuerpo,
                  const std::vector<SeccionHoja>& pedido,
                  const std::vector<FilaComprobacion>& problemas, const QImage& puertas) {
  const std::vector<QString> parrafos = parrafosProblemas(problemas);
  // The layout decides positions, the scale, and how many problem paragraphs fit; the picture slot
  // is requested only when there is a doors image.
  const MaquetaPedido m = maquetarPedido(p, e.mm, cuerpo, pedido, parrafos, !puertas.isNull());
  for (size_t k = 0; k < pedido.size(); ++k) {
    const SeccionHoja& s = pedido[k];
    // Layout sections match the order sections by index.
    const SeccionMaquetada& sm = m.secciones[k];
    const QRectF& a = sm.area;
    pintarTitulo(p, e, a.left(), a.top(), a.width(), sm.titulo, m.escala, q(s.titulo));
    double y = a.top() + sm.titulo;
    p.setFont(fuente(9.5 * m.escala));
    for (const FilaHoja& f : s.filas) {
      p.setPen(Qt::darkGray);
      p.drawText(e.r(a.left(), y, sm.etiqueta - 1, sm.fila), Qt::AlignLeft | Qt::AlignVCenter,
                 p.fontMetrics().elidedText(q(f.etiqueta), Qt::ElideRight,
                                            static_cast<int>((sm.etiqueta - 1) * e.mm)));
      p.setPen(Qt::black);
      // An empty value prints as a dash, so a row never looks cut off.
      const QString valor = f.valor.empty() ? QStringLiteral("—") : q(f.valor);
      const double ancho = a.width() - sm.etiqueta;
      p.drawText(e.r(a.left() + sm.etiqueta, y, ancho, sm.fila), Qt::AlignLeft | Qt::AlignVCenter,
                 p.fontMetrics().elidedText(valor, Qt::ElideRight, static_cast<int>(ancho * e.mm)));
      y += sm.fila;
    }
  }

  if (!m.puertas.isEmpty()) {
    constexpr double kTitulo = 8;
    const QRectF& a = m.puertas;
    p.setFont(fuente(10.5, true));
    p.setPen(Qt::black);
    p.drawText(e.r(a.left(), a.top(), a.width(), kTitulo - 2), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Puertas"));
    pintarImagen(p, e.r(a.left(), a.top() + kTitulo, a.width(), a.height() - kTitulo), puertas);
  }

  const QRectF& b = m.problemas;
  pintarTitulo(p, e, b.left(), b.top(), b.width(), m.tituloProblemas, 1,
               QStringLiteral("Comprobaciones"));
  p.setFont(fuente(9));
  p.setPen(Qt::black);
  // Only the paragraphs that the layout placed are drawn, taken in order from the start of the
  // full list.
  for (size_t i = 0; i < m.parrafos.size(); ++i)
    p.drawText(
        e.r(m.parrafos[i].x(), m.parrafos[i].y(), m.parrafos[i].width(), m.parrafos[i].height()),
        Qt::TextWordWrap, parrafos[i]);
  // Counts the paragraphs left out. For example, with 12 problems and room for 9, the line reads
  // "… y 3 más".
  if (!m.resto.isEmpty())
    p.drawText(e.r(m.resto.x(), m.resto.y(), m.resto.width(), m.resto.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("… y %1 más (quarvel --comprobar los lista todos).")
                   .arg(parrafos.size() - m.parrafos.size()));
}

} // namespace

std::vector<int> paginasConDibujo(const Pagina& doc) {
  std::vector<int> paginas;
  // The sheets follow this order: plan, doors, interior, 3-D with doors, 3-D without doors. The
  // plan needs walls or cajeados, the interior is left out of front-only orders, and the 3-D views
  // need a wardrobe.
  if (doc.numParedes() > 0 || doc.numCajeados() > 0) paginas.push_back(PaginaPlano);
  if (!doc.puertas.empty()) paginas.push_back(PaginaPuertas);
  if (doc.armario && alcancePedido(doc) != kAlcanceFrente) paginas.push_back(PaginaInterior);
  if (doc.armario && !doc.puertas.empty()) paginas.push_back(Pagina3DConPuertas);
  if (doc.armario) paginas.push_back(Pagina3DSinPuertas);
  return paginas;
}

// A4 landscape with 10 mm margins on every side; areaUtil and the PDF writer both use this layout.
QPageLayout disenoHojaImpresa() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                     QMarginsF(kMargen, kMargen, kMargen, kMargen), QPageLayout::Millimeter);
}

JuegoImpresion::JuegoImpresion(const Pagina& doc, const BibliotecaAccesorios& biblioteca,
                               const AjustesImpresion& ajustes) {
  // contarPiezas works on a copy, so the caller's document is not changed by printing.
  Pagina copia = doc;
  contarPiezas(copia);
  pedido_ = hojaPedido(copia);
  problemas_ = filasComprobaciones(copia);
  cliente_ = copia.nombre;
  // The project cell shows only the file name of the document's path, without its folders.
  proyecto_ = QFile::encodeName(QFileInfo(QFile::decodeName(copia.archivo.c_str())).fileName())
                  .toStdString();
  fecha_ = fechaHoja(copia.fecha);
  // A document without a date prints today's date in the same d/M/yy form.
  if (fecha_.empty()) fecha_ = QDate::currentDate().toString("d/M/yy").toStdString();

  PaginasImpresion paginas(copia, biblioteca, ajustes);
  // An invalid set keeps the error and has no sheets; escribirPdf then reports the error and
  // writes nothing.
  if (!paginas.valida()) {
    error_ = paginas.error();
    return;
  }
  // The order sheet always comes first and is marked by page -1, which pintar draws with
  // pintarPedido rather than as a picture.
  hojas_.push_back({tituloDe(-1), -1, {}});
  const QSize area = pixeles(areaUtil(), kDpiVistas);
  for (int n : paginasConDibujo(copia)) {
    QImage imagen;
    if (n == Pagina3DConPuertas || n == Pagina3DSinPuertas) {
      // The 3-D camera shows the room around the wardrobe: only the part that shows it is
      // drawn again at print resolution.
      const QSize panel = paginas.tamanoPanel(n, area);
      // A quick 96 dpi render at the panel size finds where the wardrobe is drawn, and only that
      // zone is rendered again at 250 dpi. A view with nothing drawn gives no sheet.
      const QRectF zona = zonaConDibujo(paginas.pagina(n, panel, 96));
      if (!zona.isEmpty()) imagen = paginas.pagina(n, area, kDpiVistas, zona);
    } else {
      imagen = paginas.pagina(n, area, kDpiVistas);
    }
    // Views whose picture could not be made are left out, so the page total counts only sheets
    // that were drawn.
    if (!imagen.isNull()) hojas_.push_back({tituloDe(n), n, imagen});
  }
  if (!copia.puertas.empty())
    miniaturaPuertas_ =
        paginas.pagina(PaginaPuertasSinCotas, pixeles({90, 70}, kDpiMiniatura), kDpiMiniatura);
}

void JuegoImpresion::pintar(QPagedPaintDevice& dispositivo) const {
  QPainter p(&dispositivo);
  // A painter that could not begin on the device draws nothing, and no error is reported.
  if (!p.isActive()) return;
  const Escala e{dispositivo.logicalDpiX() / 25.4};
  const QSizeF hoja = dispositivo.pageLayout().paintRect(QPageLayout::Millimeter).size();
  const double ancho = hoja.width(), alto = hoja.height();
  const int total = static_cast<int>(hojas_.size());
  for (int i = 0; i < total; ++i) {
    // Each sheet after the first starts a new page; the painter is already on the first page.
    if (i > 0) dispositivo.newPage();
    const HojaImpresa& h = hojas_[static_cast<size_t>(i)];
    const MaquetaHoja hojaM = maquetaHoja(QSizeF(ancho, alto));
    p.setFont(fuente(16, true));
    p.setPen(Qt::black);
    p.drawText(e.r(0, 0, ancho, hojaM.cabecera.height() - 2), Qt::AlignLeft | Qt::AlignBottom,
               q(h.titulo));
    p.setPen(QPen(Qt::black, 0.4 * e.mm));
    p.drawLine(QPointF(0, hojaM.cabecera.bottom() * e.mm),
               QPointF(ancho * e.mm, hojaM.cabecera.bottom() * e.mm));

    const QRectF& cuerpo = hojaM.cuerpo;
    if (h.pagina < 0)
      pintarPedido(p, e, cuerpo, pedido_, problemas_, miniaturaPuertas_);
    else
      pintarImagen(p, e.r(cuerpo.x(), cuerpo.y(), cuerpo.width(), cuerpo.height()), h.imagen);

    pintarBloque(
        p, e, hojaM.bloque,
        {{QStringLiteral("Cliente"), q(cliente_)},
         {QStringLiteral("Proyecto"), q(proyecto_)},
         {QStringLiteral("Fecha"), q(fecha_)},
         {QStringLiteral("Hoja"), QStringLiteral("Página %1 de %2").arg(i + 1).arg(total)}});
  }
}

std::string escribirPdf(const JuegoImpresion& juego, const std::string& ruta) {
  const std::string error = "Error al exportar el PDF: " + ruta;
  // An empty string means success; otherwise the message gives the path and, for an invalid set,
  // its error.
  if (!juego.valido()) return error + " (" + juego.error() + ")";
  // Written beside the old file and put in its place only once complete.
  QSaveFile archivo(QFile::decodeName(ruta.c_str()));
  if (!archivo.open(QIODevice::WriteOnly)) return error;
  {
    // The writer is destroyed before commit, so all of its output is in the temporary file when
    // that file replaces the old one.
    QPdfWriter pdf(&archivo);
    pdf.setPageLayout(disenoHojaImpresa());
    pdf.setResolution(300);
    pdf.setCreator(QStringLiteral("Quarvel"));
    pdf.setTitle(juego.cliente().empty() ? QStringLiteral("Quarvel")
                                         : QStringLiteral("Quarvel - ") + q(juego.cliente()));
    juego.pintar(pdf);
  }
  // A write error or a failed commit leaves any earlier file as it was.
  if (archivo.error() != QFileDevice::NoError || !archivo.commit()) return error;
  return {};
}
