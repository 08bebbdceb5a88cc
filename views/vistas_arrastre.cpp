// Drag offsets of the top, front and doors views.
#include "views/vistas_arrastre.h"

namespace {

// On the first call after a press (moviendoPlano set), records the mouse as the drag start, with
// mouseY kept in z. It then zeroes the offset and clears the flag. Later calls keep start minus
// mouse in x and z and leave y alone. Example: start (100, 0, 50) and mouse (90, 70) give x 10, z
// -20.
void actualizarDesplazamiento(Pagina& doc, const EstadoVentana& estado) {
  if (doc.moviendoPlano) {
    doc.moviendoPlano = false;
    doc.inicioArrastre = Punto(estado.mouseX, 0, estado.mouseY);
    doc.desplazamiento = Punto(0, 0, 0);
  } else {
    doc.desplazamiento.x = doc.inicioArrastre.x - estado.mouseX;
    doc.desplazamiento.z = doc.inicioArrastre.z - estado.mouseY;
  }
}

} // namespace

ArrastrePlano arrastrePlano(Pagina& doc, const EstadoVentana& estado, ViewHost& host) {
  const int n = doc.numPuntos();
  const int m = doc.movidoPlano;
  // A movidoPlano of -1 means nothing was picked, so neither move branch runs.
  const bool mover = host.tagOn(Accion::HerramientasMover) && m != -1;
  // Wall numbers start at 1; a number past the lists (a stale pick) moves nothing.
  if (mover && m >= 1 && m < n) {
    // The wall's two end points are copied only on the press repaint, before
    // actualizarDesplazamiento clears moviendoPlano; later repaints keep that origin.
    if (doc.moviendoPlano) {
      doc.origenMovido = MPunto(doc.puntos[m - 1].x, doc.puntos[m - 1].y);
      doc.finMovido = MPunto(doc.puntos[m].x, doc.puntos[m].y);
    }
    actualizarDesplazamiento(doc, estado);
    doc.puntos[m].seleccionado = true;
    doc.moverPared(m);
    return ArrastrePlano::Pared;
  }
  // Numbers past the points name cajeados: with 5 points, m = 7 is cajeado 2.
  if (mover && m >= n && m - n < doc.numCajeados()) {
    host.mostrarPanelCajeados(true);
    const int k = m - n;
    if (doc.moviendoPlano) {
      const Punto& p = doc.cajeados[k].posicion;
      doc.origenMovido = MPunto(trunca(p.x), trunca(p.z));
    }
    actualizarDesplazamiento(doc, estado);
    doc.cajeadoSeleccionado = k;
    doc.cajeados[k].seleccionado = true;
    doc.moverCajeado(k);
    host.cajeadoSelec(k);
    return ArrastrePlano::Cajeado;
  }
  if (!host.tagOn(Accion::HerramientasSeleccionar)) host.mostrarPanelCajeados(false);
  return ArrastrePlano::Nada;
}

void arrastreFrontal(Pagina& doc, EstadoVentana& estado, const Host& host) {
  // Without the move tool or a picked box, the offset is left as it was.
  if (!host.tagOn(Accion::HerramientasMover) || doc.movidoFrontal == -1) return;
  if (doc.moviendoFrontal) {
    // The dragged object clears moviendoFrontal when it records its own start.
    doc.inicioArrastre.x = estado.mouseX;
    doc.inicioArrastre.z = estado.mouseY;
    doc.desplazamiento.x = 0;
    doc.desplazamiento.z = 0;
    return;
  }
  // x is mouse minus start, while z is start minus mouse, so the vertical sign is the reverse.
  // Both are scaled by the factors aplicarCamaraFrontal stores.
  doc.desplazamiento.x = (estado.mouseX - doc.inicioArrastre.x) * doc.escalaFrontalX;
  if (!doc.precision) {
    doc.desplazamiento.z = (doc.inicioArrastre.z - estado.mouseY) * doc.escalaFrontalY;
  } else if (estado.fineLastY == 0) {
    estado.fineLastY = estado.mouseY;
  } else {
    if (estado.mouseY > estado.fineLastY)
      doc.desplazamiento.z -= 0.01;
    else
      doc.desplazamiento.z += 0.01;
    estado.fineLastY = estado.mouseY;
  }
}
