// Drawing an accessory model: one triangle per face, in the pass's colour.
#include "wardrobe/instancia_obj.h"

#include <GL/gl.h>

void InstanciaOBJ::draw(int mode, bool plain) const {
  const Punto c = colorDibujo(mode, plain);
  glColor3f(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.z));
  for (const Cara& cara : faces) {
    // A face naming a vertex the file never gave would read past the list.
    if (!caraDibujable(cara)) continue;
    glBegin(GL_POLYGON);
    for (int i = 0; i < 3; ++i) {
      const Punto& p = vertices[static_cast<size_t>(cara.indices[i])];
      glVertex3f(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
    }
    glEnd();
  }
}
