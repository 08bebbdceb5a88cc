// Camera of the front and doors views: fits the default height, or the wardrobe's width
// when it is wider, and centres the wardrobe; frames instead what the view must show whole
// when that camera would cut some of it, clear of the overlay's light border.
#include "draw/vistas_camaras.h"

#include <algorithm>
#include <tuple>

#include "base/geometria.h"
#include "wardrobe/armario.h"

namespace {

constexpr double kMargenEncuadre = 10;

// The world window a camera shows.
struct Ventana {
  double x0, x1, y0, y1;
};

Ventana ventanaDe(const CamaraFrontal& c) {
  return {c.left - c.sx, c.right - c.sx, c.bottom - c.sy, c.top - c.sy};
}

bool muestraTodas(const CamaraFrontal& c, int w, int h, const std::vector<MarcaVista>& marcas) {
  const Ventana v = ventanaDe(c);
  const double kx = (c.right - c.left) / w, ky = (c.top - c.bottom) / h;
  for (const MarcaVista& m : marcas)
    if (m.x - m.izquierda * kx < v.x0 || m.x + m.derecha * kx > v.x1 || m.y - m.abajo * ky < v.y0 ||
        m.y + m.arriba * ky > v.y1)
      return false;
  return true;
}

// Extent of the marks along one axis at s world units per pixel: the lowest and highest
// world coordinate they reach.
template <class Eje>
std::pair<double, double> extension(const std::vector<MarcaVista>& marcas, double s, Eje eje) {
  double menor = 1e300, mayor = -1e300;
  for (const MarcaVista& m : marcas) {
    const auto [p, antes, despues] = eje(m);
    menor = std::min(menor, p - antes * s);
    mayor = std::max(mayor, p + despues * s);
  }
  return {menor, mayor};
}

// The fewest world units per pixel with which the marks fit in n pixels along one axis.
// Their extent grows with the scale more slowly than the view does, so halving the
// interval finds it.
template <class Eje> double escalaMinima(const std::vector<MarcaVista>& marcas, int n, Eje eje) {
  auto cabe = [&](double s) {
    const auto [menor, mayor] = extension(marcas, s, eje);
    return mayor - menor <= n * s;
  };
  double alto = 1;
  for (int i = 0; i < 60 && !cabe(alto); ++i)
    alto *= 2;
  double bajo = 0;
  for (int i = 0; i < 60; ++i) {
    const double medio = (bajo + alto) / 2;
    (cabe(medio) ? alto : bajo) = medio;
  }
  return alto;
}

// The light border the overlay lays over every view: the outer 8 of its 256 texels each
// way, stretched over the panel, with a texel more where the filter blends it in.
double bordeFondo(int pixeles) { return pixeles * 9.0 / 256; }

// Frames the marks, centred, keeping the camera's left and bottom planes. Each mark keeps
// clear of the overlay's border, and at least kMargenEncuadre pixels from the edge.
void encuadrar(CamaraFrontal& c, int w, int h, std::vector<MarcaVista> marcas) {
  const double mx = std::max(kMargenEncuadre, bordeFondo(w)),
               my = std::max(kMargenEncuadre, bordeFondo(h));
  for (MarcaVista& m : marcas) {
    m.izquierda += mx;
    m.derecha += mx;
    m.abajo += my;
    m.arriba += my;
  }
  auto ejeX = [](const MarcaVista& m) { return std::tuple(m.x, m.izquierda, m.derecha); };
  auto ejeY = [](const MarcaVista& m) { return std::tuple(m.y, m.abajo, m.arriba); };
  const double s = std::max(escalaMinima(marcas, w, ejeX), escalaMinima(marcas, h, ejeY));
  const auto [x0, x1] = extension(marcas, s, ejeX);
  const auto [y0, y1] = extension(marcas, s, ejeY);
  c.wV = w * s;
  c.hV = h * s;
  c.right = c.left + c.wV;
  c.top = c.bottom + c.hV;
  c.sx = c.left - ((x0 + x1) / 2 - c.wV / 2);
  c.sy = c.bottom - ((y0 + y1) / 2 - c.hV / 2);
}

} // namespace

CamaraFrontal calcularCamaraFrontal(VistaFrontal vista, int w, int h, int altura,
                                    const Armario* armario, int anchoOGLP1, int altoOGLP1,
                                    const std::vector<MarcaVista>& marcas) {
  CamaraFrontal c;
  c.aspect = static_cast<double>(w) / h;
  c.hV = altura;
  c.wV = c.hV * c.aspect;
  const bool puertas = vista == VistaFrontal::Puertas;
  // The doors view has no margin above.
  const double margenArriba = puertas ? 0 : 10;

  if (armario) {
    const double W = armario->size.x, H = armario->size.y, x0 = armario->position.x;
    c.sx = (c.wV - W) / 2 + (puertas ? 10 : 0);
    if (W > c.wV) {
      c.wV = W;
      c.hV = c.wV / c.aspect;
      c.sy = (c.hV - H) / 2;
      c.sx = 0;
    }
    c.conArmario = true;
    c.izquierdaFrontal = trunca(x0 - 20);
    c.escalaFrontalX = (c.wV + 30) / anchoOGLP1;
    c.escalaFrontalY = c.hV / altoOGLP1;
    c.left = c.izquierdaFrontal;
    c.right = c.wV + x0 + 10;
  } else {
    c.left = 0;
    c.right = c.wV + 10;
  }
  c.bottom = 0;
  c.top = c.hV + margenArriba;
  if (marcas.empty() || muestraTodas(c, w, h, marcas)) return c;

  encuadrar(c, w, h, marcas);
  if (c.conArmario) {
    // The drag scales follow the view: world units per pixel of the main view.
    c.escalaFrontalX = (c.right - c.left) / anchoOGLP1;
    c.escalaFrontalY = (c.top - c.bottom) / altoOGLP1;
  }
  return c;
}
