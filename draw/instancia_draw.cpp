// OpenGL drawing of an accessory: its library model scaled into the accessory's box.
#include "draw/instancia_draw.h"

#include <GL/gl.h>

#include "base/pases.h"
#include "draw/contexto_dibujo.h"
#include "draw/instancia_obj_draw.h"
#include "gl/recorte.h"
#include "gl/recursos_gl.h"
#include "wardrobe/biblioteca.h"

namespace {

// The model's unit cube filled to the accessory's box, standing `gap` above its slot.
void colocar(const Instancia& a) {
  glTranslated(0, a.gap, 0);
  glTranslated(a.position.x, a.position.y, a.position.z);
  glScaled(a.size.x, a.size.y, a.size.z);
  glTranslatef(0.5f, 0.5f, 0.5f);
}

} // namespace

void drawPicked(ContextoDibujo& c, Instancia& a, int mode) {
  const Instancia::Pick pick = a.takePick(c.doc, mode);
  if (mode == SelectPass) glLoadName(static_cast<GLuint>(pick.k));
  const InstanciaOBJ* modelo = modeloAccesorio(c.biblioteca, a.modelIndex);
  const AspectoParte aspecto{{}, {}, pick.k, pick.drawMode, a.modelIndex, a.movable, false};
  if (modelo && mode != SelectPass && c.recorte && c.recorte->previstoFuera(aspecto)) {
    colorModel(*modelo, pick.drawMode, a.movable); // the colour it would have left
    return;
  }
  glPushMatrix();
  colocar(a);
  glRotated(a.rotation.x, 1, 0, 0);
  glRotated(a.rotation.y, 0, 1, 0);
  glRotated(a.rotation.z, 0, 0, 1);
  if (modelo) {
    if (mode == SelectPass) {
      // A mesh wholly outside the pick region could give no hit: the pick leaves it out.
      if (!c.gl.mallas.fueraDeVista(*modelo))
        drawModel(c.gl.mallas, *modelo, pick.drawMode, a.movable);
    } else if (c.recorte) {
      Punto minimo, maximo;
      const bool conCaras = c.gl.mallas.caja(*modelo, minimo, maximo);
      if (c.recorte->dibujar(minimo, maximo, aspecto) && conCaras)
        drawModel(c.gl.mallas, *modelo, pick.drawMode, a.movable);
      else
        colorModel(*modelo, pick.drawMode, a.movable); // the colour it would have left
    } else {
      drawModel(c.gl.mallas, *modelo, pick.drawMode, a.movable);
    }
  }
  glPopMatrix();
}

void drawSolid(const ContextoDibujo& c, const Instancia& a, int mode) {
  glPushMatrix();
  colocar(a);
  glRotated(a.rotation.y, 0, 1, 0);
  if (const InstanciaOBJ* modelo = modeloAccesorio(c.biblioteca, a.modelIndex))
    drawModel(c.gl.mallas, *modelo, mode, true);
  glPopMatrix();
}
