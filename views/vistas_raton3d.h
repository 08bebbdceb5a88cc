// Turning and moving the 3-D scene with the mouse (main view and small view alike).
#pragma once

#include "draw/estado_ventana.h"
#include "views/raton.h"

// One step of a turn: the angle follows the mouse from anterior to nuevo, wrapping by
// 360 once it has reached 360 going up or 0 going down.
double girarConRaton(double angulo, double anterior, double nuevo);

void raton3DPulsar(EstadoVentana& estado, const EventoRaton& ev);
void raton3DSoltar(EstadoVentana& estado, const EventoRaton& ev);
// Left drag turns (yaw with x, pitch with y), right drag brings the scene closer or further
// (distanciaCamara), middle does nothing. The caller repaints.
void raton3DMover(EstadoVentana& estado, float& distanciaCamara, const EventoRaton& ev);
