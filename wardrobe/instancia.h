// An accessory placed in a compartment (Instancia): its box, slot, side and library model.
#pragma once

#include "room/geometria.h"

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

  // While the accessory is dragged: its gap follows the vertical drag offset, from no gap at
  // all up to the whole free space of its compartment. The first call of a drag records the
  // start in the document's valoresAux from the compartment's free-space bottom, free height
  // and used height.
  void dragGap(double nodeY, double nodeFree, double nodeUsed);

  // Front-view drawing: takes the next front pick number, recomputes `selected`, and draws
  // the library model in red while selected.
  void drawPicked(int mode);
  // 3-D drawing: no pick number, no selection change.
  void drawSolid(int mode) const;

  // The bookkeeping of drawPicked without drawing: advances contadorFrontal, sets `selected`
  // from the clicked, hovered and dragged numbers, and gives the pick number and the pass
  // the model is drawn with (SelectPass, which draws red, while selected).
  struct Pick {
    int k = -1;
    int drawMode = 0;
  };
  Pick takePick(int mode);
};
