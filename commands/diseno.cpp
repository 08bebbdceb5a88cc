// The design of a document apart from its view and selection state.
#include "commands/diseno.h"

#include "document/pagina.h"
#include "doors/huecop.h"
#include "doors/puerta.h"
#include "wardrobe/armario.h"
#include "wardrobe/hueco.h"

namespace {

// Clears the selected flag on the compartment, its box and board when present, and every instance
// in it, then recurses into both parts, so no selection is left anywhere below `h`.
void sinSeleccion(Hueco& h) {
  h.selected = false;
  if (h.box) h.box->selected = false;
  if (h.board) h.board->selected = false;
  for (Instancia& i : h.instances)
    i.selected = false;
  if (h.first) sinSeleccion(*h.first);
  if (h.second) sinSeleccion(*h.second);
}

// The door-panel version of the same walk: the panel, its box and rail when present, then the
// lower and upper parts.
void sinSeleccion(HuecoP& h) {
  h.selected = false;
  for (BaldaPuerta* b : {h.box.get(), h.rail.get()})
    if (b) b->selected = false;
  if (h.lower) sinSeleccion(*h.lower);
  if (h.upper) sinSeleccion(*h.upper);
}

// The document with everything that is not design set as a new one has it.
Pagina soloDiseno(const Pagina& doc) {
  // Works on a copy: fields that are not design are set to zero, -1 or the value a
  // default-constructed Pagina has, so two documents differing only in view or selection compare
  // equal.
  Pagina d = doc;
  const Pagina nuevo;
  d.archivo.clear();
  // A snapshot taken mid-drag or with one cajeado corner placed would otherwise differ from the
  // same design at rest.
  terminarGestos(d);
  d.puntoActual = d.puntoCursor = d.origenMovido = d.finMovido = MPunto();
  d.inicioArrastre = d.desplazamiento = d.normalActual = Punto();
  d.puntosAux = nuevo.puntosAux;
  d.valoresAux = nuevo.valoresAux;
  d.cursorEsActual = false;
  d.longitudActual = 0;
  d.anguloActual = 0;
  d.fovy = nuevo.fovy;
  d.zNear = nuevo.zNear;
  d.zFar = nuevo.zFar;
  d.altoPlano = d.anchoPlano = 0;
  d.escala = nuevo.escala;
  d.escalaFrontalX = nuevo.escalaFrontalX;
  d.escalaFrontalY = nuevo.escalaFrontalY;
  d.izquierdaFrontal = 0;
  d.guia = nullptr;
  d.verGuia = false;
  d.pasoRejilla = nuevo.pasoRejilla;
  d.pasoAjuste = nuevo.pasoAjuste;
  d.origenPlanoX = d.origenPlanoY = 0;
  d.origenEjes = Punto();
  d.dibujando = false;
  // The per-command counters are reset too, so raising them alone does not count as a change.
  d.numDivision = d.numBalda = d.numBaldaPuerta = 1;
  d.seleccionEsHueco = true;
  d.puertaSeleccionada = d.resaltadoPlano = d.resaltadoFrontal = d.resaltadoPuertas =
      d.cajeadoSeleccionado = d.contadorFrontal = d.contadorPuertas = d.seleccionFrontal =
          d.seleccionPuertas = -1;
  d.distanciaCamara = 0;
  // The order-form tallies are left out because they are counted afresh.
  d.recuentos.fill(0);
  d.recuentoA = d.recuentoB = 0;
  d.precision = false;

  // Every selected flag in the design tree is cleared: the wall points, cajeados, carcass boards,
  // compartments, door frame pieces and panels.
  for (MPunto& p : d.puntos)
    p.seleccionado = false;
  for (Pilar& c : d.cajeados)
    c.seleccionado = false;
  if (d.armario) {
    for (Cubo* c :
         {&d.armario->plinth, &d.armario->topPanel, &d.armario->leftSide, &d.armario->rightSide})
      c->selected = false;
    if (d.armario->rootCompartment) sinSeleccion(*d.armario->rootCompartment);
  }
  for (Puerta& p : d.puertas) {
    for (BaldaPuerta* b :
         {p.bottomRail.get(), p.topRail.get(), p.leftStile.get(), p.rightStile.get()})
      if (b) b->selected = false;
    if (p.rootPanel) sinSeleccion(*p.rootPanel);
  }
  return d;
}

} // namespace

// Builds two stripped copies on each call, so its cost grows with the size of both documents.
bool mismoDiseno(const Pagina& a, const Pagina& b) { return soloDiseno(a) == soloDiseno(b); }

void terminarGestos(Pagina& doc) {
  doc.esquina1.reset();
  doc.esquina2.reset();
  doc.moviendoPlano = false;
  doc.moviendoFrontal = false;
  doc.movidoPlano = -1;
  doc.movidoFrontal = -1;
}

// `estado` is taken by value: the current view fields and file name are copied into it, then it
// replaces `doc`, so only design and selection come from the snapshot.
void restaurar(Pagina& doc, Pagina estado) {
  estado.fovy = doc.fovy;
  estado.zNear = doc.zNear;
  estado.zFar = doc.zFar;
  estado.altoPlano = doc.altoPlano;
  estado.anchoPlano = doc.anchoPlano;
  estado.escala = doc.escala;
  estado.escalaFrontalX = doc.escalaFrontalX;
  estado.escalaFrontalY = doc.escalaFrontalY;
  estado.izquierdaFrontal = doc.izquierdaFrontal;
  estado.guia = doc.guia;
  estado.verGuia = doc.verGuia;
  estado.pasoRejilla = doc.pasoRejilla;
  estado.pasoAjuste = doc.pasoAjuste;
  estado.origenPlanoX = doc.origenPlanoX;
  estado.origenPlanoY = doc.origenPlanoY;
  estado.origenEjes = doc.origenEjes;
  estado.distanciaCamara = doc.distanciaCamara;
  estado.precision = doc.precision;
  estado.archivo = doc.archivo;
  // Clearing gestures here keeps an undo from resuming a drag or a corner pick that was open when
  // the snapshot was taken.
  terminarGestos(estado);
  doc = std::move(estado);
}
