// The doors camera: the front camera and what the row of doors needs of it.
#include "render/camara_puertas.h"

#include "doors/puerta_draw.h"
#include "room/pagina.h"

CamaraFrontal camaraPuertas(const Pagina& doc, const Fuente2D* fuente, bool conCotas, int w, int h,
                            int anchoOGLP1, int altoOGLP1) {
  return calcularCamaraFrontal(VistaFrontal::Puertas, w, h, doc.altura, doc.armario.get(),
                               anchoOGLP1, altoOGLP1, marcasFilaPuertas(doc, fuente, conCotas));
}
