// The project reader: one routine per record, in file order, over the text held in memory.
#include "files/proyecto_reader.h"

#include <istream>
#include <string_view>

#include "base/numeros.h"
#include "document/pagina.h"
#include "files/cp1252.h"
#include "files/formato_proyecto.h"

namespace {

// The same six characters that std::isspace accepts in the "C" locale, tested directly so that the
// installed locale never changes what separates two values.
bool esBlanco(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Reads values the way formatted stream input does (white space before a number is
// skipped), but a number must fill its whole token and a failure is final.
class Lector {
public:
  explicit Lector(std::string_view texto) : t_(texto) {}

  // Each read takes the next run of non-blank characters as its token and passes only that to
  // leerEntero or leerReal; at the end of the text the token is empty and the read fails.
  bool entero(int& v) { return token() && leerEntero(tok_, v); }
  bool real(double& v) { return token() && leerReal(tok_, v); }
  bool booleano(bool& v) {
    // Only the exact tokens "0" and "1" are booleans; "true", "2" or "01" stop the read.
    if (!token() || (tok_ != "0" && tok_ != "1")) return false;
    v = tok_ == "1";
    return true;
  }
  bool vector(Punto& p) { return real(p.x) && real(p.y) && real(p.z); }
  // A list count, refused when the rest of the file cannot hold that many records.
  bool cuenta(std::size_t& n, std::size_t valoresPorRegistro) {
    unsigned long long v = 0;
    if (!token() || !leerNatural(tok_, v)) return false;
    // Each value needs at least one character and one separator, so a record of k values needs at
    // least 2k characters: with 100 characters left and 6 values per record, at most 8 records are
    // accepted (100 / 12 = 8), and a huge count fails before anything is appended.
    if (v > restante() / (2 * valoresPorRegistro)) return false;
    n = static_cast<std::size_t>(v);
    return true;
  }
  // One character, whatever it is: the line break after a record's last value.
  bool caracter() {
    // Consumes the character whether it is blank or not; the writer puts a line break there, so
    // the position lands at the start of the next line.
    if (pos_ >= t_.size()) return false;
    ++pos_;
    return true;
  }
  // The characters up to the next line break, which is dropped.
  bool linea(std::string& s) {
    // Without a final line break the rest is not a line and the read fails, so a file cut in the
    // middle of a text line is refused.
    const std::size_t fin = t_.find('\n', pos_);
    if (fin == std::string_view::npos) return false;
    s.assign(t_.substr(pos_, fin - pos_));
    pos_ = fin + 1;
    return true;
  }
  // A header line, ignored. Blank lines before it are passed over: a wardrobe whose last
  // compartment holds accessories ends with an accessory line, whose line break is still
  // there, before the empty line that closes the wardrobe.
  bool cabecera() {
    while (pos_ < t_.size() && esBlanco(t_[pos_]))
      ++pos_;
    std::string ignorada;
    return linea(ignorada);
  }
  std::size_t restante() const { return t_.size() - pos_; }

private:
  bool token() {
    while (pos_ < t_.size() && esBlanco(t_[pos_]))
      ++pos_;
    const std::size_t inicio = pos_;
    while (pos_ < t_.size() && !esBlanco(t_[pos_]))
      ++pos_;
    tok_ = t_.substr(inicio, pos_ - inicio);
    return !tok_.empty();
  }

  std::string_view t_;
  std::size_t pos_ = 0;
  std::string_view tok_;
};

// Reads one whole line, blanks included, and converts it from code page 1252, in which the writer
// stores texts, to the UTF-8 the document keeps.
bool texto(Lector& in, std::string& destino) {
  std::string linea;
  if (!in.linea(linea)) return false;
  destino = cp1252AUtf8(linea);
  return true;
}

bool punto(Lector& in, MPunto& p) {
  Punto normal;
  bool seleccionado = false;
  if (!(in.entero(p.x) && in.entero(p.y) && in.vector(normal) && in.real(p.angulo) &&
        in.real(p.longitud) && in.booleano(seleccionado)))
    return false;
  p.normal = normal;
  // The stored selection flag is read only to keep the position in step; every point comes back
  // unselected, as the writer always stores 0.
  p.seleccionado = false;
  return true;
}

bool cajeado(Lector& in, Pilar& c) {
  return in.entero(c.tipo) && in.vector(c.tamano) && in.vector(c.posicion) && in.vector(c.rotacion);
}

// A box line: kind, size, position, rotation, shelf type and a selection flag that is read and
// then dropped in favour of false.
bool caja(Lector& in, Cubo& c) {
  bool seleccionado = false;
  if (!(in.entero(c.kind) && in.vector(c.size) && in.vector(c.position) && in.vector(c.rotation) &&
        in.entero(c.shelfType) && in.booleano(seleccionado)))
    return false;
  c.selected = false;
  return in.caracter();
}

bool cajaPuerta(Lector& in, CuboP& c) {
  bool seleccionado = false;
  if (!(in.entero(c.kind) && in.vector(c.size) && in.vector(c.position) && in.vector(c.rotation) &&
        in.booleano(seleccionado)))
    return false;
  c.selected = false;
  return in.caracter();
}

bool accesorio(Lector& in, Instancia& a) {
  return in.vector(a.size) && in.vector(a.position) && in.vector(a.rotation) && in.real(a.gap) &&
         in.real(a.widthFraction) && in.entero(a.rightAligned) && in.booleano(a.movable) &&
         in.entero(a.modelIndex);
}

bool hueco(Lector& in, Hueco& h, int profundidad) {
  // Depth 1 is the root compartment and each split adds one, so a tree with more levels than
  // kProfundidadMaxima is refused before any of it is built.
  if (profundidad > formato::kProfundidadMaxima) return false;
  int conBalda = 0;
  bool seleccionado = false;
  if (!(in.entero(h.kind) && in.entero(conBalda) && in.caracter() && in.vector(h.size) &&
        in.vector(h.position) && in.vector(h.rotation) && in.booleano(seleccionado) &&
        in.real(h.height) && in.real(h.instanceCount) && in.real(h.usedHeight) &&
        in.real(h.fixedHeight) && in.caracter()))
    return false;
  h.selected = false;
  if (!h.box) h.box = std::make_unique<Cubo>();
  if (!caja(in, *h.box)) return false;
  // The stored instanceCount only says whether a list follows; when it does, the count line after
  // it replaces the value, so the two agree after reading.
  if (h.instanceCount != 0) {
    std::size_t n = 0;
    if (!in.cuenta(n, formato::kValoresAccesorio)) return false;
    h.instanceCount = static_cast<double>(n);
    for (std::size_t i = 0; i < n; ++i) {
      Instancia a;
      if (!accesorio(in, a)) return false;
      h.instances.push_back(a);
    }
  }
  // Any flag other than 1 means an undivided compartment; a divided one is followed by its board
  // box, then the first child's whole subtree, then the second's.
  if (conBalda != 1) return true;
  h.board = std::make_unique<Balda>();
  h.first = std::make_unique<Hueco>();
  h.second = std::make_unique<Hueco>();
  return caja(in, *h.board) && hueco(in, *h.first, profundidad + 1) &&
         hueco(in, *h.second, profundidad + 1);
}

bool armario(Lector& in, Armario& a) {
  // The wardrobe's own line of size, position, rotation, back thickness and door space, then four
  // boxes in plinth, left, right, top order, then the compartment tree.
  if (!(in.vector(a.size) && in.vector(a.position) && in.vector(a.rotation) &&
        in.real(a.backThickness) && in.real(a.doorSpace) && in.caracter()))
    return false;
  if (!(caja(in, a.plinth) && caja(in, a.leftSide) && caja(in, a.rightSide) &&
        caja(in, a.topPanel)))
    return false;
  if (!a.rootCompartment) a.rootCompartment = std::make_unique<Hueco>();
  return hueco(in, *a.rootCompartment, 1);
}

bool panel(Lector& in, HuecoP& p, int profundidad) {
  if (profundidad > formato::kProfundidadMaxima) return false;
  int conRiel = 0;
  bool seleccionado = false;
  if (!(in.entero(p.kind) && in.entero(conRiel) && in.caracter() && in.vector(p.size) &&
        in.vector(p.position) && in.vector(p.rotation) && in.booleano(seleccionado) &&
        in.real(p.height) && in.entero(p.doorIndex) && in.entero(p.texture) &&
        in.entero(p.colour) && in.caracter()))
    return false;
  p.selected = false;
  p.box = std::make_unique<BaldaPuerta>();
  if (!cajaPuerta(in, *p.box)) return false;
  p.box->doorIndex = p.doorIndex;
  // The rail's doorIndex is the first value on the rail's box line, read here before cajaPuerta
  // takes the rest of that line.
  if (conRiel != 1) return true;
  p.rail = std::make_unique<BaldaPuerta>();
  p.lower = std::make_unique<HuecoP>();
  p.upper = std::make_unique<HuecoP>();
  return in.entero(p.rail->doorIndex) && cajaPuerta(in, *p.rail) &&
         panel(in, *p.lower, profundidad + 1) && panel(in, *p.upper, profundidad + 1);
}

bool puerta(Lector& in, Puerta& p) {
  if (!(in.entero(p.type) && in.entero(p.index) && in.vector(p.size) && in.vector(p.position) &&
        in.vector(p.rotation)))
    return false;
  // The frame is stored bottom, left, right, top.
  for (auto* pieza : {&p.bottomRail, &p.leftStile, &p.rightStile, &p.topRail}) {
    *pieza = std::make_unique<BaldaPuerta>();
    if (!cajaPuerta(in, **pieza)) return false;
    (*pieza)->doorIndex = p.index;
  }
  p.rootPanel = std::make_unique<HuecoP>();
  return panel(in, *p.rootPanel, 1);
}

bool documento(Lector& in, Pagina& doc) {
  std::string ignorada;
  if (!in.linea(ignorada)) return false;
  for (std::string* t : {&doc.nombre, &doc.direccion, &doc.localidad, &doc.telefono, &doc.movil,
                         &doc.fecha, &doc.fechaEntrega})
    if (!texto(in, *t)) return false;

  // Skips the wall header, reads the three wall integers, then steps off their line end with
  // caracter(); without it linea would read the interior text as empty.
  if (!(in.linea(ignorada) && in.entero(doc.altura) && in.entero(doc.grosor) &&
        in.entero(doc.moldura) && in.caracter() && texto(in, doc.interior)))
    return false;

  // From here each section starts with caracter() and cabecera(), which together step over the
  // last line end and any blank lines, then drop the header line.
  if (!(in.caracter() && in.cabecera() && in.real(doc.altillo) && in.real(doc.grosorF) &&
        in.real(doc.zocalo) && in.real(doc.espesorBalda) && in.real(doc.profundidad) &&
        in.entero(doc.tipoPedido)))
    return false;

  if (!(in.caracter() && in.cabecera() && in.entero(doc.madera) && in.entero(doc.terminal) &&
        in.entero(doc.numTerminal) && in.booleano(doc.conColor) && in.entero(doc.letraC) &&
        in.entero(doc.numeroC) && in.booleano(doc.muestra) && in.booleano(doc.perfilEsMadera) &&
        in.entero(doc.perfilMadera) && in.booleano(doc.perfilEsAluminio) &&
        in.entero(doc.perfilAluminio) && in.entero(doc.lNormal) && in.caracter()))
    return false;
  for (int* v :
       {&doc.lViselada, &doc.lMadera, &doc.persiana, &doc.lColor, &doc.lOxidoCol, &doc.lMelamina,
        &doc.cTraslucido, &doc.cTRasDise, &doc.cTMadera, &doc.costadoIzq, &doc.costadoDer})
    if (!in.entero(*v)) return false;

  std::size_t n = 0;
  if (!(in.caracter() && in.cabecera() && in.cuenta(n, formato::kValoresPunto))) return false;
  for (std::size_t i = 0; i < n; ++i) {
    MPunto p;
    if (!punto(in, p)) return false;
    doc.puntos.push_back(p);
  }
  if (!in.cuenta(n, formato::kValoresCajeado)) return false;
  for (std::size_t i = 0; i < n; ++i) {
    Pilar c;
    if (!cajeado(in, c)) return false;
    doc.cajeados.push_back(c);
  }

  int conArmario = 0;
  if (!(in.caracter() && in.cabecera() && in.entero(conArmario))) return false;
  if (conArmario == 1) {
    doc.armario = std::make_unique<Armario>();
    if (!armario(in, *doc.armario)) return false;
  }

  if (!(in.caracter() && in.cabecera() && in.cuenta(n, formato::kValoresPuerta))) return false;
  // numPuertas takes the count before any door is read, so during the loop it may be ahead of
  // puertas.size(); on failure the whole document is restored anyway.
  doc.numPuertas = static_cast<int>(n);
  for (std::size_t i = 0; i < n; ++i) {
    doc.puertas.emplace_back(0, Puerta::TypeSlim);
    if (!puerta(in, doc.puertas.back())) return false;
  }
  // One integer per entry that recuentos already has; any text after them is not looked at.
  for (int& r : doc.recuentos)
    if (!in.entero(r)) return false;
  return true;
}

// Windows text mode: "\r\n" reads as one line break.
std::string sinRetornos(std::string t) {
  // Compacts in place: only a CR directly before an LF is dropped, so "a\r\nb\r" becomes "a\nb\r"
  // and a lone CR is kept.
  std::size_t j = 0;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (!(t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n')) t[j++] = t[i];
  t.resize(j);
  return t;
}

} // namespace

bool leerProyecto(Pagina& doc, const std::string& contenido) {
  const std::string texto = sinRetornos(contenido);
  Lector in(texto);
  // A file refused half way leaves the document exactly as it was given.
  const Pagina antes = doc;
  if (documento(in, doc)) return true;
  doc = antes;
  return false;
}

bool leerProyecto(Pagina& doc, std::istream& in) {
  std::string contenido;
  char bloque[65536];
  // read() returns false on the last, short block, yet gcount() still counts its bytes; the loop
  // appends them and then leaves through the !in test.
  while (in.read(bloque, sizeof bloque) || in.gcount() > 0) {
    contenido.append(bloque, static_cast<std::size_t>(in.gcount()));
    // Checked after each 64 KiB block, so reading stops as soon as the total passes kBytesMaximos
    // instead of loading a file of any size.
    if (contenido.size() > formato::kBytesMaximos) return false;
    if (!in) break;
  }
  // Only a real read error is refused here; reaching the end sets failbit and eofbit but not
  // badbit.
  if (in.bad()) return false;
  return leerProyecto(doc, contenido);
}
