// Camera of the front and doors views: fits the default height, or the wardrobe's width
// when it is wider, and centres the wardrobe.
#include "render/vistas_camaras.h"

#include "room/geometria.h"
#include "wardrobe/armario.h"

CamaraFrontal calcularCamaraFrontal(VistaFrontal vista, int w, int h, int altura,
                                    const Armario* armario, int anchoOGLP1, int altoOGLP1) {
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
  return c;
}
