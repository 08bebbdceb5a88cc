// The accessory meshes: drawers, shoe racks, bars, trouser and tie racks. Each is designed
// in centimetres for the box it is usually stretched to (80 or 20 wide, 55 deep).
#include "modelos.h"

#include <cmath>

#include "malla.h"

namespace {

constexpr double kAncho = 80, kEstrecho = 20, kFondo = 55;
const V3 kFrente{0, 0, 1};

// Drawer carcass behind a front panel ending at z = zFrente: sides, back and bottom.
void cuerpoCajon(Malla& m, double alto, double zFrente) {
  const double W = m.W();
  m.caja({1.5, 1, 2}, {3, alto, zFrente}, false);
  m.caja({W - 3, 1, 2}, {W - 1.5, alto, zFrente}, false);
  m.caja({3, 1, 2}, {W - 3, alto, 3.5}, false);
  m.caja({3, 1, 3.5}, {W - 3, 2, zFrente}, false);
}

// A bar handle on standoffs, centred at height y on a front face at z.
void tirador(Malla& m, double y, double z, double largo) {
  const double c = m.W() / 2;
  m.caja({c - largo / 2, y - 0.7, z}, {c - largo / 2 + 1.4, y + 0.7, z + 1.6});
  m.caja({c + largo / 2 - 1.4, y - 0.7, z}, {c + largo / 2, y + 0.7, z + 1.6});
  m.barra({c - largo / 2 - 1, y, z + 2}, {c + largo / 2 + 1, y, z + 2}, 0.9, 6, 90);
  m.rectanguloFrontal(c - largo / 2 - 1, y - 0.8, c + largo / 2 + 1, y + 0.8, z + 2.8);
}

Malla cajonNormal(double H) {
  Malla m(kAncho, H, kFondo);
  cuerpoCajon(m, H - 3, 51);
  m.caja({0.3, 0.3, 51}, {kAncho - 0.3, H - 0.3, 53});
  // A groove just inside the front edge, as on a lacquered drawer front.
  m.rectanguloFrontal(2, 2, kAncho - 2, H - 2, 53);
  tirador(m, H * 0.72, 53, 20);
  return m;
}

// Glass-front drawer: a frame, a recessed pane with the usual glass strokes, a handle
// on the top rail.
Malla cajonCristal(double H) {
  Malla m(kAncho, H, kFondo);
  cuerpoCajon(m, H - 3, 49);
  const double marco = H > 20 ? 5.5 : 4.5, z0 = 50.5, z1 = 53;
  const double W = kAncho;
  m.caja({0.3, 0.3, z0}, {marco, H - 0.3, z1});
  m.caja({W - marco, 0.3, z0}, {W - 0.3, H - 0.3, z1});
  m.caja({marco, 0.3, z0}, {W - marco, marco, z1});
  m.caja({marco, H - marco, z0}, {W - marco, H - 0.3, z1});
  // The pane sits 3 cm back, so the frame stands out around it.
  m.caja({marco, marco, 49}, {W - marco, H - marco, 49.5});
  const double a = H - 2 * marco;
  for (int k = 0; k < 3; ++k) {
    const double x = W * 0.2 + k * 3.2;
    const double y0 = marco + a * 0.15, y1 = marco + a * (k == 1 ? 0.85 : 0.6);
    m.trazo({x, y0, 49.5}, {x + (y1 - y0) * 0.9, y1, 49.5}, kFrente);
  }
  for (int k = 0; k < 2; ++k) {
    const double x = W * 0.62 + k * 3.2;
    const double y0 = marco + a * 0.3, y1 = marco + a * 0.8;
    m.trazo({x, y0, 49.5}, {x + (y1 - y0) * 0.9, y1, 49.5}, kFrente);
  }
  tirador(m, H - marco / 2, z1, 16);
  return m;
}

// Classifier: a low tray whose dividers stand above its front lip.
Malla cajonClasificador() {
  const double H = 8.5, W = kAncho;
  Malla m(W, H, kFondo);
  m.caja({0.3, 0, 2}, {W - 0.3, 0.8, 53}, false);
  m.caja({0.3, 0, 51}, {W - 0.3, 4.5, 53});
  m.caja({0.3, 0, 2}, {W - 0.3, 4.5, 3.5}, false);
  m.caja({0.3, 0, 2}, {1.8, H, 53});
  m.caja({W - 1.8, 0, 2}, {W - 0.3, H, 53});
  for (int i = 1; i < 6; ++i) {
    const double x = W * i / 6;
    m.caja({x - 0.4, 0.8, 3.5}, {x + 0.4, H - 0.6, 51});
  }
  m.caja({1.8, 0.8, 26.5}, {W - 1.8, H - 2.5, 27.5}, false);
  // Finger pull cut into the lip.
  m.rectanguloFrontal(W / 2 - 5, 2.5, W / 2 + 5, 4.5, 53);
  return m;
}

// Metal shoe rack: two rows of slanted rods between side frames, heel stops in front.
Malla zapateroMetalico() {
  const double H = 24, W = kAncho;
  Malla m(W, H, kFondo);
  for (double x : {1.5, W - 1.5}) {
    m.barra({x, 0.5, 50}, {x, 14, 50}, 0.6);
    m.barra({x, 0.5, 6}, {x, 23, 6}, 0.6);
    m.barra({x, 3, 50}, {x, 21, 6}, 0.6);
    m.barra({x, 0.5, 50}, {x, 0.5, 6}, 0.6);
    m.barra({x, 14, 50}, {x, 23, 28}, 0.6);
  }
  // Rods across, stepping up towards the back: shoes rest on them toes down.
  for (int i = 0; i < 7; ++i) {
    const double t = i / 6.0;
    m.barra({1.5, 3 + 18 * t, 50 - 44 * t}, {W - 1.5, 3 + 18 * t, 50 - 44 * t}, 0.45, 6, 90);
  }
  m.barra({1.5, 7, 51.5}, {W - 1.5, 7, 51.5}, 0.5, 6, 90);
  m.barra({1.5, 14, 50}, {W - 1.5, 14, 50}, 0.5, 6, 90);
  return m;
}

// Open shoe shelf: side boards cut low at the front, a slanted shelf with a shoe stop and
// a rail at the back; no front and no back panel.
Malla zapateroSinFrente() {
  const double H = 24, W = kAncho, bajo = 10;
  Malla m(W, H, kFondo);
  // Left side: its normal points to -x, so the board thickens towards +x.
  m.tabla({0, 0, 53}, {0, bajo, 53}, {0, H, 2}, {0, 0, 2}, 1.6);
  m.tabla({W, 0, 53}, {W, 0, 2}, {W, H, 2}, {W, bajo, 53}, 1.6);
  m.rectanguloFrontal(0, 0, 1.6, bajo, 53);
  m.rectanguloFrontal(W - 1.6, 0, W, bajo, 53);
  m.trazo({0, bajo, 53}, {0, H, 2}, {-1, 0, 0});
  m.trazo({W, bajo, 53}, {W, H, 2}, {1, 0, 0});
  // The slanted shelf: front edge low, back edge high.
  m.tabla({1.6, 4, 50}, {W - 1.6, 4, 50}, {W - 1.6, 14, 6}, {1.6, 14, 6}, 1.4);
  m.rectanguloFrontal(1.6, 2.6, W - 1.6, 4, 50);
  m.barra({1.6, 7, 51}, {W - 1.6, 7, 51}, 0.6, 6, 90);
  m.barra({1.6, 20, 5}, {W - 1.6, 20, 5}, 0.7, 6, 90);
  return m;
}

// Shoe drawer: a front that tilts open about its lower edge, shoe compartments behind.
Malla zapateroCajon() {
  const double H = 24, W = kAncho;
  Malla m(W, H, kFondo);
  m.caja({0, 0, 2}, {1.6, H, 45});
  m.caja({W - 1.6, 0, 2}, {W, H, 45});
  m.caja({1.6, 0, 2}, {W - 1.6, H, 3.6}, false);
  m.caja({1.6, 0, 2}, {W - 1.6, 1.6, 45}, false);
  m.caja({1.6, H - 1.6, 2}, {W - 1.6, H, 45});
  // Inner shelf the shoes stand on, seen above the tilted front.
  m.tabla({1.6, 9, 40}, {W - 1.6, 9, 40}, {W - 1.6, 16, 10}, {1.6, 16, 10}, 1.2);
  for (int i = 1; i < 4; ++i)
    m.caja({W * i / 4 - 0.5, 1.6, 20}, {W * i / 4 + 0.5, 12, 44});
  // Front turned 22 degrees out about its bottom edge.
  const double a = 22 * 3.14159265358979 / 180, alto = 22, t = 1.8;
  const V3 b0{0.3, 0.5, 45}, b1{W - 0.3, 0.5, 45};
  const V3 up{0, alto * std::cos(a), alto * std::sin(a)};
  const V3 grosor{0, 0, t};
  m.tabla(b0 + grosor, b1 + grosor, b1 + up + grosor, b0 + up + grosor, t);
  const V3 n{0, -std::sin(a), std::cos(a)};
  const V3 tope0 = b0 + up + grosor, tope1 = b1 + up + grosor;
  m.trazo(b0 + grosor, b1 + grosor, n);
  m.trazo(tope0, tope1, n);
  m.trazo(b0 + grosor, tope0, n);
  m.trazo(b1 + grosor, tope1, n);
  // A knob near the top edge to pull it open.
  const V3 k = b0 + up * 0.82 + grosor + V3{W / 2 - 0.3, 0, 0};
  m.barra(k - V3{5, 0, 0}, k + V3{5, 0, 0}, 0.8, 6, 90);
  m.caja(k + V3{-5, -0.7, -0.2}, k + V3{-4, 0.7, 1.2});
  m.caja(k + V3{4, -0.7, -0.2}, k + V3{5, 0.7, 1.2});
  // Hinges at the lower corners.
  m.barra({2, 0.8, 46.5}, {7, 0.8, 46.5}, 0.8, 6, 90);
  m.barra({W - 7, 0.8, 46.5}, {W - 2, 0.8, 46.5}, 0.8, 6, 90);
  return m;
}

// Hanging bar: an oval rail high in its box, held by a bracket at each end.
Malla barraNormal() {
  const double H = 8, W = kAncho, zc = kFondo / 2;
  Malla m(W, H, kFondo);
  for (double x0 : {0.0, W - 1.2}) {
    m.caja({x0, 2.5, zc - 4}, {x0 + 1.2, H, zc + 4});
    m.caja({x0, H - 0.6, zc - 6}, {x0 + 1.2, H, zc + 6});
  }
  m.barra({1.2, 5, zc}, {W - 1.2, 5, zc}, 1.5, 8, 90);
  return m;
}

// Wardrobe lift: brackets at the top, two arms swung down and out, the hanging bar at
// their ends and a pull stick hanging from its middle.
Malla barraAbatible() {
  const double H = 93, W = kAncho;
  Malla m(W, H, kFondo);
  for (double x0 : {0.0, W - 3}) {
    m.caja({x0, 78, 8}, {x0 + 3, H, 22});
    m.barra({x0 + 1.5, 85, 18}, {x0 + 1.5, 12, 44}, 1.2, 6, 0);
    // Gas spring beside the arm.
    m.barra({x0 + 1.5, 80, 12}, {x0 + 1.5, 45, 30}, 0.8, 6, 0);
  }
  m.barra({1.5, 12, 44}, {W - 1.5, 12, 44}, 1.4, 8, 90);
  m.barra({W / 2, 12, 45}, {W / 2, 1, 49}, 0.6, 6, 0);
  m.caja({W / 2 - 1.5, 0, 48}, {W / 2 + 1.5, 3, 51});
  return m;
}

// Pull-out bar: a slide rail under the shelf, front to back, with the bar hanging from it
// and a knob in front.
Malla barraExtraible() {
  const double H = 5, W = kAncho, c = W / 2;
  Malla m(W, H, kFondo);
  m.caja({c - 4.5, 3.8, 3}, {c + 4.5, H, 50});
  m.caja({c - 2.5, 2.8, 5}, {c + 2.5, 3.8, 52});
  for (double z : {10.0, 45.0})
    m.caja({c - 0.4, 1.5, z - 0.5}, {c + 0.4, 2.8, z + 0.5});
  m.barra({c, 1.5, 6}, {c, 1.5, 52}, 1.2, 8, 90, true);
  m.caja({c - 3.5, 0, 52}, {c + 3.5, 3.8, 54.8});
  return m;
}

// Trouser rack: a frame hanging from runners with rods across at several heights.
Malla cajonPantalonero() {
  const double H = 70, W = kAncho;
  Malla m(W, H, kFondo);
  for (double x : {1.5, W - 1.5}) {
    m.caja({x - 1.5, H - 3, 2}, {x + 1.5, H, 53});
    m.barra({x, 22, 50}, {x, H - 3, 50}, 0.8);
    m.barra({x, 22, 6}, {x, H - 3, 6}, 0.8);
    m.barra({x, 22, 50}, {x, 22, 6}, 0.8);
  }
  for (int i = 0; i < 9; ++i) {
    const double y = 26 + i * 4.5, z = i % 2 ? 20 : 36;
    m.barra({1.5, y, z}, {W - 1.5, y, z}, 0.55, 6, 90);
  }
  m.barra({1.5, 22, 50}, {W - 1.5, 22, 50}, 0.8, 6, 90);
  return m;
}

// Metal trouser rack: a shallow frame with many rods from front to back.
Malla pantaloneroMetalico() {
  const double H = 8.5, W = kAncho;
  Malla m(W, H, kFondo);
  for (double x0 : {0.0, W - 1.2})
    m.caja({x0, 2, 3}, {x0 + 1.2, H, 8});
  for (double x0 : {0.0, W - 1.2})
    m.caja({x0, 2, 47}, {x0 + 1.2, H, 52});
  m.barra({0, 3, 50}, {W, 3, 50}, 0.8, 6, 90);
  m.barra({0, 3, 5}, {W, 3, 5}, 0.8, 6, 90);
  for (int i = 1; i < 16; ++i) {
    const double x = W * i / 16;
    m.barra({x, 3, 5}, {x, 3, 52}, 0.45, 6, 90, true);
  }
  return m;
}

// A comb of trouser rods cantilevered from a side plate that slides out.
void peineRopa(Malla& m, double x0, double x1, double alto) {
  m.caja({x0, 1.5, 4}, {x0 + 1.8, alto, 51});
  m.caja({x0, alto - 1.5, 4}, {x1 * 0.3 + x0 * 0.7, alto, 51}, false);
  for (int i = 0; i < 5; ++i) {
    const double y = 4 + i * (alto - 7) / 4;
    m.barra({x0 + 1.8, y, 28}, {x1, y, 28}, 0.55, 6, 90);
    m.caja({x1 - 0.9, y - 0.8, 27}, {x1, y + 0.8, 29});
  }
}

// A post with short hooks turned up on both sides, for ties and belts.
void columnaGanchos(Malla& m, double x, double alto) {
  m.caja({x - 1, 0.5, 26}, {x + 1, alto, 30});
  m.caja({x - 2.5, alto - 1.5, 4}, {x + 2.5, alto, 51}, false);
  for (int i = 0; i < 6; ++i) {
    const double y = 3 + i * (alto - 6) / 6;
    for (double s : {-1.0, 1.0}) {
      m.barra({x + s * 1, y, 29}, {x + s * 5, y + 1, 29}, 0.35, 6, 90);
      m.barra({x + s * 5, y + 1, 29}, {x + s * 5.6, y + 2.6, 29}, 0.35, 6, 0);
    }
  }
}

Malla pantaloneroExtraible() {
  Malla m(kEstrecho, 25, kFondo);
  peineRopa(m, 0, kEstrecho, 25);
  return m;
}

Malla corbatero() {
  Malla m(kEstrecho, 25, kFondo);
  // The slide plate along the side wall.
  m.caja({0, 16, 4}, {1.5, 25, 51});
  m.caja({1.5, 23.5, 4}, {kEstrecho / 2, 25, 51}, false);
  columnaGanchos(m, kEstrecho / 2 + 1, 25);
  return m;
}

Malla pantaloneroCorbatero() {
  Malla m(kAncho, 25, kFondo);
  peineRopa(m, 0, kAncho * 0.68, 25);
  m.caja({kAncho * 0.68 + 2, 0.5, 4}, {kAncho * 0.68 + 3, 25, 51});
  columnaGanchos(m, kAncho * 0.86, 23.5);
  return m;
}

ModeloGenerado modelo(const char* archivo, const Malla& m) {
  return {archivo, m.texto(), m.dentroDeLaCaja()};
}

} // namespace

std::vector<ModeloGenerado> generarModelos() {
  return {
      modelo("cajonNormal24.int", cajonNormal(24)),
      modelo("cajonNCristal.int", cajonCristal(24)),
      modelo("cajonNormal17.int", cajonNormal(17)),
      modelo("cajonNCristal17.int", cajonCristal(17)),
      modelo("cajonClasificador.int", cajonClasificador()),
      modelo("zapateroMetalico.int", zapateroMetalico()),
      modelo("zapateroSFrente.int", zapateroSinFrente()),
      modelo("zapateroCajon.int", zapateroCajon()),
      modelo("barranormalB.int", barraNormal()),
      modelo("barraAbatible.int", barraAbatible()),
      modelo("barraextra.int", barraExtraible()),
      modelo("cajonPantalonero.int", cajonPantalonero()),
      modelo("pantaloneroMetalico.int", pantaloneroMetalico()),
      modelo("pantaloneroExtraible.int", pantaloneroExtraible()),
      modelo("corbatero.int", corbatero()),
      modelo("cp_extra.int", pantaloneroCorbatero()),
  };
}
