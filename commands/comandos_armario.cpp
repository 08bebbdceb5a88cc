// The wardrobe commands: the carcass, divisions, shelves, deleting, types and accessories.
#include "base/host.h"
#include "commands/comandos.h"
#include "commands/contenido_armario.h"
#include "document/pagina.h"
#include "doors/puerta.h"
#include "wardrobe/armario.h"
#include "wardrobe/hueco.h"

namespace {

bool hayParedSeleccionada(const Pagina& doc) {
  for (int i = 1; i < doc.numPuntos(); ++i)
    if (doc.puntos[i].seleccionado) return true;
  return false;
}

// The boards "Borrar" takes from the tree (the selected ones, as removeSelected finds them)
// and what stands in their parts, which goes with them.
void contarBorrado(const Hueco& h, const Cubo*& primera, ContenidoArmario& c) {
  if (h.isLeaf()) return;
  if (h.board->selected) {
    if (!primera) primera = h.board.get();
    contarContenido(*h.first, c);
    contarContenido(*h.second, c);
    return;
  }
  contarBorrado(*h.first, primera, c);
  contarBorrado(*h.second, primera, c);
}

} // namespace

void crearArmario(Pagina& doc, Host& host) {
  // Without a wall to build against, the doors and the order form of the design stay.
  if (!hayParedSeleccionada(doc)) {
    host.message("Es necesario crear una pared  y seleccionarla, antes de crear un armario nuevo");
    return;
  }
  // The one wardrobe of the design is replaced: one with work in it only when the user says so.
  if (doc.armario) {
    ContenidoArmario con;
    contarContenido(*doc.armario->rootCompartment, con);
    con.puertas = static_cast<int>(doc.puertas.size());
    if (!con.vacio() && !host.ask("El armario actual tiene " + enumerarContenido(con) +
                                      ". ¿Sustituirlo por un armario nuevo, vacío y sin puertas?",
                                  "Sustituir"))
      return;
  }
  doc.reiniciarPedido();
  while (doc.numPuertas >= 1 && !doc.puertas.empty())
    quitarPuerta(doc);
  doc.numPuertas = 0;
  // The wardrobe goes against every selected wall in turn, so the last one keeps it.
  armarioDeParedesSeleccionadas(doc);
  doc.resaltadoPlano = -1;
}

void crearDivision(Pagina& doc, Host& host) {
  if (!doc.armario) return;
  // Each command raises its counter first: a fresh compartment splits in two.
  doc.numDivision += 1;
  int n = doc.numDivision;
  if (!doc.armario->rootCompartment->divide(doc, n))
    host.message(
        "Para crear una division en este hueco primero es necesario borrar sus instancias");
  doc.seleccionFrontal = -1;
}

void crearBalda(Pagina& doc, const Host& host) {
  if (doc.armario && host.tagOn(Accion::VerFrontal)) {
    doc.numBalda += 1;
    int n = doc.numBalda;
    doc.armario->rootCompartment->addShelves(doc, n);
    doc.seleccionFrontal = -1;
  }
  if (!doc.puertas.empty() && host.tagOn(Accion::VerPuertas)) {
    doc.numBaldaPuerta += 1;
    if (Puerta* p = selectedDoor(doc))
      if (p->rootPanel->splitPanel(doc.numBaldaPuerta, p->type))
        doc.anchoPerfil = HuecoP::railThickness(p->type);
    doc.seleccionPuertas = -1;
    doc.puertaSeleccionada = -1;
  }
}

std::string borrarSeleccion(Pagina& doc, const Host& host) {
  const bool plano = host.tagOn(Accion::VerSuperior);
  if (plano && !doc.puntos.empty()) doc.borrarParedSeleccionada();
  if (plano && !doc.cajeados.empty()) doc.borrarCajeadoSeleccionado();
  std::string aviso;
  if (doc.armario && host.tagOn(Accion::VerFrontal)) {
    const Cubo* tabla = nullptr;
    ContenidoArmario con;
    contarBorrado(*doc.armario->rootCompartment, tabla, con);
    // The board goes with the delete: what it was is read first.
    const bool division = tabla && tabla->kind == Cubo::KindDivision;
    doc.armario->rootCompartment->removeSelected(doc);
    // A board goes with both its parts: what stood in them is easy to miss.
    if (tabla && !con.vacio())
      aviso = std::string(division ? "División" : "Balda") + " borrada, y con ella " +
              enumerarContenido(con) + " que había en sus huecos; Ctrl+Z lo recupera";
  }
  if (host.tagOn(Accion::VerPuertas))
    if (Puerta* p = selectedDoor(doc)) p->rootPanel->removeRail();
  return aviso;
}

void cambiarTipo(Pagina& doc, const Host& host) {
  if (host.tagOn(Accion::VerPuertas))
    if (Puerta* p = selectedDoor(doc)) toggleDoorType(doc, *p);
  if (host.tagOn(Accion::VerFrontal) && doc.resaltadoFrontal != -1 && doc.armario)
    doc.armario->rootCompartment->toggleShelfType();
}

void insertarAccesorio(Pagina& doc, Host& host, const BibliotecaAccesorios& biblioteca,
                       int modelo) {
  if (!doc.armario) return;
  if (doc.armario->rootCompartment->insertInstance(doc, biblioteca, modelo) ==
      Hueco::Insercion::SinHueco)
    host.message("No hay hueco suficiente para insertar este tipo de instancia");
}

void voltearAccesorios(Pagina& doc) {
  if (doc.armario) doc.armario->rootCompartment->flipSide();
}
