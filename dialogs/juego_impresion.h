// The printed set of a design: the order sheet and the views it has (plan, doors, interior,
// 3-D with and without doors) on A4 landscape, each sheet with its title block (client,
// project file, date, page n of m), for the printer, the print preview and PDF files.
#pragma once

#include <QImage>
#include <QPageLayout>
#include <string>
#include <vector>

#include "checks/comprobaciones.h"
#include "order/hoja_pedido.h"
#include "views/paginas_impresion.h"

class Pagina;
class QPagedPaintDevice;

// One sheet of the set: the order sheet, or a view's picture.
struct HojaImpresa {
  std::string titulo;
  int pagina = -1; // the view's page (PaginaPlano...), -1 for the order sheet
  QImage imagen;
};

// The pages of `doc` worth printing, in print order: the plan when there are walls or
// cajeados, the doors when there are some, the interior when there is a wardrobe and the
// order is not for the front only, the 3-D views when there is a wardrobe (with doors only
// when it has them).
std::vector<int> paginasConDibujo(const Pagina& doc);

// Every sheet is A4 landscape with margins of 10 mm.
QPageLayout disenoHojaImpresa();

class JuegoImpresion {
public:
  // Draws the views of a copy of `doc` at once, off screen (an OpenGL context is needed, so
  // a display), and counts its tallies afresh for the order sheet.
  JuegoImpresion(const Pagina& doc, const BibliotecaAccesorios& biblioteca,
                 const AjustesImpresion& ajustes);

  // False when the views could not be drawn; error() says why.
  bool valido() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  const std::vector<HojaImpresa>& hojas() const { return hojas_; }
  const std::vector<SeccionHoja>& pedido() const { return pedido_; }
  // The problems of the design, printed under the order sheet's sections.
  const std::vector<FilaComprobacion>& problemas() const { return problemas_; }
  const std::string& cliente() const { return cliente_; }

  // Paints every sheet, one page each, on a printer or PDF writer laid out with
  // disenoHojaImpresa().
  void pintar(QPagedPaintDevice& dispositivo) const;

private:
  std::vector<HojaImpresa> hojas_;
  std::vector<SeccionHoja> pedido_;
  std::vector<FilaComprobacion> problemas_;
  QImage miniaturaPuertas_; // the doors without their dimensions, on the order sheet
  std::string cliente_, proyecto_, fecha_;
  std::string error_;
};

// Writes the set to `ruta` as a PDF, whole or not at all: an existing file is replaced only
// once the new one is complete. Returns the error to tell the user, empty on success.
std::string escribirPdf(const JuegoImpresion& juego, const std::string& ruta);
