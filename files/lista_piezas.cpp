// The cut list worked out from the design's boxes: which box is which board, its name by the
// compartment or door it belongs to, and identical boards merged.
#include "files/lista_piezas.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>

#include "files/textos_pedido.h"
#include "room/pagina.h"
#include "wardrobe/armario.h"
#include "wardrobe/hueco.h"

namespace {

// Below a twentieth of a millimetre a size is no size: the board is not there to be cut.
constexpr double kSinMedida = 0.05;
// Nor is a kilometre: a size only a damaged project can hold.
constexpr double kMayorMedida = 1e6;
// What the order form's interior edit holds when nothing was typed in it.
constexpr const char* kInteriorSinElegir = "------";

// A size a board can be cut to; a damaged project may hold any number.
bool medida(double mm) { return std::isfinite(mm) && mm >= kSinMedida && mm < kMayorMedida; }

// Centimetres of the design as millimetres to a tenth.
double mm(double cm) { return std::round(cm * 100.0) / 10.0; }

// Where a board is: in the wardrobe itself, in a hueco of its interior or in a door.
enum class Lugar { Armario, Hueco, Puerta };

// One board before identical ones are merged. Its name is a noun, maybe an adjective, maybe a
// number, and its place: "Balda extraíble 2 del hueco 3", "Travesaño inferior de la puerta 1".
struct Suelta {
  const char* familia;     // boards merge only with boards of the same family
  const char* sustantivo;  // "Balda"
  const char* sustantivos; // "Baldas"
  const char* adjetivo;    // "extraíble", or empty
  const char* adjetivos;   // "extraíbles"
  int numero = 0;          // 0 for a board without a number
  Lugar lugar = Lugar::Armario;
  std::string donde; // the number of the hueco or door: "2.1", "3"
  std::string material;
  double largo = 0, ancho = 0, grueso = 0;
};

// A board of a hueco; the interior as a whole has no name, and its boards no place.
Suelta delHueco(const char* familia, const char* sustantivo, const char* sustantivos, int numero,
                const std::string& hueco, const std::string& material) {
  return {familia,
          sustantivo,
          sustantivos,
          "",
          "",
          numero,
          hueco.empty() ? Lugar::Armario : Lugar::Hueco,
          hueco,
          material};
}

struct Rect {
  double x0, y0, x1, y1;
};

std::string subHueco(const std::string& nombre, int k) {
  return nombre.empty() ? std::to_string(k) : nombre + "." + std::to_string(k);
}

bool esDivision(const Hueco& h) { return !h.isLeaf() && h.board->kind == Cubo::KindDivision; }
bool esBalda(const Hueco& h) { return !h.isLeaf() && h.board->kind != Cubo::KindDivision; }

std::string sinEspacios(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// The materials the order form gives the boards.
struct Materiales {
  std::string carcasa;  // the wood or melamine of the wardrobe
  std::string interior; // shelves, divisions and back: the interior's own, else the wardrobe's
  std::string perfil;   // the door frames: aluminium or wood profile

  explicit Materiales(const Pagina& doc) {
    const char* madera = textoMadera(doc.madera);
    if (madera && doc.madera != 0) carcasa = madera;
    interior = sinEspacios(doc.interior);
    if (interior.empty() || interior == kInteriorSinElegir) interior = carcasa;
    if (doc.perfilEsAluminio) {
      const char* t = textoAluminio(doc.perfilAluminio);
      perfil = t && doc.perfilAluminio != 0 ? std::string("Aluminio ") + t : "Aluminio";
    } else if (doc.perfilEsMadera) {
      const char* t = textoPerfilMadera(doc.perfilMadera);
      perfil = t && doc.perfilMadera != 0 ? std::string("Madera ") + t : "Madera";
    }
  }
};

std::string acabadoPanel(const HuecoP& p) {
  if (const char* t = textoTextura(p.texture)) return t;
  if (const char* c = textoColor(p.colour)) return c;
  return {};
}

// Walks the design and collects its boards, each kind in its own list.
class Recolector {
public:
  explicit Recolector(const Pagina& doc) : doc_(doc), materiales_(doc) {}

  std::vector<Suelta> todas() {
    if (doc_.armario) {
      carcasa(*doc_.armario);
      if (doc_.armario->rootCompartment) {
        columna(*doc_.armario->rootCompartment, "");
        fondo(*doc_.armario);
      }
    }
    int n = 0;
    for (const Puerta& p : doc_.puertas)
      puerta(p, ++n);
    std::vector<Suelta> out = carcasa_;
    for (const auto* lista : {&fondos_, &divisiones_, &baldas_, &puertas_})
      out.insert(out.end(), lista->begin(), lista->end());
    return out;
  }

private:
  // Horizontal boxes lie along the wardrobe's width with their height as thickness; vertical
  // ones stand along their height with their width as thickness; both are as wide as deep.
  static void horizontal(Suelta& s, const Punto& t) {
    s.largo = mm(t.x);
    s.ancho = mm(t.z);
    s.grueso = mm(t.y);
  }
  static void vertical(Suelta& s, const Punto& t) {
    s.largo = mm(t.y);
    s.ancho = mm(t.z);
    s.grueso = mm(t.x);
  }

  // Numbered boards are counted as they are added, so that a box with no size leaves no gap.
  static bool anadir(std::vector<Suelta>& lista, Suelta s) {
    if (!medida(s.largo) || !medida(s.ancho) || !medida(s.grueso)) return false;
    lista.push_back(std::move(s));
    return true;
  }

  void carcasa(const Armario& a) {
    const std::string& m = materiales_.carcasa;
    const auto pieza = [&](const char* familia, const char* sustantivo, const char* sustantivos,
                           const char* adjetivo, const char* adjetivos) {
      return Suelta{familia, sustantivo,     sustantivos, adjetivo, adjetivos,
                    0,       Lugar::Armario, "",          m};
    };
    Suelta zocalo = pieza("zocalo", "Zócalo", "Zócalos", "", "");
    horizontal(zocalo, a.plinth.size);
    anadir(carcasa_, zocalo);
    Suelta techo = pieza("techo", "Techo", "Techos", "", "");
    horizontal(techo, a.topPanel.size);
    anadir(carcasa_, techo);
    Suelta izquierdo = pieza("costado", "Costado", "Costados", "izquierdo", "izquierdos");
    vertical(izquierdo, a.leftSide.size);
    anadir(carcasa_, izquierdo);
    Suelta derecho = pieza("costado", "Costado", "Costados", "derecho", "derechos");
    vertical(derecho, a.rightSide.size);
    anadir(carcasa_, derecho);
  }

  // A column of the interior is a compartment that divisions do not cut: its shelves, counted
  // from the bottom, are its own; a part of it that divisions cut holds new columns, numbered
  // on from the column's name ("2.1", "2.2"). The whole interior has no name, its first
  // columns are "1", "2"...
  void columna(const Hueco& c, const std::string& nombre) {
    std::vector<const Hueco*> partes;
    std::vector<const Balda*> baldas;
    niveles(c, nombre, partes, baldas);
    int k = 0;
    for (const Balda* b : baldas) {
      Suelta s = delHueco("balda", "Balda", "Baldas", k + 1, nombre, materiales_.interior);
      if (b->shelfType == Cubo::ShelfPullOut) {
        s.familia = "balda extraible";
        s.adjetivo = "extraíble";
        s.adjetivos = "extraíbles";
      }
      horizontal(s, b->size);
      if (anadir(baldas_, s)) ++k;
    }
    int sub = 0, divisiones = 0;
    for (const Hueco* parte : partes) {
      if (!esDivision(*parte)) continue;
      std::vector<const Hueco*> columnas;
      std::vector<const Balda*> tableros;
      cortes(*parte, nombre, columnas, tableros);
      for (const Balda* d : tableros) {
        Suelta s = delHueco("division", "División", "Divisiones", divisiones + 1, nombre,
                            materiales_.interior);
        vertical(s, d->size);
        if (anadir(divisiones_, s)) ++divisiones;
      }
      for (const Hueco* col : columnas)
        columna(*col, subHueco(nombre, ++sub));
    }
  }

  // The parts a column's shelves separate, bottom to top, and the shelves between them.
  void niveles(const Hueco& h, const std::string& nombre, std::vector<const Hueco*>& partes,
               std::vector<const Balda*>& baldas) {
    nombres_[&h] = nombre;
    if (!esBalda(h)) {
      partes.push_back(&h);
      return;
    }
    niveles(*h.first, nombre, partes, baldas);
    baldas.push_back(h.board.get());
    niveles(*h.second, nombre, partes, baldas);
  }

  // The columns divisions cut a part into, left to right, and the divisions between them.
  void cortes(const Hueco& h, const std::string& nombre, std::vector<const Hueco*>& columnas,
              std::vector<const Balda*>& tableros) {
    nombres_[&h] = nombre;
    if (!esDivision(h)) {
      columnas.push_back(&h);
      return;
    }
    cortes(*h.first, nombre, columnas, tableros);
    tableros.push_back(h.board.get());
    cortes(*h.second, nombre, columnas, tableros);
  }

  // A division that runs through the back to the back of the wardrobe (as every division is
  // made) cuts the back in two; one that stands in front of it does not.
  bool cortaFondo(const Balda& b) const {
    return b.kind == Cubo::KindDivision && b.position.z < doc_.armario->backThickness - 1e-9;
  }
  bool hayCorte(const Hueco& h) const {
    if (h.isLeaf()) return false;
    return cortaFondo(*h.board) || hayCorte(*h.first) || hayCorte(*h.second);
  }

  // The back behind compartment h, which covers `r`: one board, unless divisions through the
  // back cut it. Then the parts of a column that no division cuts share one board, from the
  // bottom of the lowest to the top of the shelf over the highest; the strip behind a division
  // that does not cut the back goes with the part to its left.
  void trozos(const Hueco& h, const Rect& r, std::vector<std::pair<const Hueco*, Rect>>& out) {
    if (!hayCorte(h)) {
      out.emplace_back(&h, r);
      return;
    }
    if (esDivision(h)) {
      const Balda& b = *h.board;
      const double x0 = cortaFondo(b) ? b.position.x : b.position.x + b.size.x;
      const double x1 = b.position.x + b.size.x;
      trozos(*h.first, {r.x0, r.y0, x0, r.y1}, out);
      trozos(*h.second, {x1, r.y0, r.x1, r.y1}, out);
      return;
    }
    std::vector<const Hueco*> partes;
    std::vector<const Balda*> baldas;
    const std::string nombre = nombres_[&h];
    niveles(h, nombre, partes, baldas);
    const Hueco* inicio = nullptr; // the lowest part of a run that no division cuts
    double desde = r.y0;
    for (size_t i = 0; i < partes.size(); ++i) {
      const double abajo = i == 0 ? r.y0 : baldas[i - 1]->position.y + baldas[i - 1]->size.y;
      const double arriba = i < baldas.size() ? baldas[i]->position.y + baldas[i]->size.y : r.y1;
      if (!hayCorte(*partes[i])) {
        if (!inicio) {
          inicio = partes[i];
          desde = abajo;
        }
        continue;
      }
      if (inicio) out.emplace_back(inicio, Rect{r.x0, desde, r.x1, abajo});
      inicio = nullptr;
      trozos(*partes[i], {r.x0, abajo, r.x1, arriba}, out);
    }
    if (inicio) out.emplace_back(inicio, Rect{r.x0, desde, r.x1, r.y1});
  }

  // The back fills the interior between the sides, the plinth and the top, as thick as the
  // wardrobe's back; a piece is named by the column it stands behind.
  void fondo(const Armario& a) {
    if (a.backThickness <= 0) return;
    const Rect interior{a.leftSide.position.x + a.leftSide.size.x,
                        a.plinth.position.y + a.plinth.size.y, a.rightSide.position.x,
                        a.topPanel.position.y};
    std::vector<std::pair<const Hueco*, Rect>> piezas;
    trozos(*a.rootCompartment, interior, piezas);
    std::map<std::string, int> porHueco, vistos;
    for (const auto& [h, r] : piezas)
      ++porHueco[nombres_[h]];
    for (const auto& [h, r] : piezas) {
      const std::string& nombre = nombres_[h];
      Suelta s = delHueco("fondo", "Fondo", "Fondos", 0, "", materiales_.interior);
      if (piezas.size() > 1) {
        s = delHueco("fondo", "Fondo", "Fondos", 0, nombre, materiales_.interior);
        if (porHueco[nombre] > 1) s.numero = ++vistos[nombre];
      }
      s.largo = mm(r.y1 - r.y0);
      s.ancho = mm(r.x1 - r.x0);
      s.grueso = mm(a.backThickness);
      anadir(fondos_, s);
    }
  }

  void panel(const HuecoP& p, std::vector<const HuecoP*>& hojas,
             std::vector<const BaldaPuerta*>& travesanos) {
    if (!p.isSplit() || !p.lower || !p.upper) {
      hojas.push_back(&p);
      return;
    }
    panel(*p.lower, hojas, travesanos);
    travesanos.push_back(p.rail.get());
    panel(*p.upper, hojas, travesanos);
  }

  // A door's frame is profile: rails along the door's width, stiles along its height, both as
  // thick as the door is deep. Its panels stand bottom to top between the intermediate rails.
  void puerta(const Puerta& p, int n) {
    const auto pieza = [&](const char* familia, const char* sustantivo, const char* sustantivos,
                           const char* adjetivo, const char* adjetivos, int numero,
                           const std::string& material) {
      return Suelta{familia, sustantivo,    sustantivos,       adjetivo, adjetivos,
                    numero,  Lugar::Puerta, std::to_string(n), material};
    };
    const std::string& perfil = materiales_.perfil;
    const auto marco = [&](const BaldaPuerta* caja, Suelta s, bool enHorizontal) {
      if (!caja) return;
      s.largo = mm(enHorizontal ? caja->size.x : caja->size.y);
      s.ancho = mm(enHorizontal ? caja->size.y : caja->size.x);
      s.grueso = mm(caja->size.z);
      anadir(puertas_, s);
    };
    marco(p.bottomRail.get(),
          pieza("travesano", "Travesaño", "Travesaños", "inferior", "inferiores", 0, perfil), true);
    marco(p.topRail.get(),
          pieza("travesano", "Travesaño", "Travesaños", "superior", "superiores", 0, perfil), true);
    marco(p.leftStile.get(),
          pieza("montante", "Montante", "Montantes", "izquierdo", "izquierdos", 0, perfil), false);
    marco(p.rightStile.get(),
          pieza("montante", "Montante", "Montantes", "derecho", "derechos", 0, perfil), false);
    if (!p.rootPanel) return;
    std::vector<const HuecoP*> hojas;
    std::vector<const BaldaPuerta*> travesanos;
    panel(*p.rootPanel, hojas, travesanos);
    int k = 0;
    for (const BaldaPuerta* t : travesanos) {
      Suelta s = pieza("travesano intermedio", "Travesaño", "Travesaños", "intermedio",
                       "intermedios", k + 1, perfil);
      s.largo = mm(t->size.x);
      s.ancho = mm(t->size.y);
      s.grueso = mm(t->size.z);
      if (anadir(puertas_, s)) ++k;
    }
    k = 0;
    for (const HuecoP* h : hojas) {
      Suelta s = pieza("panel", "Panel", "Paneles", "", "", k + 1, acabadoPanel(*h));
      s.largo = mm(h->size.y);
      s.ancho = mm(h->size.x);
      s.grueso = mm(h->size.z);
      if (anadir(puertas_, s)) ++k;
    }
  }

  const Pagina& doc_;
  Materiales materiales_;
  std::map<const Hueco*, std::string> nombres_;
  std::vector<Suelta> carcasa_, fondos_, divisiones_, baldas_, puertas_;
};

// "1", "1 y 2", "1, 2 y 3".
std::string enumeracion(const std::vector<std::string>& partes) {
  std::string t;
  for (size_t i = 0; i < partes.size(); ++i) {
    if (i > 0) t += i + 1 == partes.size() ? " y " : ", ";
    t += partes[i];
  }
  return t;
}

std::string textoLugar(Lugar lugar, const std::vector<std::string>& donde) {
  if (lugar == Lugar::Armario || donde.empty()) return {};
  const bool hueco = lugar == Lugar::Hueco;
  if (donde.size() == 1) return (hueco ? " del hueco " : " de la puerta ") + donde.front();
  return (hueco ? " de los huecos " : " de las puertas ") + enumeracion(donde);
}

// Boards of a row told apart by the parts of their names.
struct Grupo {
  const Suelta* primera;
  std::vector<std::string> numeros;
  std::vector<std::string> donde;
  std::vector<const Suelta*> adjetivos; // one board for each adjective
};

// Gathers `entrada` into groups with equal `clave`, each group adding what `junta` adds.
template <class Clave, class Junta>
std::vector<Grupo> agrupar(const std::vector<Grupo>& entrada, Clave clave, Junta junta) {
  std::vector<std::pair<std::string, Grupo>> grupos;
  for (const Grupo& g : entrada) {
    const std::string k = clave(g);
    auto it = grupos.begin();
    while (it != grupos.end() && it->first != k)
      ++it;
    if (it == grupos.end())
      grupos.emplace_back(k, g);
    else
      junta(it->second, g);
  }
  std::vector<Grupo> out;
  for (auto& [k, g] : grupos)
    out.push_back(std::move(g));
  return out;
}

std::string unidos(const std::vector<std::string>& v) {
  std::string t;
  for (const std::string& s : v)
    t += s + '\n';
  return t;
}

// The name of merged boards, shortened where they share their parts: the numbers of one kind of
// board in one place ("Baldas 1 y 2 del hueco 3"), then the places with the same numbers ("Balda
// 1 de los huecos 2 y 3"), then the adjectives with the same numbers and places ("Travesaños
// inferior y superior de las puertas 1 y 2"); what is left is listed with commas.
std::string nombreJunto(const std::vector<const Suelta*>& piezas) {
  std::vector<Grupo> grupos;
  for (const Suelta* s : piezas) {
    Grupo g{s, {}, {s->donde}, {s}};
    if (s->numero > 0) g.numeros.push_back(std::to_string(s->numero));
    grupos.push_back(g);
  }
  const auto tipo = [](const Grupo& g) {
    return std::string(g.primera->sustantivo) + '\n' + g.primera->adjetivo;
  };
  grupos = agrupar(
      grupos,
      [&](const Grupo& g) {
        return tipo(g) + '\n' + std::to_string(static_cast<int>(g.primera->lugar)) + '\n' +
               g.primera->donde;
      },
      [](Grupo& a, const Grupo& b) {
        a.numeros.insert(a.numeros.end(), b.numeros.begin(), b.numeros.end());
      });
  grupos = agrupar(
      grupos,
      [&](const Grupo& g) {
        return tipo(g) + '\n' + unidos(g.numeros) +
               std::to_string(static_cast<int>(g.primera->lugar));
      },
      [](Grupo& a, const Grupo& b) { a.donde.push_back(b.donde.front()); });
  grupos = agrupar(
      grupos,
      [](const Grupo& g) {
        return std::string(g.primera->sustantivo) + '\n' + (*g.primera->adjetivo ? "a" : "") +
               '\n' + unidos(g.numeros) + std::to_string(static_cast<int>(g.primera->lugar)) +
               '\n' + unidos(g.donde);
      },
      [](Grupo& a, const Grupo& b) { a.adjetivos.push_back(b.primera); });

  std::string nombre;
  for (const Grupo& g : grupos) {
    const Suelta& s = *g.primera;
    const bool variosNumeros = g.numeros.size() > 1, variosAdjetivos = g.adjetivos.size() > 1;
    std::string n = variosNumeros || variosAdjetivos ? s.sustantivos : s.sustantivo;
    if (variosAdjetivos) {
      std::vector<std::string> adjetivos;
      for (const Suelta* a : g.adjetivos)
        adjetivos.emplace_back(a->adjetivo);
      n += " " + enumeracion(adjetivos);
    } else if (*s.adjetivo) {
      n += std::string(" ") + (variosNumeros ? s.adjetivos : s.adjetivo);
    }
    if (!g.numeros.empty()) n += " " + enumeracion(g.numeros);
    n += textoLugar(s.lugar, g.donde);
    if (!nombre.empty()) nombre += ", ";
    nombre += n;
  }
  return nombre;
}

} // namespace

std::vector<Pieza> listaPiezas(const Pagina& doc) {
  const std::vector<Suelta> sueltas = Recolector(doc).todas();
  using Clave = std::tuple<std::string, double, double, double, std::string>;
  std::map<Clave, size_t> fila;
  std::vector<std::vector<const Suelta*>> juntas;
  for (const Suelta& s : sueltas) {
    const Clave clave{s.familia, s.largo, s.ancho, s.grueso, s.material};
    const auto [it, nueva] = fila.emplace(clave, juntas.size());
    if (nueva) juntas.emplace_back();
    juntas[it->second].push_back(&s);
  }
  std::vector<Pieza> piezas;
  for (const std::vector<const Suelta*>& j : juntas) {
    const Suelta& s = *j.front();
    piezas.push_back(
        {nombreJunto(j), s.largo, s.ancho, s.grueso, s.material, static_cast<int>(j.size())});
  }
  return piezas;
}

FilaPiezas cabeceraPiezas() {
  return {"Pieza", "Largo", "Ancho", "Grueso", "Material", "Cantidad"};
}

std::vector<FilaPiezas> filasPiezas(const std::vector<Pieza>& piezas) {
  std::vector<FilaPiezas> filas;
  for (const Pieza& p : piezas)
    filas.push_back({p.nombre, textoMilimetros(p.largo), textoMilimetros(p.ancho),
                     textoMilimetros(p.grueso), p.material, std::to_string(p.cantidad)});
  return filas;
}

std::string textoMilimetros(double mm) {
  if (!std::isfinite(mm) || std::abs(mm) > 1e15) return {};
  const long long decimas = std::llround(mm * 10.0);
  std::string t = decimas < 0 ? "-" : "";
  t += std::to_string(std::llabs(decimas) / 10);
  if (std::llabs(decimas) % 10 != 0) t += "," + std::to_string(std::llabs(decimas) % 10);
  return t;
}
