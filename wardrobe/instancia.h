// An accessory placed in a compartment (Instancia): its box, slot, side and library model.
#pragma once

#include "base/geometria.h"

class Pagina;

class Instancia {
public:
  Punto size;     // (compartment width x widthFraction, model height, compartment depth)
  Punto position; // lower-left-back corner of the slot; the box stands `gap` higher
  Punto rotation; // degrees about x, y, z about the box centre; (0, 180, 0) when flipped right
  double gap = 0; // free height below the accessory inside its slot
  double widthFraction = 1; // share of the compartment width, from the model
  int rightAligned = 0;     // 0 against the left side, 1 against the right side
  bool movable = true;      // can be dragged up and down
  int modelIndex = -1;      // index in the accessory library, -1 unset
  bool selected = false;    // recomputed by the front view

  bool operator==(const Instancia&) const = default;

  // While the accessory is dragged: its gap follows the vertical drag offset, from no gap at
  // all up to the whole free space of its compartment. The first call of a drag records the
  // start in the document's valoresAux from the compartment's free-space bottom, free height
  // and used height.
  void dragGap(Pagina& doc, double nodeY, double nodeFree, double nodeUsed);

  // The front view's bookkeeping of an accessory (its drawing is in instancia_draw.h):
  // advances contadorFrontal, sets `selected` from the clicked, hovered and dragged numbers,
  // and gives the pick number and the pass the model is drawn with (SelectPass, which draws
  // red, while selected).
  struct Pick {
    int k = -1;
    int drawMode = 0;
  };
  Pick takePick(Pagina& doc, int mode);
};
