// OpenGL drawing of an accessory model.
#pragma once

#include "wardrobe/instancia_obj.h"

class MallasGL;

// Sets the colour the model is drawn in.
void colorModel(const InstanciaOBJ& model, int mode, bool plain);
// Emits the mesh in the current matrix; `mode` is a render-pass code.
void drawModel(const InstanciaOBJ& model, int mode, bool plain);
// The same drawing through the model's display list, compiled once per context.
void drawModel(MallasGL& mallas, const InstanciaOBJ& model, int mode, bool plain);
