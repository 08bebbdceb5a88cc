// OpenGL drawing of an accessory model.
#pragma once

#include "wardrobe/instancia_obj.h"

// Emits the mesh in the current matrix; `mode` is a render-pass code.
void drawModel(const InstanciaOBJ& model, int mode, bool plain);
