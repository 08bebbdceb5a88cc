// The layout of the printed sheets, worked out apart from their painting so that it can be
// checked: the order sheet's sections go down three columns of about the same height, the
// problems take the foot below the tallest, and the doors' picture the room left in the
// shortest.
#include "dialogs/maqueta_hoja.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <array>

namespace {

// Every sheet: a heading, the body, a title block, in millimetres.
constexpr double kAltoCabecera = 11;
constexpr double kSeparacion = 3;
constexpr double kAltoBloque = 16;

// The order sheet's sections.
constexpr int kColumnas = 3;
constexpr double kEntreColumnas = 8;
constexpr double kEntreEstrechas = 4;
constexpr double kFila = 5.2, kTitulo = 8, kHueco = 3, kEtiqueta = 47;
// A narrow section gives its labels this share of its width.
constexpr double kEtiquetaEstrecha = 0.7;
// The problems' title, the space between two of them, and their font.
constexpr double kTituloProblemas = 8, kEntreProblemas = 1.2, kPuntosProblemas = 9;
// The doors' picture is left out when it would be lower than this.
constexpr double kPuertasMinimo = 30;

// One or two sections side by side, taking one place in a column.
struct Unidad {
  size_t primera;
  int segunda = -1;
};

double altoSeccion(const SeccionHoja& s, double escala) {
  return (kTitulo + static_cast<double>(s.filas.size()) * kFila + kHueco) * escala;
}

double altoUnidad(const Unidad& u, const std::vector<SeccionHoja>& secciones, double escala) {
  double h = altoSeccion(secciones[u.primera], escala);
  if (u.segunda >= 0)
    h = std::max(h, altoSeccion(secciones[static_cast<size_t>(u.segunda)], escala));
  return h;
}

// The units split into columns, in order, so that the tallest column is as low as can be:
// the first index of each column after the first.
std::array<size_t, kColumnas - 1> cortes(const std::vector<double>& altos) {
  const size_t n = altos.size();
  std::vector<double> suma(n + 1, 0);
  for (size_t i = 0; i < n; ++i)
    suma[i + 1] = suma[i] + altos[i];
  std::array<size_t, kColumnas - 1> mejor{n, n};
  double menor = suma[n] + 1;
  for (size_t i = 0; i <= n; ++i)
    for (size_t j = i; j <= n; ++j) {
      const double alto = std::max({suma[i], suma[j] - suma[i], suma[n] - suma[j]});
      if (alto < menor) {
        menor = alto;
        mejor = {i, j};
      }
    }
  return mejor;
}

} // namespace

QFont fuenteHoja(double puntos, bool negrita) {
  QFont f(QGuiApplication::font().family());
  f.setPointSizeF(puntos);
  f.setBold(negrita);
  return f;
}

MaquetaHoja maquetaHoja(QSizeF hoja) {
  MaquetaHoja m;
  m.cabecera = QRectF(0, 0, hoja.width(), kAltoCabecera);
  m.cuerpo = QRectF(0, kAltoCabecera + kSeparacion, hoja.width(),
                    hoja.height() - kAltoCabecera - kAltoBloque - 2 * kSeparacion);
  m.bloque = QRectF(0, hoja.height() - kAltoBloque, hoja.width(), kAltoBloque);
  return m;
}

std::vector<QRectF> MaquetaPedido::bloques() const {
  std::vector<QRectF> b;
  for (const SeccionMaquetada& s : secciones)
    b.push_back(s.area);
  if (!puertas.isEmpty()) b.push_back(puertas);
  if (!problemas.isEmpty()) b.push_back(problemas);
  return b;
}

