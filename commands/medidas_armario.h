// The wardrobe by its measures: its width, height and depth, its distance from the start of
// its wall, and the position of the selected shelf or division, each typed in cm.
#pragma once

#include <optional>
#include <string>
#include <vector>

class Host;
class Hueco;
class Pagina;

// The wardrobe at a new size. Refused, with a message that names the limit, when it would
// leave a compartment negative, stand out past the end of its wall or rise above the room.
// Doors, when there are any, are laid again across the new front, as many as before, each
// keeping its profile, splits and finishes (its rails where they were in proportion to the new
// height). Where that cannot be (a width that leaves a door no panel, a height its rails do
// not fit), the user is asked first, and "Cancelar" keeps the old size.
// Returns whether the wardrobe changed.
bool cambiarMedidasArmario(Pagina& doc, Host& host, double ancho, double alto, double fondo);
// The wardrobe slid along its wall to `distancia` cm from the wall's start; refused, with a
// message that names the limit, past either end of the wall.
bool cambiarDistanciaArmario(Pagina& doc, Host& host, double distancia);

// The limits the typed sizes are held to: the smallest that keep every compartment, and the
// largest that fit the wall and the room (no limit: a large number).
struct LimitesArmario {
  double anchoMin = 0, anchoMax = 0, altoMin = 0, altoMax = 0, fondoMin = 0, fondoMax = 0;
  double distanciaMax = 0; // the wall's length less the wardrobe's width; 0 off a wall
};
LimitesArmario limitesArmario(const Pagina& doc);

// The selected shelf or division of the front view: where it stands in its compartment (a
// shelf: the height of its bottom over the compartment's floor; a division: its distance from
// the compartment's left side) and the range a drag can take it over.
struct TablaSeleccionada {
  bool esBalda = true;
  double valor = 0, minimo = 0, maximo = 0;
};
std::optional<TablaSeleccionada> tablaSeleccionada(const Pagina& doc);
// The selected board moved to `valor`, held to its range, as a drag there would move it.
// Returns whether it moved.
bool moverTablaA(Pagina& doc, double valor);

// A board by where it stands in the tree: the turns from the root to the split node that holds
// it (false the first part, true the second). A board is selected in the front view only while
// the pointer is over it, so the window keeps this to go on editing it once the pointer leaves.
using CaminoHueco = std::vector<bool>;
std::optional<CaminoHueco> caminoDeTablaSeleccionada(const Pagina& doc);
// The same as above for the board at the end of `camino`; nothing when no board is there.
std::optional<TablaSeleccionada> tablaEn(const Pagina& doc, const CaminoHueco& camino);
bool moverTablaA(Pagina& doc, const CaminoHueco& camino, double valor);

// An accessory by where it stands: the turns from the root to its compartment, and its place
// in the compartment's stack. The window keeps it, as it keeps a board, once the pointer
// leaves the accessory.
struct CaminoAccesorio {
  CaminoHueco hueco;
  int indice = 0;
  bool operator==(const CaminoAccesorio&) const = default;
};
// The selected accessory of the front view: the height of its bottom over its compartment's
// floor, and the range its drag takes it over (a drawer or a shoe rack, which the drag does
// not move, has its height alone).
struct AccesorioSeleccionado {
  int modelo = -1;
  bool movible = false;
  double valor = 0, minimo = 0, maximo = 0;
};
std::optional<CaminoAccesorio> caminoDeAccesorioSeleccionado(const Pagina& doc);
std::optional<AccesorioSeleccionado> accesorioEn(const Pagina& doc, const CaminoAccesorio& camino);
// The accessory raised or lowered to `valor`, held to its range, as a drag there would move
// it: those above it ride with it. Returns whether it moved.
bool moverAccesorioA(Pagina& doc, const CaminoAccesorio& camino, double valor);

// Texts of the refusals, with the limit they name.
std::string textoLimite(const char* medida, bool minimo, double limite);
