// OpenGL drawing of an accessory: its library model scaled into the accessory's box.
#include <GL/gl.h>

#include "render/pases.h"
#include "wardrobe/biblioteca.h"
#include "wardrobe/instancia.h"

namespace {

// The model's unit cube filled to the accessory's box, standing `gap` above its slot.
void colocar(const Instancia& a) {
  glTranslated(0, a.gap, 0);
  glTranslated(a.position.x, a.position.y, a.position.z);
  glScaled(a.size.x, a.size.y, a.size.z);
  glTranslatef(0.5f, 0.5f, 0.5f);
}

} // namespace

void Instancia::drawPicked(int mode) {
  const Pick pick = takePick(mode);
  if (mode == SelectPass) glLoadName(static_cast<GLuint>(pick.k));
  glPushMatrix();
  colocar(*this);
  glRotated(rotation.x, 1, 0, 0);
  glRotated(rotation.y, 0, 1, 0);
  glRotated(rotation.z, 0, 0, 1);
  if (const InstanciaOBJ* modelo = modeloAccesorio(modelIndex))
    modelo->draw(pick.drawMode, movable);
  glPopMatrix();
}

void Instancia::drawSolid(int mode) const {
  glPushMatrix();
  colocar(*this);
  glRotated(rotation.y, 0, 1, 0);
  if (const InstanciaOBJ* modelo = modeloAccesorio(modelIndex)) modelo->draw(mode, true);
  glPopMatrix();
}
