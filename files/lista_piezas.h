// The cut list: every board of the design with where it is, its finished size, its material
// and how many of it, as the workshop cuts them.
#pragma once

#include <array>
#include <string>
#include <vector>

class Pagina;

struct Pieza {
  std::string nombre; // where it is: "Balda 2 del hueco 3", "Baldas 1 y 2 del hueco 3"
  double largo = 0;   // finished sizes in millimetres, to a tenth
  double ancho = 0;
  double grueso = 0;
  std::string material; // empty when the order names none
  int cantidad = 1;

  bool operator==(const Pieza&) const = default;
};

// Every board of the wardrobe and its doors, in this order: plinth, top, sides, back, divisions,
// shelves, then each door's frame, rails and panels. Identical pieces (the same kind of piece,
// sizes and material) are one row whose name lists them all; a piece the design leaves with
// no size (a door panel dragged flat, the stiles of a slim profile) is no piece. Empty without
// a wardrobe.
std::vector<Pieza> listaPiezas(const Pagina& doc);

// The list as rows of text, as the CSV file and the printed order sheet show it: the header
// row, then one row per piece with its sizes written by textoMilimetros.
using FilaPiezas = std::array<std::string, 6>;
FilaPiezas cabeceraPiezas(); // Pieza, Largo, Ancho, Grueso, Material, Cantidad
std::vector<FilaPiezas> filasPiezas(const std::vector<Pieza>& piezas);

// Millimetres as the list writes them: to a tenth with a decimal comma, whole ones without
// decimals ("2445", "1091,7"), the way a spreadsheet set to Spanish reads numbers.
std::string textoMilimetros(double mm);
