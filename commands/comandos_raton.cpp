// The commands of the mouse: the selection presses of the front and doors views, a wall
// point, a cajeado, the end of a move in the top view and of a drag in the other two.
#include "base/host.h"
#include "commands/comandos.h"
#include "document/pagina.h"

namespace {

void alternar(const Host& host, int resaltado, int& seleccion) {
  if (host.tagOn(Accion::HerramientasSeleccionar) && resaltado != -1)
    seleccion = seleccion == resaltado ? -1 : resaltado;
  else
    seleccion = -1;
}

} // namespace

void pulsarEnFrontal(Pagina& doc, const Host& host) {
  alternar(host, doc.resaltadoFrontal, doc.seleccionFrontal);
}

void pulsarEnPuertas(Pagina& doc, const Host& host) {
  alternar(host, doc.resaltadoPuertas, doc.seleccionPuertas);
}

void anadirPuntoPared(Pagina& doc, MPunto p) {
  if (doc.cursorEsActual) return;
  doc.anadirPunto(p);
  doc.puntoActual = p;
}

bool crearCajeado(Pagina& doc) {
  if (!doc.esquina1 || !doc.esquina2) return false;
  doc.cajeados.push_back(Pilar::desdeEsquinas(*doc.esquina1, *doc.esquina2, doc.altura));
  doc.esquina1.reset();
  doc.esquina2.reset();
  if (doc.puntos.empty()) {
    doc.puntoCursor = doc.puntoActual;
    doc.cursorEsActual = true;
  }
  return true;
}

void terminarMovimientoPlano(Pagina& doc, int x, int y) {
  const int m = doc.movidoPlano;
  if (m == -1) return;
  doc.moviendoPlano = false;
  doc.finMovido = MPunto(x, y);
  const int n = doc.numPuntos();
  if (m >= 1 && m < n)
    doc.puntos[m].seleccionado = false;
  else if (m >= n && m - n < doc.numCajeados())
    doc.cajeados[m - n].seleccionado = false;
  doc.movidoPlano = -1;
}

void terminarArrastreFrontal(Pagina& doc) {
  doc.moviendoFrontal = false;
  doc.movidoFrontal = -1;
}
