// The design commands: each one a function of the document it changes. The window runs a
// command and then repaints; tests run the same functions on a document of their own.
// Commands that depend on the active view read the window's tags through the host, and
// those the design can refuse tell the user through its message box.
#pragma once

#include <string>

#include "base/geometria.h"
#include "wardrobe/biblioteca.h"

class Host;
class Pagina;

// "Armario": a fresh order form, no doors, and the wardrobe built against the selected
// wall (the last one, when several are selected). Without a selected wall the user is told
// and nothing changes; a wardrobe with divisions, shelves, accessories or doors is replaced
// only when the user answers the question that lists them with "Sustituir".
void crearArmario(Pagina& doc, Host& host);
// "Division": the selected compartment split into equal parts, one more than the last
// press gave (two after a click on it). Refused while it holds accessories.
void crearDivision(Pagina& doc, Host& host);
// "Balda": in the front view, the selected compartment split by shelves into equal parts,
// one more than the last press gave; in the doors view, the selected door panel cut by
// rails the same way.
void crearBalda(Pagina& doc, const Host& host);
// "Puerta +": the doors laid again across the front, one more than before; the doors that
// were there keep their profile, splits and finishes, and the new one on the right is plain.
void anadirPuerta(Pagina& doc);
// "Puerta -": the last door goes and the others are laid again across the front, keeping
// their profile, splits and finishes; with the last door the door choices of the order form
// go too.
void quitarPuerta(Pagina& doc);
// "Borrar": the selected wall or cajeado in the top view, the selected board or accessory
// in the front view, the selected rail in the doors view. A board goes with both its parts
// and all they hold; when they held anything, returns the sentence that tells the user what
// went with it (empty otherwise).
std::string borrarSeleccion(Pagina& doc, const Host& host);
// "Tipo": the selected door's profile in the doors view, the hovered shelf's type (plain or
// pull-out) in the front view.
void cambiarTipo(Pagina& doc, const Host& host);
// An accessory button: library model `modelo` on top of the selected compartment's stack,
// when it fits.
void insertarAccesorio(Pagina& doc, Host& host, const BibliotecaAccesorios& biblioteca, int modelo);
// A double click in the front view: the selected accessories go to the other side.
void voltearAccesorios(Pagina& doc);
// A finish or a colour swatch, in the doors view: the selected panel takes it.
void asignarTextura(Pagina& doc, const Host& host, int slot);
void asignarColor(Pagina& doc, const Host& host, int slot);

// "Configurar Armario": the order form's tallies of shelves and accessories counted afresh.
void contarPiezas(Pagina& doc);
// The order scope follows the design: 2 (interior) without doors, 1 (complete) with doors
// and a split or filled interior, 3 (front) with doors and an empty interior. Stored in the
// document and returned; 0, and nothing stored, without a wardrobe.
int elegirAlcancePedido(Pagina& doc);
// The delivery date picked on the calendar, kept as d/m/yy.
void fijarFechaEntrega(Pagina& doc, int dia, int mes, int anio);

// A press in the front or the doors view: with the select tool the item under the mouse
// becomes the selection, and a press on the selected item lets it go; otherwise, or over
// nothing, nothing stays selected. The next paint turns it into the objects' flags.
void pulsarEnFrontal(Pagina& doc, const Host& host);
void pulsarEnPuertas(Pagina& doc, const Host& host);

// The wall tool's release: point p (already snapped) ends a new wall. Nothing when the
// cursor stands for the current point (a cajeado was made before any wall).
void anadirPuntoPared(Pagina& doc, MPunto p);
// The cajeado tool's second corner: a cajeado from both corners, as high as the room.
// Returns whether one was made.
bool crearCajeado(Pagina& doc);
// The end of a drag in the top view at plan (x, y): the moved wall or cajeado lets go.
void terminarMovimientoPlano(Pagina& doc, int x, int y);
// The end of a drag in the front or doors view.
void terminarArrastreFrontal(Pagina& doc);
