// What the last paint of the main view left: the document with the flags it set, the tags
// and the window state it drew with. A mouse move that changes none of it needs no repaint.
#pragma once

#include <array>

#include "base/host.h"
#include "document/pagina.h"
#include "draw/estado_ventana.h"

struct FotoPintado {
  Pagina doc;
  std::array<int, static_cast<int>(Accion::Count)> tags{};
  // The window state the views draw with, apart from the mouse position (the front and
  // doors views draw it only while dragging, the top view always repaints).
  double yaw3D = 0, pitch3D = 0, fineLastY = 0;
  Camara3D camara3D;
  int printPage = 0, mouseButton = 0;
  bool mouseReleased = true;
  int ancho = 0, alto = 0;

  static FotoPintado tomar(const Pagina& doc, const Host& host, const EstadoVentana& estado,
                           int ancho, int alto);
  // Whether a paint now would start from what the last one left.
  bool igual(const Pagina& doc, const Host& host, const EstadoVentana& estado, int ancho,
             int alto) const;
  // The same, leaving out the wardrobe and the front view's selection bookkeeping: what the
  // front view draws besides the wardrobe's parts is what the last paint drew. Both
  // documents are taken apart and put back together while comparing.
  bool mismaEscena(Pagina& doc, const Host& host, const EstadoVentana& estado, int ancho, int alto);
};
