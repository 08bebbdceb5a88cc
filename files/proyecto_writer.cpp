// The project writer: one routine per record, called in file order.
#include "files/proyecto_writer.h"

#include <ostream>

#include "base/numeros.h"
#include "document/pagina.h"
#include "files/cp1252.h"
#include "files/formato_proyecto.h"

namespace {

// Builds the text: values of a record separated by one TAB, each record ending its line.
class Salida {
public:
  // Every value goes through valor, which puts a TAB before all but the first value of a line, so
  // a record of k values holds exactly k-1 TABs.
  Salida& real(double v) { return valor(textoReal(v)); }
  Salida& entero(long long v) { return valor(textoEntero(v)); }
  Salida& booleano(bool b) { return valor(b ? "1" : "0"); }
  Salida& vector(const Punto& p) { return real(p.x).real(p.y).real(p.z); }
  // Ends the record; the next value starts a new line without a leading TAB.
  void fin() {
    texto += '\n';
    primero_ = true;
  }
  // A text of the document on a line of its own. A line break inside it would end the
  // line early and shift every record after it, so it becomes a space.
  void lineaTexto(const std::string& utf8) {
    // Converted to code page 1252 first, then line breaks replaced, so the reader's linea() sees
    // exactly one line per text.
    std::string t = utf8ACp1252(utf8);
    for (char& c : t)
      if (c == '\n' || c == '\r') c = ' ';
    texto += t;
    fin();
  }
  // Headers are written as given, already in code page 1252; the reader skips them without
  // checking their words.
  void cabecera(const char* cp1252) {
    texto += cp1252;
    fin();
  }

  std::string texto;

private:
  Salida& valor(const std::string& v) {
    if (!primero_) texto += '\t';
    texto += v;
    primero_ = false;
    return *this;
  }
  bool primero_ = true;
};

void punto(Salida& s, const MPunto& p) {
  // A point with no normal is stored as a default Punto, and every point as unselected.
  s.entero(p.x).entero(p.y).vector(p.normal.value_or(Punto())).real(p.angulo).real(p.longitud);
  s.booleano(false).fin();
}

void cajeado(Salida& s, const Pilar& c) {
  s.entero(c.tipo).vector(c.tamano).vector(c.posicion).vector(c.rotacion).fin();
}

void caja(Salida& s, const Cubo* c) {
  // A missing box is written as a default one, so the reader, which always expects a box line
  // here, stays in step.
  const Cubo vacia;
  if (!c) c = &vacia;
  s.entero(c->kind).vector(c->size).vector(c->position).vector(c->rotation);
  s.entero(c->shelfType).booleano(false).fin();
}

void cajaPuertaEnLinea(Salida& s, const CuboP& c) {
  s.entero(c.kind).vector(c.size).vector(c.position).vector(c.rotation).booleano(false).fin();
}

void cajaPuerta(Salida& s, const BaldaPuerta* c) {
  const BaldaPuerta vacia;
  cajaPuertaEnLinea(s, c ? *c : vacia);
}

void accesorio(Salida& s, const Instancia& a) {
  s.vector(a.size).vector(a.position).vector(a.rotation).real(a.gap).real(a.widthFraction);
  s.entero(a.rightAligned).booleano(a.movable).entero(a.modelIndex).fin();
}

bool hueco(Salida& s, const Hueco& h, int profundidad) {
  if (profundidad > formato::kProfundidadMaxima) return false;
  // Split only when board and both children exist; with any of them missing the compartment is
  // written, and read back, as undivided.
  const bool dividido = h.board && h.first && h.second;
  s.entero(h.kind).entero(dividido ? 1 : 0).fin();
  s.vector(h.size).vector(h.position).vector(h.rotation).booleano(false).real(h.height);
  s.real(h.instanceCount).real(h.usedHeight).real(h.fixedHeight).fin();
  caja(s, h.box.get());
  // Same test as the reader: a zero instanceCount writes no count line and none of its instances.
  if (h.instanceCount != 0) {
    // The count line holds instances.size(), which the reader then stores as instanceCount.
    s.entero(static_cast<long long>(h.instances.size())).fin();
    for (const Instancia& a : h.instances)
      accesorio(s, a);
  }
  if (!dividido) return true;
  caja(s, h.board.get());
  return hueco(s, *h.first, profundidad + 1) && hueco(s, *h.second, profundidad + 1);
}

bool armario(Salida& s, const Armario& a) {
  s.vector(a.size).vector(a.position).vector(a.rotation).real(a.backThickness);
  s.real(a.doorSpace).fin();
  caja(s, &a.plinth);
  caja(s, &a.leftSide);
  caja(s, &a.rightSide);
  caja(s, &a.topPanel);
  const Hueco vacio;
  // An absent root compartment is written as a default one, since the reader always reads one.
  return hueco(s, a.rootCompartment ? *a.rootCompartment : vacio, 1);
}

bool panel(Salida& s, const HuecoP& p, int profundidad) {
  if (profundidad > formato::kProfundidadMaxima) return false;
  const bool dividido = p.rail && p.lower && p.upper;
  s.entero(p.kind).entero(dividido ? 1 : 0).fin();
  s.vector(p.size).vector(p.position).vector(p.rotation).booleano(false).real(p.height);
  s.entero(p.doorIndex).entero(p.texture).entero(p.colour).fin();
  cajaPuerta(s, p.box.get());
  if (!dividido) return true;
  // No fin(): the rail's doorIndex shares the line of its box, where the reader expects it first.
  s.entero(p.rail->doorIndex);
  cajaPuertaEnLinea(s, *p.rail);
  return panel(s, *p.lower, profundidad + 1) && panel(s, *p.upper, profundidad + 1);
}

bool puerta(Salida& s, const Puerta& p) {
  s.entero(p.type).entero(p.index).vector(p.size).vector(p.position).vector(p.rotation).fin();
  // The file keeps the frame in this order, not in the order of the fields.
  cajaPuerta(s, p.bottomRail.get());
  cajaPuerta(s, p.leftStile.get());
  cajaPuerta(s, p.rightStile.get());
  cajaPuerta(s, p.topRail.get());
  const HuecoP vacio;
  return panel(s, p.rootPanel ? *p.rootPanel : vacio, 1);
}

} // namespace

