// The grid and the guide of the top view placed on the part of the plan the view shows.
#include "draw/plano_vista.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>

#include "document/pagina.h"
#include "draw/plano_draw.h"
#include "gl/recursos_gl.h"
#include "room/guia.h"

void dibujarRejillaPlano(RecursosGL& gl, const Pagina& doc) {
  const int paso = std::max(1, doc.pasoRejilla);
  // One step more than the view, since the list starts at the grid line before the corner.
  const float necesaria = static_cast<float>(std::max(doc.anchoPlano, doc.altoPlano) + paso);
  if (gl.listaRejilla == 0 || gl.extensionRejilla < necesaria)
    construirRejilla(gl, paso, necesaria, necesaria, 1);
  glPushMatrix();
  glTranslated(std::floor(doc.origenPlanoX / paso) * paso, 0,
               std::floor(doc.origenPlanoY / paso) * paso);
  glCallList(gl.listaRejilla);
  glPopMatrix();
}

void colocarGuiaEnPlano(Guia& guia, const Pagina& doc, double x, double z) {
  guia.colocar(doc.anchoPlano, doc.altoPlano, x, z);
  guia.horizontal.inicio.x += doc.origenPlanoX;
  guia.horizontal.fin.x += doc.origenPlanoX;
  guia.vertical.inicio.z += doc.origenPlanoY;
  guia.vertical.fin.z += doc.origenPlanoY;
}
