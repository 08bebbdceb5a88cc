// The cut list: every piece the workshop cuts for the design, with where it goes, its finished
// size, its material and how many of it. Derived from the design, which it never changes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "document/objeto_diseno.h"
#include "order/tableros.h"

class Pagina;

// What a piece is cut from, which also says which of its sizes it has.
enum class Corte {
  Tablero,    // a sheet of board (or of back board, when as thin as one): three sizes
  Luna,       // glass or mirror, cut by the glazier: three sizes
  Perfil,     // a door profile, cut from a bar: its length alone
  SinAcabado, // a door panel with neither texture nor colour: its length and width alone
};

struct Pieza {
  std::string nombre; // where it is: "Balda 2 del hueco 3", "Baldas 1 y 2 del hueco 3"
  double largo = 0;   // finished sizes in millimetres, to a tenth; 0 for a size the piece has not
  double ancho = 0;
  double grueso = 0;
  std::string material; // empty when the order names none
  int cantidad = 1;
  Corte corte = Corte::Tablero;
  ObjetoDiseno objeto; // the first piece of the row in the design, to show it by

  bool operator==(const Pieza&) const = default;
};

// The sheet a piece is cut from, or null when it is not cut from a sheet of board.
const Hoja* hojaDe(const Pieza& p);
// Whether a piece comes out of one sheet, either way round.
bool cabeEnHoja(const Pieza& p, const Hoja& h);

// Every piece of the wardrobe and its doors, in this order: the plinth box (kickboard and floor),
// the top box (top board and frieze), the sides, the back, divisions, shelves, then each door's
// profiles and panels. Identical pieces (the same kind of piece, sizes and material) are one
// row whose name lists them all; a piece the design leaves with no size (a door panel dragged
// flat) is no piece. Empty without a wardrobe.
std::vector<Pieza> listaPiezas(const Pagina& doc);

// The list as rows of text, as the CSV file shows it: the header row, then one row per piece
// with its sizes written by textoMilimetros, and nothing for a size it has not.
using FilaPiezas = std::array<std::string, 6>;
FilaPiezas cabeceraPiezas(); // Pieza, Largo (mm), Ancho (mm), Grueso (mm), Material, Cantidad
std::vector<FilaPiezas> filasPiezas(const std::vector<Pieza>& piezas);

// Millimetres as the list writes them: to a tenth with a decimal comma, whole ones without
// decimals ("2445", "1091,7"), the way a spreadsheet set to Spanish reads numbers.
std::string textoMilimetros(double mm);
