// The cameras of the views, computed without OpenGL where they depend on the design, so that
// picking can repeat them exactly.
#pragma once

#include <vector>

class Armario;

struct CamaraFrontal {
  double aspect = 1;
  double hV = 0, wV = 0; // visible height and width
  double sx = 0, sy = 0; // the eye looks from (-sx, -sy, 1000) to (-sx, -sy, 0)
  // Orthographic projection, near 1, far 1000.
  double left = 0, right = 0, bottom = 0, top = 0;
  // Set only with a wardrobe: the values the mouse code converts pixels with.
  bool conArmario = false;
  int izquierdaFrontal = 0;
  double escalaFrontalX = 1, escalaFrontalY = 1;
};

enum class VistaFrontal { Interior, Puertas };

// Something a view must show whole: the world point (x, y) and the pixels it takes around
// it, as a label does from its raster position.
struct MarcaVista {
  double x = 0, y = 0;
  double izquierda = 0, derecha = 0, abajo = 0, arriba = 0;
};

// Camera for a panel of w x h pixels showing the default height altura, framing the
// wardrobe when there is one; anchoOGLP1 x altoOGLP1 is the size of the main view, whose
// pixels the drag scales are for. When a mark would fall outside that camera, even partly,
// the view frames the marks instead: one scale across and up, the marks centred, clear of the
// light border the overlay lays over the view's edges.
CamaraFrontal calcularCamaraFrontal(VistaFrontal vista, int w, int h, int altura,
                                    const Armario* armario, int anchoOGLP1, int altoOGLP1,
                                    const std::vector<MarcaVista>& marcas = {});

// Multiplies the current matrix by the camera: its orthographic projection (near 1, far
// 1000) and the eye looking down -z at (-sx, -sy). The front and doors views and their picks
// all place their camera with this, so a pick sees exactly what the view drew.
void proyectarCamaraFrontal(const CamaraFrontal& c);

// Multiplies the current matrix by the top view's camera: plan x from `izquierda` to
// `derecha` across, plan y (world z) from `arriba` at the top to `abajo` at the bottom, world y
// 0 to 999 between the planes. The top view and the plan pick both place their camera with
// this.
void proyectarCamaraPlano(double izquierda, double derecha, double abajo, double arriba = 0);
