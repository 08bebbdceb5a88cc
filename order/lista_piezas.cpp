// The cut list worked out from the design's boxes: which box is which piece, its name by the
// compartment or door it belongs to, and identical pieces merged.
#include "order/lista_piezas.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <tuple>

#include "document/pagina.h"
#include "order/textos_pedido.h"
#include "wardrobe/armario.h"
#include "wardrobe/hueco.h"
#include "wardrobe/nombres_huecos.h"

namespace {

// Below a twentieth of a millimetre a size is no size: the piece is not there to be cut.
constexpr double kSinMedida = 0.05;
// Nor is a kilometre: a size only a damaged project can hold.
constexpr double kMayorMedida = 1e6;
// What the order form's interior edit holds when nothing was typed in it.
constexpr const char* kInteriorSinElegir = "------";
// The first door finishes are wood ("Madera", "Madera Persiana"); the others glass and mirror.
constexpr int kTexturasDeMadera = 2;

// A size a piece can be cut to; a damaged project may hold any number.
bool medida(double mm) { return std::isfinite(mm) && mm >= kSinMedida && mm < kMayorMedida; }

// Centimetres of the design as millimetres to a tenth.
double mm(double cm) { return std::round(cm * 100.0) / 10.0; }

// Where a piece is: in the wardrobe itself, in a hueco of its interior or in a door.
enum class Lugar { Armario, Hueco, Puerta };

// One piece before identical ones are merged. Its name is a noun, maybe an adjective, maybe a
// number, and its place: "Balda extraíble 2 del hueco 3", "Travesaño inferior de la puerta 1".
struct Suelta {
  const char* familia = "";     // pieces merge only with pieces of the same family
  const char* sustantivo = "";  // "Balda"
  const char* sustantivos = ""; // "Baldas"
  const char* adjetivo = "";    // "extraíble", or empty
  const char* adjetivos = "";   // "extraíbles"
  int numero = 0;               // 0 for a piece without a number
  Lugar lugar = Lugar::Armario;
  std::string donde; // the number of the hueco or door: "2.1", "3"
  std::string material;
  double largo = 0, ancho = 0, grueso = 0;
  Corte corte = Corte::Tablero;
  ObjetoDiseno objeto;
};

Suelta suelta(const char* familia, const char* sustantivo, const char* sustantivos,
              const char* adjetivo, const char* adjetivos, int numero, Lugar lugar,
              const std::string& donde, const std::string& material) {
  Suelta s;
  s.familia = familia;
  s.sustantivo = sustantivo;
  s.sustantivos = sustantivos;
  s.adjetivo = adjetivo;
  s.adjetivos = adjetivos;
  s.numero = numero;
  s.lugar = lugar;
  s.donde = donde;
  s.material = material;
  return s;
}

// A board of a hueco; the interior as a whole has no name, and its boards no place.
Suelta delHueco(const char* familia, const char* sustantivo, const char* sustantivos, int numero,
                const std::string& hueco, const std::string& material) {
  return suelta(familia, sustantivo, sustantivos, "", "", numero,
                hueco.empty() ? Lugar::Armario : Lugar::Hueco, hueco, material);
}

struct Rect {
  double x0, y0, x1, y1;
};

// The path from the root to every node of the tree: 0 into the first part, 1 into the second.
void rutasDe(const Hueco& h, std::vector<int>& ruta,
             std::map<const Hueco*, std::vector<int>>& rutas) {
  rutas[&h] = ruta;
  if (h.isLeaf() || !h.first || !h.second) return;
  ruta.push_back(0);
  rutasDe(*h.first, ruta, rutas);
  ruta.back() = 1;
  rutasDe(*h.second, ruta, rutas);
  ruta.pop_back();
}

std::string sinEspacios(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// The materials the order form gives the pieces.
struct Materiales {
  std::string carcasa;  // the wood or melamine of the wardrobe
  std::string interior; // shelves, divisions and back: the interior's own, else the wardrobe's
  std::string perfil;   // the door profiles: aluminium or wood, empty when the order has none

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

  // A door's profiles: the kind of profile, then what the order makes it of.
  std::string perfilDe(const Puerta& p) const {
    const std::string tipo = textoTipoPuerta(p.type);
    return perfil.empty() ? tipo : tipo + " " + perfil;
  }
};

// What a door panel is made of: a wooden board, glass or mirror by its finish; coloured glass
// by its colour; nothing yet without either.
struct Relleno {
  Corte corte = Corte::SinAcabado;
  double grueso = 0;
  std::string material;
};
Relleno rellenoPanel(const HuecoP& p) {
  if (const char* t = textoTextura(p.texture)) {
    if (p.texture < kTexturasDeMadera) return {Corte::Tablero, kGruesoPanelMadera, t};
    return {Corte::Luna, kGruesoLuna, t};
  }
  if (const char* c = textoColor(p.colour))
    return {Corte::Luna, kGruesoLuna, std::string("Luna en color ") + c};
  return {};
}

// Walks the design and collects its pieces, each kind in its own list.
class Recolector {
public:
  explicit Recolector(const Pagina& doc) : doc_(doc), materiales_(doc) {}

  std::vector<Suelta> todas() {
    if (doc_.armario) {
      carcasa(*doc_.armario);
      if (const Hueco* raiz = doc_.armario->rootCompartment.get()) {
        nombres_.emplace(*raiz);
        std::vector<int> ruta;
        rutasDe(*raiz, ruta, rutas_);
        columna(*raiz);
        fondo(*doc_.armario);
      }
    }
    int n = 0;
    for (const Puerta& p : doc_.puertas)
      puerta(p, n++);
    std::vector<Suelta> out = carcasa_;
    for (const auto* lista : {&fondos_, &divisiones_, &baldas_, &puertas_})
      out.insert(out.end(), lista->begin(), lista->end());
    return out;
  }

private:
  // The front view numbers the carcass boards in this order.
  enum PiezaCarcasa { kIzquierdo, kDerecho, kZocalo, kTecho };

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

  // A piece is cut only when it has every size its cut gives it.
  static bool anadir(std::vector<Suelta>& lista, Suelta s) {
    const bool conAncho = s.corte != Corte::Perfil;
    const bool conGrueso = conAncho && s.corte != Corte::SinAcabado;
    if (!medida(s.largo) || (conAncho && !medida(s.ancho)) || (conGrueso && !medida(s.grueso)))
      return false;
    lista.push_back(std::move(s));
    return true;
  }

  const std::vector<int>& ruta(const Hueco& h) { return rutas_[&h]; }
  // The first leaf of a subtree, the compartment that shows it.
  static const Hueco& primeraHoja(const Hueco& h) {
    return partidoPorDivision(h) || partidoPorBalda(h) ? primeraHoja(*h.first) : h;
  }

  // The plinth and the top are boxes of board as thick as the sides: the plinth a floor on a
  // kickboard at the front, the top a top board under a frieze at the front. Each closes the
  // interior with its board and fills the rest of its height with the other.
  void carcasa(const Armario& a) {
    const std::string& m = materiales_.carcasa;
    const auto pieza = [&](const char* familia, const char* sustantivo, const char* sustantivos,
                           const char* adjetivo, const char* adjetivos, PiezaCarcasa cual) {
      Suelta s =
          suelta(familia, sustantivo, sustantivos, adjetivo, adjetivos, 0, Lugar::Armario, "", m);
      s.objeto = {ObjetoDiseno::Tipo::Carcasa, {}, cual};
      return s;
    };
    const double grueso = a.leftSide.size.x;
    const auto caja = [&](const Cubo& c, const char* familiaTabla, const char* tabla,
                          const char* tablas, const char* familiaFrente, const char* frente,
                          const char* frentes, PiezaCarcasa cual, bool frenteDebajo) {
      Suelta t = pieza(familiaTabla, tabla, tablas, "", "", cual);
      t.largo = mm(c.size.x);
      t.ancho = mm(c.size.z);
      t.grueso = mm(grueso);
      Suelta f = pieza(familiaFrente, frente, frentes, "", "", cual);
      f.largo = mm(c.size.x);
      f.ancho = mm(c.size.y - grueso);
      f.grueso = mm(grueso);
      if (frenteDebajo) {
        anadir(carcasa_, f);
        anadir(carcasa_, t);
      } else {
        anadir(carcasa_, t);
        anadir(carcasa_, f);
      }
    };
    caja(a.plinth, "suelo", "Suelo", "Suelos", "zocalo", "Zócalo", "Zócalos", kZocalo, true);
    caja(a.topPanel, "techo", "Techo", "Techos", "friso", "Friso", "Frisos", kTecho, false);
    Suelta izquierdo =
        pieza("costado", "Costado", "Costados", "izquierdo", "izquierdos", kIzquierdo);
    vertical(izquierdo, a.leftSide.size);
    anadir(carcasa_, izquierdo);
    Suelta derecho = pieza("costado", "Costado", "Costados", "derecho", "derechos", kDerecho);
    vertical(derecho, a.rightSide.size);
    anadir(carcasa_, derecho);
  }

  // A column of the interior is a compartment that divisions do not cut: its shelves are its
  // own; a part of it that divisions cut holds new columns. Names and numbers are those every
  // text of the program gives them (NombresHuecos).
  void columna(const Hueco& c) {
    std::vector<const Hueco*> partes, baldas;
    partesDeColumna(c, partes, baldas);
    for (const Hueco* n : baldas) {
      const Balda& b = *n->board;
      Suelta s = delHueco("balda", "Balda", "Baldas", nombres_->numeroTablero(*n),
                          nombres_->columna(*n), materiales_.interior);
      if (b.shelfType == Cubo::ShelfPullOut) {
        s.familia = "balda extraible";
        s.adjetivo = "extraíble";
        s.adjetivos = "extraíbles";
      }
      horizontal(s, b.size);
      s.objeto = {ObjetoDiseno::Tipo::Tablero, ruta(*n), -1};
      anadir(baldas_, s);
    }
    for (const Hueco* parte : partes) {
      if (!partidoPorDivision(*parte)) continue;
      std::vector<const Hueco*> columnas, tableros;
      columnasDeParte(*parte, columnas, tableros);
      for (const Hueco* n : tableros) {
        Suelta s = delHueco("division", "División", "Divisiones", nombres_->numeroTablero(*n),
                            nombres_->columna(*n), materiales_.interior);
        vertical(s, n->board->size);
        s.objeto = {ObjetoDiseno::Tipo::Tablero, ruta(*n), -1};
        anadir(divisiones_, s);
      }
      for (const Hueco* col : columnas)
        columna(*col);
    }
  }

  // A division that runs through the back to the back of the wardrobe (as every division is
  // made) cuts the back in two; one that stands in front of it does not.
  bool cortaFondo(const Balda& b) const {
    return b.kind == Cubo::KindDivision && b.position.z < doc_.armario->backThickness - 1e-9;
  }
  bool hayCorte(const Hueco& h) const {
    if (h.isLeaf() || !h.first || !h.second) return false;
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
    if (partidoPorDivision(h)) {
      const Balda& b = *h.board;
      const double x0 = cortaFondo(b) ? b.position.x : b.position.x + b.size.x;
      const double x1 = b.position.x + b.size.x;
      trozos(*h.first, {r.x0, r.y0, x0, r.y1}, out);
      trozos(*h.second, {x1, r.y0, r.x1, r.y1}, out);
      return;
    }
    std::vector<const Hueco*> partes, baldas;
    partesDeColumna(h, partes, baldas);
    const Hueco* inicio = nullptr; // the lowest part of a run that no division cuts
    double desde = r.y0;
    for (size_t i = 0; i < partes.size(); ++i) {
      const Balda* debajo = i == 0 ? nullptr : baldas[i - 1]->board.get();
      const Balda* encima = i < baldas.size() ? baldas[i]->board.get() : nullptr;
      const double abajo = debajo ? debajo->position.y + debajo->size.y : r.y0;
      const double arriba = encima ? encima->position.y + encima->size.y : r.y1;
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
      ++porHueco[nombres_->columna(*h)];
    for (const auto& [h, r] : piezas) {
      const std::string nombre = nombres_->columna(*h);
      Suelta s = delHueco("fondo", "Fondo", "Fondos", 0, "", materiales_.interior);
      if (piezas.size() > 1) {
        s = delHueco("fondo", "Fondo", "Fondos", 0, nombre, materiales_.interior);
        if (porHueco[nombre] > 1) s.numero = ++vistos[nombre];
      }
      s.largo = mm(r.y1 - r.y0);
      s.ancho = mm(r.x1 - r.x0);
      s.grueso = mm(a.backThickness);
      s.objeto = {ObjetoDiseno::Tipo::Hueco, ruta(primeraHoja(*h)), -1};
      anadir(fondos_, s);
    }
  }

  struct PanelEn {
    const HuecoP* panel;
    std::vector<int> ruta; // in the door's panel tree
  };
  void panel(const HuecoP& p, std::vector<int>& ruta, std::vector<PanelEn>& hojas,
             std::vector<const BaldaPuerta*>& travesanos) {
    if (!p.isSplit() || !p.lower || !p.upper) {
      hojas.push_back({&p, ruta});
      return;
    }
    ruta.push_back(0);
    panel(*p.lower, ruta, hojas, travesanos);
    travesanos.push_back(p.rail.get());
    ruta.back() = 1;
    panel(*p.upper, ruta, hojas, travesanos);
    ruta.pop_back();
  }

  // A door's frame is profile, cut to length: the rails across the door's width, the stiles
  // between them, the intermediate rails between the stiles. Its panels, bottom to top between
  // the rails, fill the frame and go into the grooves of the profiles around them. The slim
  // profile's stiles, which the design draws flat, are as wide as its rails.
  void puerta(const Puerta& p, int indice) {
    const std::string numero = std::to_string(indice + 1);
    const auto pieza = [&](const char* familia, const char* sustantivo, const char* sustantivos,
                           const char* adjetivo, const char* adjetivos, int n) {
      Suelta s = suelta(familia, sustantivo, sustantivos, adjetivo, adjetivos, n, Lugar::Puerta,
                        numero, materiales_.perfilDe(p));
      s.corte = Corte::Perfil;
      s.objeto = {ObjetoDiseno::Tipo::Puerta, {}, indice};
      return s;
    };
    const auto perfil = [&](const BaldaPuerta* caja, Suelta s, bool enHorizontal) {
      if (!caja) return;
      s.largo = mm(enHorizontal ? caja->size.x : caja->size.y);
      anadir(puertas_, s);
    };
    perfil(p.bottomRail.get(),
           pieza("travesano", "Travesaño", "Travesaños", "inferior", "inferiores", 0), true);
    perfil(p.topRail.get(),
           pieza("travesano", "Travesaño", "Travesaños", "superior", "superiores", 0), true);
    perfil(p.leftStile.get(),
           pieza("montante", "Montante", "Montantes", "izquierdo", "izquierdos", 0), false);
    perfil(p.rightStile.get(), pieza("montante", "Montante", "Montantes", "derecho", "derechos", 0),
           false);
    if (!p.rootPanel) return;

    const double travesano = p.bottomRail ? p.bottomRail->size.y : 0;
    const auto cara = [&](const DeepPtr<BaldaPuerta>& montante) {
      return montante && mm(montante->size.x) >= kSinMedida ? montante->size.x : travesano;
    };
    const double luz = p.size.x - cara(p.leftStile) - cara(p.rightStile);

    std::vector<PanelEn> hojas;
    std::vector<const BaldaPuerta*> travesanos;
    std::vector<int> camino;
    panel(*p.rootPanel, camino, hojas, travesanos);
    int k = 0;
    for (size_t i = 0; i < travesanos.size(); ++i) {
      Suelta s = pieza("travesano intermedio", "Travesaño", "Travesaños", "intermedio",
                       "intermedios", static_cast<int>(i) + 1);
      s.largo = mm(luz);
      anadir(puertas_, s);
    }
    for (const PanelEn& h : hojas) {
      ++k; // panels keep their number in the door, listed or not
      if (!medida(mm(h.panel->size.x)) || !medida(mm(h.panel->size.y))) continue;
      const Relleno r = rellenoPanel(*h.panel);
      Suelta s = suelta("panel", "Panel", "Paneles", "", "", k, Lugar::Puerta, numero, r.material);
      s.largo = mm(h.panel->size.y) + 2 * kEncajePanel;
      s.ancho = mm(luz) + 2 * kEncajePanel;
      s.grueso = r.grueso;
      s.corte = r.corte;
      s.objeto = {ObjetoDiseno::Tipo::PanelPuerta, h.ruta, indice};
      anadir(puertas_, s);
    }
  }

  const Pagina& doc_;
  Materiales materiales_;
  std::optional<NombresHuecos> nombres_;
  std::map<const Hueco*, std::vector<int>> rutas_;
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
    piezas.push_back({nombreJunto(j), s.largo, s.ancho, s.grueso, s.material,
                      static_cast<int>(j.size()), s.corte, s.objeto});
  }
  return piezas;
}

const Hoja* hojaDe(const Pieza& p) {
  if (p.corte != Corte::Tablero) return nullptr;
  return p.grueso <= kGruesoTrasera ? &kHojaTrasera : &kHojaTablero;
}

bool cabeEnHoja(const Pieza& p, const Hoja& h) {
  return (p.largo <= h.largo && p.ancho <= h.ancho) || (p.largo <= h.ancho && p.ancho <= h.largo);
}

FilaPiezas cabeceraPiezas() {
  return {"Pieza", "Largo (mm)", "Ancho (mm)", "Grueso (mm)", "Material", "Cantidad"};
}

std::vector<FilaPiezas> filasPiezas(const std::vector<Pieza>& piezas) {
  const auto medidaTexto = [](double mm) { return mm == 0 ? std::string() : textoMilimetros(mm); };
  std::vector<FilaPiezas> filas;
  for (const Pieza& p : piezas)
    filas.push_back({p.nombre, medidaTexto(p.largo), medidaTexto(p.ancho), medidaTexto(p.grueso),
                     p.material, std::to_string(p.cantidad)});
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
