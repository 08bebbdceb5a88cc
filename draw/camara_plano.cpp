// The top view's camera from the document's scale and corner point.
#include "draw/camara_plano.h"

#include "document/pagina.h"

CamaraPlano calcularCamaraPlano(const Pagina& doc, int w, int h) {
  CamaraPlano c;
  c.ancho = w;
  c.alto = h;
  c.izquierda = doc.origenPlanoX;
  // The extent is the pixels times escala. With w 800 and escala 0.5 the view spans 400 plan units
  // from origenPlanoX; plan y grows downward.
  c.derecha = doc.origenPlanoX + w * doc.escala;
  c.arriba = doc.origenPlanoY;
  c.abajo = doc.origenPlanoY + h * doc.escala;
  return c;
}

void pixelDePlano(const CamaraPlano& c, double x, double y, double& px, double& py) {
  // An empty or inverted extent maps every point to pixel 0 rather than dividing by zero.
  px = c.derecha > c.izquierda ? (x - c.izquierda) * c.ancho / (c.derecha - c.izquierda) : 0;
  py = c.abajo > c.arriba ? (y - c.arriba) * c.alto / (c.abajo - c.arriba) : 0;
}
