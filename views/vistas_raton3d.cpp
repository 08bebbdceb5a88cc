// Mouse control of the 3-D camera.
#include "views/vistas_raton3d.h"

double girarConRaton(double angulo, double anterior, double nuevo) {
  if (nuevo > anterior) {
    // The wrap replaces the step: the angle drops by a full turn instead of growing.
    if (angulo >= 360) return angulo - 360;
    return angulo + (nuevo - anterior);
  }
  if (nuevo < anterior) {
    if (angulo <= 0) return angulo + 360;
    return angulo - (anterior - nuevo);
  }
  return angulo;
}

void raton3DPulsar(EstadoVentana& estado, const EventoRaton& ev) {
  estado.mouseButton = static_cast<int>(ev.boton);
  estado.mouseReleased = false;
  estado.mouseX = ev.x;
  estado.mouseY = ev.y;
}

void raton3DSoltar(EstadoVentana& estado, const EventoRaton& ev) {
  estado.mouseButton = static_cast<int>(ev.boton);
  estado.mouseReleased = true;
}

void raton3DMover(EstadoVentana& estado, float& distanciaCamara, const EventoRaton& ev) {
  if (estado.mouseReleased) return;
  const double px = estado.mouseX, py = estado.mouseY;
  switch (static_cast<BotonRaton>(estado.mouseButton)) {
  case BotonRaton::Izquierdo:
    estado.yaw3D = girarConRaton(estado.yaw3D, px, ev.x);
    estado.pitch3D = girarConRaton(estado.pitch3D, py, ev.y);
    break;
  case BotonRaton::Derecho:
    // Right or down brings the scene closer.
    distanciaCamara += static_cast<float>(10 * (ev.x - px));
    distanciaCamara += static_cast<float>(10 * (ev.y - py));
    break;
  default:
    return;
  }
  estado.mouseX = ev.x;
  estado.mouseY = ev.y;
}
