// The names of the interior's compartments and boards, as every text of the program gives them:
// the design checks, the cut list, the status bar.
#pragma once

#include <map>
#include <string>
#include <vector>

class Hueco;

// The walks that make the columns, shared by everything that names or lists by column.
// The parts a column's shelves separate, bottom to top, and the split nodes of those shelves.
void partesDeColumna(const Hueco& columna, std::vector<const Hueco*>& partes,
                     std::vector<const Hueco*>& baldas);
// The columns divisions cut a part into, left to right, and the split nodes of those divisions.
void columnasDeParte(const Hueco& parte, std::vector<const Hueco*>& columnas,
                     std::vector<const Hueco*>& divisiones);
// A split node whose board is a division, or a shelf.
bool partidoPorDivision(const Hueco& h);
bool partidoPorBalda(const Hueco& h);

// The divisions of the interior make columns, "hueco 1", "hueco 2"... from the left; a part of
// a column that divisions cut again holds "hueco 2.1", "hueco 2.2"... (numbered on across that
// column, from its lowest part up and from the left). An interior that no division cuts is one
// column with no number. The shelves of a column count from the bottom and its divisions from
// the left, every board the design holds, whatever its size. A compartment between shelves is
// named by its column and its place in it: "hueco 2 (abajo)".
//
// The names are of the tree as it is when they are made: nodes are looked up by address.
class NombresHuecos {
public:
  explicit NombresHuecos(const Hueco& raiz);

  // The column node `h` lies in: "2.1"; empty in an interior that no division cuts.
  std::string columna(const Hueco& h) const;
  // A compartment: "hueco 3"; where shelves split its column, with its place in it, "hueco 2
  // (abajo)", "hueco 2 (entre las baldas 1 y 2)", "hueco 2 (arriba)"; in an interior that no
  // division cuts, "hueco de abajo", "hueco entre las baldas 1 y 2"..., or "hueco" alone.
  std::string hueco(const Hueco& h) const;
  // The number of the board of split node `h` among the shelves or the divisions of its column,
  // from 1; 0 for a leaf or a node of another tree.
  int numeroTablero(const Hueco& h) const;
  // The board of split node `h`: "balda 2 del hueco 3", "balda extraíble 1", "división 1 del
  // hueco 2"; empty for a leaf.
  std::string tablero(const Hueco& h) const;

private:
  struct Lugar {
    std::string columna;
    int parte = 0;   // place among the column's parts from the bottom, from 1; 0 for no part
    int partes = 0;  // parts the column's shelves make
    int tablero = 0; // number of the node's board in its column
  };
  void recorrerColumna(const Hueco& c, const std::string& nombre);

  std::map<const Hueco*, Lugar> lugares_;
};
