// The doors camera: the front camera and what the row of doors needs of it.
#include "draw/camara_puertas.h"

#include "document/pagina.h"
#include "draw/puerta_draw.h"

CamaraFrontal camaraPuertas(const Pagina& doc, const Fuente2D* fuente, bool conCotas, int w, int h,
                            int anchoOGLP1, int altoOGLP1) {
  return calcularCamaraFrontal(VistaFrontal::Puertas, w, h, doc.altura, doc.armario.get(),
                               anchoOGLP1, altoOGLP1, marcasFilaPuertas(doc, fuente, conCotas));
}
