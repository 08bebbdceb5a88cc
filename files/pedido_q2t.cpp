// The .q2t order file built with Qt's JSON classes: choices as their texts, lengths in
// centimetres, the cut list in millimetres.
#include "files/pedido_q2t.h"

#include <QDate>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstdio>

#include "checks/comprobaciones.h"
#include "document/alcance_pedido.h"
#include "document/pagina.h"
#include "order/lista_piezas.h"
#include "order/textos_pedido.h"
#include "wardrobe/armario.h"
#include "wardrobe/hueco.h"

namespace {

constexpr int kVersion = 2;
// What the order form's interior edit holds when nothing was typed in it.
constexpr const char* kInteriorSinElegir = "------";

QString texto(const std::string& s) { return QString::fromStdString(s); }

// A list item as its text, null when the index names none.
QJsonValue item(const char* t) { return t ? QJsonValue(QString::fromUtf8(t)) : QJsonValue(); }

// Centimetres to a tenth of a millimetre, as far as the design is precise.
QJsonValue cm(double v) { return std::round(v * 100.0) / 100.0; }

// A form label as a name: "Luna Normal:" gives "Luna Normal", " Estantes " gives "Estantes".
QString nombreDeEtiqueta(const char* etiqueta) {
  QString n = QString::fromUtf8(etiqueta).trimmed();
  if (n.endsWith(':')) n.chop(1);
  return n.trimmed();
}

// A date kept as d/m/yy as an ISO date, null when there is none ("0/0/00", empty, damaged).
QJsonValue fecha(const std::string& dmy) {
  int d = 0, m = 0, a = 0;
  char resto = 0;
  if (std::sscanf(dmy.c_str(), "%d/%d/%d%c", &d, &m, &a, &resto) != 3 || a < 0 || a > 99) return {};
  const QDate dia(2000 + a, m, d);
  return dia.isValid() ? QJsonValue(dia.toString(Qt::ISODate)) : QJsonValue();
}

QJsonObject cliente(const Pagina& doc) {
  return {{"nombre", texto(doc.nombre)},
          {"direccion", texto(doc.direccion)},
          {"localidad", texto(doc.localidad)},
          {"telefono", texto(doc.telefono)},
          {"movil", texto(doc.movil)},
          {"fechaPedido", fecha(doc.fecha)},
          {"fechaEntrega", fecha(doc.fechaEntrega)}};
}

QJsonValue armario(const Pagina& doc) {
  if (!doc.armario) return {};
  const Armario& a = *doc.armario;
  return QJsonObject{{"ancho", cm(a.size.x)},
                     {"alto", cm(a.size.y)},
                     {"fondo", cm(a.size.z)},
                     {"grosorFondo", cm(a.backThickness)},
                     {"alcance", item(textoAlcance(alcancePedido(doc)))},
                     {"cajeados", doc.numCajeados()}};
}

QJsonValue color(const Pagina& doc) {
  if (!doc.conColor) return {};
  // Letters from "E1" on come in one shade, and the form shows no number for them.
  const bool conNumero = doc.letraC >= 0 && doc.letraC < kPrimeraLetraSinNumero;
  return QJsonObject{{"letra", item(textoLetraColor(doc.letraC))},
                     {"numero", conNumero ? item(textoNumeroColor(doc.numeroC)) : QJsonValue()}};
}

QJsonObject pedido(const Pagina& doc) {
  QJsonObject paneles;
  for (const CuentaPaneles& c : cuentasPaneles())
    paneles[nombreDeEtiqueta(c.etiqueta)] = doc.*c.campo;
  const QString interior = texto(doc.interior).trimmed();
  QJsonValue perfil;
  if (doc.perfilEsMadera) perfil = "Madera";
  if (doc.perfilEsAluminio) perfil = "Aluminio";
  return {{"madera", item(textoMadera(doc.madera))},
          {"acabado", item(textoAcabado(doc.terminal))},
          {"manos", item(textoManos(doc.numTerminal))},
          {"color", color(doc)},
          {"muestra", doc.muestra},
          {"interior", interior.isEmpty() || interior == kInteriorSinElegir ? QJsonValue()
                                                                            : QJsonValue(interior)},
          {"perfil", perfil},
          {"perfilMadera", item(textoPerfilMadera(doc.perfilMadera))},
          {"perfilAluminio", item(textoAluminio(doc.perfilAluminio))},
          {"paneles", paneles},
          {"costadoIzquierdo", item(textoCostado(doc.costadoIzq))},
          {"costadoDerecho", item(textoCostado(doc.costadoDer))}};
}

void hojas(const HuecoP& p, QJsonArray& out) {
  if (p.isSplit() && p.lower && p.upper) {
    hojas(*p.lower, out);
    hojas(*p.upper, out);
    return;
  }
  out.append(QJsonObject{{"panel", out.size() + 1},
                         {"alto", cm(p.size.y)},
                         {"ancho", cm(p.size.x)},
                         {"acabado", item(textoTextura(p.texture))},
                         {"color", item(textoColor(p.colour))}});
}

QJsonArray puertas(const Pagina& doc) {
  QJsonArray out;
  for (const Puerta& p : doc.puertas) {
    QJsonArray paneles;
    if (p.rootPanel) hojas(*p.rootPanel, paneles);
    out.append(QJsonObject{{"puerta", out.size() + 1},
                           {"tipo", item(textoTipoPuerta(p.type))},
                           {"ancho", cm(p.size.x)},
                           {"alto", cm(p.size.y)},
                           {"paneles", paneles}});
  }
  return out;
}

// The tallies by group and label, counted into a document of their own so that exporting
// changes nothing.
QJsonObject recuentos(const Pagina& doc) {
  Pagina cuenta;
  if (doc.armario && doc.armario->rootCompartment) doc.armario->rootCompartment->countParts(cuenta);
  const std::array<const char*, 6>& grupos = gruposRecuento();
  std::array<QJsonObject, 6> porGrupo;
  porGrupo[0][nombreDeEtiqueta(kEtiquetaBaldasNormales)] = cuenta.recuentoA;
  porGrupo[0][nombreDeEtiqueta(kEtiquetaBaldasExtraibles)] = cuenta.recuentoB;
  for (const RecuentoAccesorios& r : recuentosAccesorios())
    porGrupo[static_cast<size_t>(r.grupo)][nombreDeEtiqueta(r.etiqueta)] = valorRecuento(cuenta, r);
  QJsonObject out;
  for (size_t g = 0; g < grupos.size(); ++g)
    out[nombreDeEtiqueta(grupos[g])] = porGrupo[g];
  return out;
}

// A size the piece has not (a profile's width, an unfinished panel's thickness) is null.
QJsonValue medidaPieza(double mm) { return mm == 0 ? QJsonValue() : QJsonValue(mm); }

QJsonArray piezas(const Pagina& doc) {
  QJsonArray out;
  for (const Pieza& p : listaPiezas(doc))
    out.append(QJsonObject{{"pieza", texto(p.nombre)},
                           {"largo", p.largo},
                           {"ancho", medidaPieza(p.ancho)},
                           {"grueso", medidaPieza(p.grueso)},
                           {"material", texto(p.material)},
                           {"cantidad", p.cantidad}});
  return out;
}

// What the design checks find: the order goes out with its problems, never held back by them.
QJsonArray comprobaciones(const Pagina& doc) {
  QJsonArray out;
  for (const Problema& p : comprobarDiseno(doc))
    out.append(QJsonObject{{"tipo", codigoGravedad(p.gravedad)},
                           {"codigo", texto(p.codigo)},
                           {"texto", texto(p.texto)},
                           {"arreglo", texto(p.arreglo)}});
  return out;
}

} // namespace

std::string textoPedidoQ2t(const Pagina& doc) {
  const QJsonObject raiz{
      {"formato", "q2t"},
      {"version", kVersion},
      {"proyecto", QFileInfo(QString::fromStdString(doc.archivo)).fileName()},
      {"cliente", cliente(doc)},
      {"armario", armario(doc)},
      {"pedido", pedido(doc)},
      {"puertas", puertas(doc)},
      {"recuentos", recuentos(doc)},
      {"piezas", piezas(doc)},
      {"comprobaciones", comprobaciones(doc)},
  };
  return QJsonDocument(raiz).toJson(QJsonDocument::Indented).toStdString();
}