bool textoProyecto(const Pagina& doc, std::string& texto) {
  Salida s;
  s.cabecera(formato::kCliente);
  for (const std::string* t : {&doc.nombre, &doc.direccion, &doc.localidad, &doc.telefono,
                               &doc.movil, &doc.fecha, &doc.fechaEntrega})
    s.lineaTexto(*t);

  s.cabecera(formato::kPared);
  s.entero(doc.altura).entero(doc.grosor).entero(doc.moldura).fin();
  s.lineaTexto(doc.interior);

  s.cabecera(formato::kGeneral);
  s.real(doc.altillo).real(doc.grosorF).real(doc.zocalo).real(doc.espesorBalda);
  s.real(doc.profundidad).entero(doc.tipoPedido).fin();

  s.cabecera(formato::kCompleto);
  s.entero(doc.madera).entero(doc.terminal).entero(doc.numTerminal).booleano(doc.conColor);
  s.entero(doc.letraC).entero(doc.numeroC).booleano(doc.muestra).booleano(doc.perfilEsMadera);
  s.entero(doc.perfilMadera).booleano(doc.perfilEsAluminio).entero(doc.perfilAluminio);
  s.entero(doc.lNormal).fin();
  // These eleven go on the line after lNormal, which the reader reaches with caracter() and reads
  // in this order.
  for (int v : {doc.lViselada, doc.lMadera, doc.persiana, doc.lColor, doc.lOxidoCol, doc.lMelamina,
                doc.cTraslucido, doc.cTRasDise, doc.cTMadera, doc.costadoIzq, doc.costadoDer})
    s.entero(v);
  s.fin();

  s.cabecera(formato::kTabiques);
  s.entero(static_cast<long long>(doc.puntos.size())).fin();
  for (const MPunto& p : doc.puntos)
    punto(s, p);
  s.entero(static_cast<long long>(doc.cajeados.size())).fin();
  for (const Pilar& c : doc.cajeados)
    cajeado(s, c);

  s.cabecera(formato::kArmario);
  if (doc.armario) {
    s.entero(1).fin();
    if (!armario(s, *doc.armario)) return false;
    // An empty line closes the wardrobe; the reader's cabecera() passes over it before the doors
    // header.
    s.fin();
  } else {
    s.entero(0).fin();
  }

  s.cabecera(formato::kPuertas);
  s.entero(static_cast<long long>(doc.puertas.size())).fin();
  for (const Puerta& p : doc.puertas)
    if (!puerta(s, p)) return false;
  // Every tally on one closing line, as many as recuentos holds.
  for (int r : doc.recuentos)
    s.entero(r);
  s.fin();

  // texto is replaced only here, after every depth check has passed.
  texto = std::move(s.texto);
  return true;
}

bool escribirProyecto(const Pagina& doc, std::ostream& out) {
  std::string texto;
  if (!textoProyecto(doc, texto)) return false;
  out.write(texto.data(), static_cast<std::streamsize>(texto.size()));
  // Flushed before the state is read, so a failure while emptying the buffer is reported too.
  out.flush();
  return static_cast<bool>(out);
}
