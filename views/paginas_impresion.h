// The print pages: the views drawn off screen from a copy of the design, in an OpenGL
// context and framebuffer of their own, and read back as images for the printer, the
// preview and the PDF. The window's document, tags and views are never touched.
#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <memory>
#include <optional>
#include <string>

#include "wardrobe/biblioteca.h"

class Pagina;

// What the pages take from the window besides the design.
struct AjustesImpresion {
  int escala = 20;          // position of the "Medidas" scroll bar: how far the tape stands out
  QFont fuente;             // the window's font; the print font is made from it
  std::string carpetaDatos; // textures and colours are read from here
};

// The pages, by number: 1 plan, 2 doors, 3 interior, 4 3-D with doors, 5 3-D without doors,
// 0 the doors without their dimensions (a small picture).
enum PaginaImpresion {
  PaginaPuertasSinCotas = 0,
  PaginaPlano,
  PaginaPuertas,
  PaginaInterior,
  Pagina3DConPuertas,
  Pagina3DSinPuertas
};

// The print font is this many points high on paper.
inline constexpr int kPuntosFuenteImpresion = 9;

class PaginasImpresion {
public:
  // Works on its own copies of `doc`, with its selection cleared, and of the accessory
  // library.
  PaginasImpresion(const Pagina& doc, const BibliotecaAccesorios& biblioteca,
                   AjustesImpresion ajustes);
  ~PaginasImpresion();
  PaginasImpresion(const PaginasImpresion&) = delete;
  PaginasImpresion& operator=(const PaginasImpresion&) = delete;

  // False when no OpenGL context could be made, with a display or without; error() says why.
  bool valida() const;
  const std::string& error() const;

  // The size of page n's panel in its pixels (the plan's in centimetres of the room), the
  // plan's in the aspect ratio of `area`.
  QSize tamanoPanel(int n, QSize area) const;

  // Page n drawn as large as fits in `maximo` pixels keeping its panel's aspect ratio, its
  // labels in the print font at `dpi` pixels per inch. `parte` (fractions of the panel, top
  // left origin) draws only that part of the panel, at the same size: the same picture,
  // cropped before it is drawn. A null image when the page draws nothing (the interior of an
  // order for the front only) or cannot be drawn.
  QImage pagina(int n, QSize maximo, double dpi, std::optional<QRectF> parte = {});

  // The copy of the design the pages draw.
  const Pagina& documento() const;

private:
  class Impl;
  std::unique_ptr<Impl> d_;
};

// The part of a page's picture that shows something, in fractions of the picture, with
// `margen` (a fraction of its size) around it; empty when the picture is blank. The faint
// frame drawn over every view does not count.
QRectF zonaConDibujo(const QImage& imagen, double margen = 0.04);