MaquetaPedido maquetarPedido(QPainter& p, double pxPorMm, const QRectF& cuerpo,
                             const std::vector<SeccionHoja>& secciones,
                             const std::vector<QString>& parrafos, bool conPuertas) {
  MaquetaPedido m;
  p.setFont(fuenteHoja(kPuntosProblemas));
  const double linea = p.fontMetrics().height() / pxPorMm;

  // Two narrow sections in a row share a place.
  std::vector<Unidad> unidades;
  for (size_t i = 0; i < secciones.size(); ++i) {
    if (secciones[i].estrecha && i + 1 < secciones.size() && secciones[i + 1].estrecha) {
      unidades.push_back({i, static_cast<int>(i + 1)});
      ++i;
    } else {
      unidades.push_back({i});
    }
  }
  std::vector<double> altos;
  for (const Unidad& u : unidades)
    altos.push_back(altoUnidad(u, secciones, 1));
  const std::array<size_t, kColumnas - 1> corte = cortes(altos);
  const size_t inicio[kColumnas + 1] = {0, corte[0], corte[1], unidades.size()};
  double alto = 0;
  for (int c = 0; c < kColumnas; ++c) {
    double h = 0;
    for (size_t u = inicio[c]; u < inicio[c + 1]; ++u)
      h += altos[u];
    alto = std::max(alto, h);
  }
  // The problems keep at least their title and a line that counts them.
  const double paraSecciones = cuerpo.height() - kTituloProblemas - 2 * linea - kSeparacion;
  if (alto > paraSecciones && alto > 0) m.escala = std::max(0.1, paraSecciones / alto);

  const double anchoColumna = (cuerpo.width() - (kColumnas - 1) * kEntreColumnas) / kColumnas;
  const double anchoEstrecha = (anchoColumna - kEntreEstrechas) / 2;
  m.secciones.resize(secciones.size());
  std::array<double, kColumnas> fondo{};
  for (int c = 0; c < kColumnas; ++c) {
    const double x = cuerpo.left() + c * (anchoColumna + kEntreColumnas);
    double y = cuerpo.top();
    for (size_t u = inicio[c]; u < inicio[c + 1]; ++u) {
      const Unidad& un = unidades[u];
      const auto colocar = [&](size_t k, double izquierda, double ancho, double etiqueta) {
        SeccionMaquetada& s = m.secciones[k];
        s.titulo = kTitulo * m.escala;
        s.fila = kFila * m.escala;
        s.etiqueta = etiqueta;
        s.area = QRectF(izquierda, y, ancho,
                        s.titulo + static_cast<double>(secciones[k].filas.size()) * s.fila);
      };
      if (un.segunda < 0) {
        colocar(un.primera, x, anchoColumna,
                secciones[un.primera].estrecha ? anchoColumna * kEtiquetaEstrecha / 2 : kEtiqueta);
      } else {
        colocar(un.primera, x, anchoEstrecha, anchoEstrecha * kEtiquetaEstrecha);
        colocar(static_cast<size_t>(un.segunda), x + anchoEstrecha + kEntreEstrechas, anchoEstrecha,
                anchoEstrecha * kEtiquetaEstrecha);
      }
      y += altoUnidad(un, secciones, m.escala);
    }
    fondo[static_cast<size_t>(c)] = y;
  }

  // The problems across the foot, below the tallest column; those that do not fit are counted.
  const double libre =
      cuerpo.bottom() - (*std::max_element(fondo.begin(), fondo.end()) + kSeparacion);
  const double ancho = cuerpo.width() * pxPorMm;
  double y = kTituloProblemas;
  std::vector<QRectF> enBloque;
  for (size_t i = 0; i < parrafos.size(); ++i) {
    const QRect medida = p.fontMetrics().boundingRect(QRect(0, 0, static_cast<int>(ancho), 100000),
                                                      Qt::TextWordWrap, parrafos[i]);
    const double h = medida.height() / pxPorMm;
    const bool ultimo = i + 1 == parrafos.size();
    if (y + h + (ultimo ? 0 : linea) > libre) {
      m.resto = QRectF(cuerpo.left(), y, cuerpo.width(), linea);
      y += linea;
      break;
    }
    enBloque.push_back(QRectF(cuerpo.left(), y, cuerpo.width(), h));
    y += h + (ultimo ? 0 : kEntreProblemas);
  }
  const double arriba = cuerpo.bottom() - y;
  m.problemas = QRectF(cuerpo.left(), arriba, cuerpo.width(), y);
  m.tituloProblemas = kTituloProblemas;
  for (QRectF& r : enBloque)
    m.parrafos.push_back(r.translated(0, arriba));
  if (!m.resto.isEmpty()) m.resto.translate(0, arriba);

  // The doors' picture in the column that ends highest, above the problems.
  if (conPuertas) {
    const auto columna = std::min_element(fondo.begin(), fondo.end());
    const double x = cuerpo.left() + (columna - fondo.begin()) * (anchoColumna + kEntreColumnas);
    const QRectF area(x, *columna, anchoColumna, arriba - kSeparacion - *columna);
    if (area.height() - kTitulo >= kPuertasMinimo) m.puertas = area;
  }
  return m;
}
