// Comparing two documents part by part to find the pixels a hover changed.
#include "render/zona_cambiada.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "doors/puerta.h"
#include "room/pagina.h"
#include "wardrobe/armario.h"
#include "wardrobe/hueco.h"

namespace {

// Outlines, selection crosses and dimension labels reach past a part's box: labels are
// bitmaps beside their arrows, the thick outline of the selected door 3 pixels wide.
constexpr int kMargen = 48;

// A box in view units (x right, y up).
struct Caja {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool vacia = true;
  void anadir(double a0, double b0, double a1, double b1) {
    if (a0 > a1) std::swap(a0, a1);
    if (b0 > b1) std::swap(b0, b1);
    if (vacia) {
      x0 = a0, y0 = b0, x1 = a1, y1 = b1;
      vacia = false;
      return;
    }
    x0 = std::min(x0, a0), y0 = std::min(y0, b0), x1 = std::max(x1, a1), y1 = std::max(y1, b1);
  }
  void anadir(const Punto& o, const Punto& pos, const Punto& tam) {
    anadir(o.x + pos.x, o.y + pos.y, o.x + pos.x + tam.x, o.y + pos.y + tam.y);
  }
};

// What every paint recomputes from the pick numbers: equal in both documents while the rest
// is compared.
struct Transitorios {
  int puertaSeleccionada, resaltadoFrontal, resaltadoPuertas, seleccionFrontal, seleccionPuertas,
      contadorFrontal, contadorPuertas, numDivision, numBalda, numBaldaPuerta;
  bool seleccionEsHueco;

  static Transitorios de(const Pagina& d) {
    return {d.puertaSeleccionada, d.resaltadoFrontal, d.resaltadoPuertas, d.seleccionFrontal,
            d.seleccionPuertas,   d.contadorFrontal,  d.contadorPuertas,  d.numDivision,
            d.numBalda,           d.numBaldaPuerta,   d.seleccionEsHueco};
  }
  void poner(Pagina& d) const {
    d.puertaSeleccionada = puertaSeleccionada;
    d.resaltadoFrontal = resaltadoFrontal;
    d.resaltadoPuertas = resaltadoPuertas;
    d.seleccionFrontal = seleccionFrontal;
    d.seleccionPuertas = seleccionPuertas;
    d.contadorFrontal = contadorFrontal;
    d.contadorPuertas = contadorPuertas;
    d.numDivision = numDivision;
    d.numBalda = numBalda;
    d.numBaldaPuerta = numBaldaPuerta;
    d.seleccionEsHueco = seleccionEsHueco;
  }
};

// Whether the documents are equal apart from the transient numbers and the part the view
// draws part by part (the wardrobe's tree or the doors), which is left for the caller.
bool igualesSalvo(Pagina& a, Pagina& b, VistaFrontal vista) {
  const Transitorios tb = Transitorios::de(b);
  Transitorios::de(a).poner(b);
  bool iguales;
  if (vista == VistaFrontal::Interior) {
    DeepPtr<Hueco> ra, rb;
    const bool conArmario = a.armario && b.armario;
    if (conArmario) {
      std::swap(ra, a.armario->rootCompartment);
      std::swap(rb, b.armario->rootCompartment);
    }
    iguales = conArmario && a == b && static_cast<bool>(ra) == static_cast<bool>(rb);
    if (conArmario) {
      std::swap(ra, a.armario->rootCompartment);
      std::swap(rb, b.armario->rootCompartment);
    }
  } else {
    std::vector<Puerta> pa, pb;
    std::swap(pa, a.puertas);
    std::swap(pb, b.puertas);
    iguales = a == b && pa.size() == pb.size();
    std::swap(pa, a.puertas);
    std::swap(pb, b.puertas);
  }
  tb.poner(b);
  return iguales;
}

// Adds the region of every compartment whose own drawing state differs; false when the
// trees differ in shape.
bool diferenciasHueco(Hueco& a, Hueco& b, const Punto& o, Caja& caja) {
  if (a == b) return true;
  if (a.isLeaf() != b.isLeaf()) return false;
  DeepPtr<Hueco> a1, a2, b1, b2;
  std::swap(a1, a.first), std::swap(a2, a.second), std::swap(b1, b.first), std::swap(b2, b.second);
  const bool propio = a == b;
  std::swap(a1, a.first), std::swap(a2, a.second), std::swap(b1, b.first), std::swap(b2, b.second);
  if (!propio) {
    for (const Hueco* h : {&a, &b}) {
      caja.anadir(o, h->position, h->size);
      caja.anadir(o, h->box->position, h->box->size);
      if (h->board) caja.anadir(o, h->board->position, h->board->size);
      for (const Instancia& i : h->instances) {
        Punto p = i.position;
        p.y += i.gap;
        caja.anadir(o, p, i.size);
      }
    }
  }
  if (a.isLeaf()) return true;
  return diferenciasHueco(*a.first, *b.first, o, caja) &&
         diferenciasHueco(*a.second, *b.second, o, caja);
}

// The doors view shows door i at the wardrobe's x, shifted to keep the 5-unit gaps centred.
void anadirPuerta(const Pagina& d, int i, Caja& caja) {
  const int n = static_cast<int>(d.puertas.size());
  if (i < 0 || i >= n || !d.armario) return;
  const Puerta& p = d.puertas[static_cast<size_t>(i)];
  const double x = d.armario->position.x - (n - 1) * 2.5 + i * 5.0 + p.position.x;
  caja.anadir(x, p.position.y, x + p.size.x, p.position.y + p.size.y);
}

} // namespace

std::optional<ZonaPixeles> zonaCambiada(Pagina& antes, Pagina& ahora, VistaFrontal vista,
                                        const CamaraFrontal& camara, int w, int h) {
  if (!antes.armario || !ahora.armario || !igualesSalvo(antes, ahora, vista)) return std::nullopt;
  Caja caja;
  if (vista == VistaFrontal::Interior) {
    Hueco* ra = antes.armario->rootCompartment.get();
    Hueco* rb = ahora.armario->rootCompartment.get();
    if (ra && rb && !diferenciasHueco(*ra, *rb, ahora.armario->position, caja)) return std::nullopt;
  } else {
    if (antes.puertaSeleccionada != ahora.puertaSeleccionada) {
      anadirPuerta(antes, antes.puertaSeleccionada, caja);
      anadirPuerta(ahora, ahora.puertaSeleccionada, caja);
    }
    for (int i = 0; i < static_cast<int>(ahora.puertas.size()); ++i)
      if (!(antes.puertas[static_cast<size_t>(i)] == ahora.puertas[static_cast<size_t>(i)])) {
        anadirPuerta(antes, i, caja);
        anadirPuerta(ahora, i, caja);
      }
  }
  if (caja.vacia) return ZonaPixeles{};
  const double ancho = camara.right - camara.left, alto = camara.top - camara.bottom;
  if (ancho <= 0 || alto <= 0) return std::nullopt;
  auto px = [&](double x) { return (x + camara.sx - camara.left) / ancho * w; };
  auto py = [&](double y) { return (y + camara.sy - camara.bottom) / alto * h; };
  ZonaPixeles z;
  z.x0 = std::max(0, static_cast<int>(std::floor(px(caja.x0))) - kMargen);
  z.y0 = std::max(0, static_cast<int>(std::floor(py(caja.y0))) - kMargen);
  z.x1 = std::min(w, static_cast<int>(std::ceil(px(caja.x1))) + kMargen);
  z.y1 = std::min(h, static_cast<int>(std::ceil(py(caja.y1))) + kMargen);
  return z;
}
