// The camera of the top view: which part of the plan a view of w x h pixels shows, computed
// without OpenGL so that the plan pick repeats it exactly.
#pragma once

class Pagina;

struct CamaraPlano {
  // Orthographic extent in plan units: x from izquierda to derecha, plan y from arriba (the
  // top edge) down to abajo.
  double izquierda = 0, derecha = 0, arriba = 0, abajo = 0;
  int ancho = 0, alto = 0; // the view in pixels
};

// The view of w x h pixels from the document's corner point at its scale.
CamaraPlano calcularCamaraPlano(const Pagina& doc, int w, int h);
// The pixel (from the top-left corner) where plan point (x, y) shows.
void pixelDePlano(const CamaraPlano& c, double x, double y, double& px, double& py);

// Multiplies the current matrix by the camera: its orthographic projection (near 1, far
// 1000) and the look up at the floor from below (screen x is plan x, screen y plan y). The
// top view and its pick both place their camera with this.
void proyectarCamaraPlano(const CamaraPlano& c);
