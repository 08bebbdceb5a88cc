// Picking in the doors view: which door box lies under the mouse.
#pragma once

struct ContextoDibujo;

// Redraws the doors in OpenGL select mode around window pixel (x, y) (top-left origin) with
// the doors-view camera and sets resaltadoPuertas (and movidoFrontal while the move tool is
// on); on empty space clears resaltadoPuertas, movidoFrontal and puertaSeleccionada.
// The caller repaints the main view. Returns the number of hits.
int pickPuertas(ContextoDibujo& c, int x, int y);
