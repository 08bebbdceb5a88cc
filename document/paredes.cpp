// The wall chain: appending points, recomputing wall data, deleting and moving walls.
#include "document/pagina.h"

namespace {

// Fills the data of wall `b` (angle, length, normal) from its start point `a`.
void datosDePared(const MPunto& a, MPunto& b) {
  b.angulo = angulo(a, b);
  b.longitud = distancia(a, b);
  b.normal = normalDe(a, b);
}

// The drag offset of a wall move turned by the wall's direction.
void signosPorAngulo(double alfa, int& dx, int& dz) {
  if (alfa > 90 && alfa < 180) {
    dz = -dz;
  } else if (alfa >= 180 && alfa <= 270) {
    dx = -dx;
    dz = -dz;
  } else if (alfa > 270 && alfa <= 359) {
    dx = -dx;
  }
}

} // namespace

void Pagina::anadirPunto(MPunto& p) {
  if (!puntos.empty()) {
    datosDePared(puntos.back(), p);
    p.seleccionado = false;
  }
  puntos.push_back(p);
}

void Pagina::recalcularParedes(int k) {
  if (k < 1) k = 1;
  for (int j = k; j < numPuntos(); ++j) {
    datosDePared(puntos[j - 1], puntos[j]);
    anguloActual = static_cast<float>(puntos[j].angulo);
  }
}

void Pagina::borrarParedSeleccionada() {
  if (puntos.empty()) return;
  for (int i = 1; i < numPuntos(); ++i) {
    if (!puntos[i].seleccionado) continue;
    puntos.erase(puntos.begin() + i);
    recalcularParedes(i);
    puntoActual.x = puntos.back().x;
    puntoActual.y = puntos.back().y;
    return;
  }
}

void Pagina::moverPared(int k) {
  if (k < 1 || k >= numPuntos()) return;
  const Punto m = puntos[k].normal.value_or(Punto());
  const double alfa = puntos[k].angulo;

  auto desplazamientoGirado = [&](int& dx, int& dz) {
    dx = trunca(desplazamiento.x);
    dz = trunca(desplazamiento.z);
    signosPorAngulo(alfa, dx, dz);
  };
  // Lengths recomputed during a move pass through the single-precision rubber-band length.
  auto recalcular = [&](const MPunto& a, MPunto& b) {
    b.angulo = angulo(a, b);
    longitudActual = static_cast<float>(distancia(a, b));
    b.longitud = longitudActual;
    b.normal = normalDe(a, b);
  };

  int dx, dz;
  desplazamientoGirado(dx, dz);
  MPunto& inicio = puntos[k - 1];
  inicio.x = trunca(origenMovido.x + dx * m.x);
  inicio.y = trunca(origenMovido.y + dz * m.z);
  if (k >= 2) {
    recalcular(puntos[k - 2], inicio);
  } else {
    // Point 0 holds the wall from itself to the last point, as if the room were closed.
    const MPunto& ultimo = puntos.back();
    inicio.angulo = angulo(inicio, ultimo);
    longitudActual = static_cast<float>(distancia(inicio, ultimo));
    inicio.longitud = longitudActual;
    inicio.normal = normalDe(inicio, ultimo);
  }

  desplazamientoGirado(dx, dz);
  MPunto& fin = puntos[k];
  fin.x = trunca(finMovido.x + dx * m.x);
  fin.y = trunca(finMovido.y + dz * m.z);
  if (k < numPuntos() - 1) recalcular(fin, puntos[k + 1]);

  puntoActual.x = puntos.back().x;
  puntoActual.y = puntos.back().y;
}

void Pagina::ajustarARejilla(MPunto& p, bool activo) const {
  if (!activo || pasoAjuste <= 0) return;
  const int s = pasoAjuste;
  const int h = s / 2;
  for (int* v : {&p.x, &p.y}) {
    const int r = *v % s; // takes the sign of v
    *v = r > h ? *v + (s - r) : *v - r;
  }
}

Pared Pagina::paredDe(int k) const {
  Pared p;
  const MPunto& a = puntos[k - 1];
  const MPunto& b = puntos[k];
  p.size = Punto(grosor, altura, b.longitud);
  p.position = Punto(a.x, 0, a.y);
  p.rotation = Punto(0, b.angulo + 270, 0);
  return p;
}
