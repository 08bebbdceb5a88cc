// Drawing an accessory model: one triangle per face, in the pass's colour.
#include "draw/instancia_obj_draw.h"

#include <GL/gl.h>

#include "gl/mallas_gl.h"

void colorModel(const InstanciaOBJ& model, int mode, bool plain) {
  const Punto c = model.colorDibujo(mode, plain);
  glColor3f(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.z));
}

void drawModel(const InstanciaOBJ& model, int mode, bool plain) {
  colorModel(model, mode, plain);
  for (const Cara& cara : model.faces) {
    // A face naming a vertex the file never gave would read past the list.
    if (!model.caraDibujable(cara)) continue;
    glBegin(GL_POLYGON);
    for (int i = 0; i < 3; ++i) {
      const Punto& p = model.vertices[static_cast<size_t>(cara.indices[i])];
      glVertex3f(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
    }
    glEnd();
  }
}

void drawModel(MallasGL& mallas, const InstanciaOBJ& model, int mode, bool plain) {
  colorModel(model, mode, plain);
  glCallList(mallas.lista(model));
}
