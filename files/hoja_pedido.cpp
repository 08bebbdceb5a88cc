// The order sheet's sections, from the document and the order's texts.
#include "files/hoja_pedido.h"

#include <QLocale>
#include <QString>

#include "files/textos_pedido.h"
#include "room/pagina.h"
#include "wardrobe/armario.h"

namespace {

// Formats with the default locale's decimal sign and no thousands separator, using the fewest
// digits that give the value back; 245.5 gives "245,5 cm" in a locale with a decimal comma.
std::string medida(double cm) {
  QLocale local;
  local.setNumberOptions(QLocale::OmitGroupSeparator);
  return local.toString(cm, 'f', QLocale::FloatingPointShortest).toStdString() + " cm";
}

// Empty parts are skipped so that no stray commas appear; {"", "Muestra"} gives "Muestra", and
// all-empty parts give "".
std::string juntar(const std::vector<std::string>& partes) {
  std::string s;
  for (const std::string& p : partes) {
    if (p.empty()) continue;
    if (!s.empty()) s += ", ";
    s += p;
  }
  return s;
}

// The colour letter, with its shade for the letters that have one; and the sample.
std::string color(const Pagina& doc) {
  std::string letra;
  if (doc.conColor) {
    letra = textoDe(kTextosLetraColor, doc.letraC);
    // Letters from "E1" on come in one shade only.
    if (!letra.empty() && doc.letraC < 7) letra += textoDe(kTextosNumeroColor, doc.numeroC);
    // A colour with no readable letter still shows as a bare "Color", so the row is never blank
    // while conColor is set.
    letra = letra.empty() ? "Color" : "Color " + letra;
  }
  return juntar({letra, doc.muestra ? "Muestra" : ""});
}

std::string perfil(const Pagina& doc) {
  // A profile named "Ninguno", or with no text, shows only its class; "Madera" with "Pino" would
  // give "Madera Pino".
  const auto con = [](const char* clase, const std::string& cual) {
    return cual.empty() || cual == "Ninguno" ? std::string(clase) : std::string(clase) + " " + cual;
  };
  std::string madera, aluminio;
  // An index beyond kMaderasPerfil is not looked up and gives a bare "Madera"; when both flags are
  // set, both profiles are listed, joined by a comma.
  if (doc.perfilEsMadera && doc.perfilMadera < kMaderasPerfil)
    madera = con("Madera", textoDe(kTextosMadera, doc.perfilMadera));
  else if (doc.perfilEsMadera)
    madera = "Madera";
  if (doc.perfilEsAluminio)
    aluminio = con("Aluminio", textoDe(kTextosAluminio, doc.perfilAluminio));
  return juntar({madera, aluminio});
}

std::string cuenta(int n) { return std::to_string(n); }

} // namespace

std::string fechaHoja(const std::string& fecha) {
  // "0/0/00" is how an unset date is stored, so it prints as a blank cell.
  return fecha == "0/0/00" ? std::string() : fecha;
}

std::vector<SeccionHoja> hojaPedido(const Pagina& doc) {
  std::vector<SeccionHoja> hoja;
  hoja.push_back({"Cliente",
                  {{"Nombre", doc.nombre},
                   {"Dirección", doc.direccion},
                   {"Localidad", doc.localidad},
                   {"Teléfono", doc.telefono},
                   {"Móvil", doc.movil}}});
  hoja.push_back({"Pedido",
                  {{"Fecha del pedido", fechaHoja(doc.fecha)},
                   {"Fecha de entrega", fechaHoja(doc.fechaEntrega)},
                   {"Tipo de pedido", textoDe(kTextosAlcance, doc.tipoPedido)}}});

  SeccionHoja armario{"Armario", {}};
  const Armario* a = doc.armario.get();
  // Without a wardrobe the size cells stay empty, but the door and cajeado counts are still filled
  // in.
  armario.filas = {{"Ancho", a ? medida(a->size.x) : ""},
                   {"Alto", a ? medida(a->size.y) : ""},
                   {"Fondo", a ? medida(a->size.z) : ""},
                   {"Puertas", cuenta(static_cast<int>(doc.puertas.size()))},
                   {"Cajeados", cuenta(doc.numCajeados())}};
  hoja.push_back(armario);

  // A zero numTerminal leaves the Manos cell empty and is not looked up in kTextosManos.
  const std::string manos = doc.numTerminal > 0 ? textoDe(kTextosManos, doc.numTerminal) : "";
  hoja.push_back({"Acabados",
                  {{"Madera", textoDe(kTextosMadera, doc.madera)},
                   {"Acabado", textoDe(kTextosTerminal, doc.terminal)},
                   {"Manos", manos},
                   {"Color", color(doc)},
                   {"Interior", doc.interior},
                   {"Perfil", perfil(doc)},
                   {"Costado izquierdo", textoDe(kTextosCostado, doc.costadoIzq)},
                   {"Costado derecho", textoDe(kTextosCostado, doc.costadoDer)}}});

  SeccionHoja paneles{"Paneles de puerta", {}};
  // Each kPaneles entry names a counter field of the document, read through its member pointer;
  // rows follow the table's order.
  for (const DefPanel& p : kPaneles)
    paneles.filas.push_back({textoEtiqueta(p.etiqueta), cuenta(doc.*p.campo)});
  hoja.push_back(paneles);

  std::vector<SeccionHoja> grupos;
  for (const char* g : kGruposRecuento)
    grupos.push_back({textoEtiqueta(g), {}});
  // Group 0 takes the two shelf counts before any other tally, so kGruposRecuento must have at
  // least one entry and every r.grupo must index into it.
  grupos[0].filas.push_back({textoEtiqueta(kEtiquetaBaldasNormales), cuenta(doc.recuentoA)});
  grupos[0].filas.push_back({textoEtiqueta(kEtiquetaBaldasExtraibles), cuenta(doc.recuentoB)});
  for (const DefRecuento& r : kRecuentos)
    grupos[static_cast<size_t>(r.grupo)].filas.push_back(
        {textoEtiqueta(r.etiqueta), cuenta(valorRecuento(doc, r))});
  // The tally groups follow the fixed sections, each group as a section of its own.
  hoja.insert(hoja.end(), grupos.begin(), grupos.end());
  return hoja;
}
