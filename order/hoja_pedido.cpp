// The order sheet's sections, from the document and the order's texts.
#include "order/hoja_pedido.h"

#include <QLocale>
#include <QString>

#include "document/alcance_pedido.h"
#include "document/pagina.h"
#include "order/textos_pedido.h"
#include "wardrobe/armario.h"

namespace {

// A list item, or nothing when the document's index names none.
std::string texto(const char* t) { return t ? t : ""; }

// A label without the colon and blanks the order form puts around it: "Luna Normal:" reads
// "Luna Normal", " Cajones " reads "Cajones".
std::string etiqueta(const char* e) {
  // Trailing blanks and colons are stripped in any mix, then leading blanks; a label made only of
  // these reads as empty.
  std::string s = texto(e);
  while (!s.empty() && (s.back() == ' ' || s.back() == ':'))
    s.pop_back();
  const size_t inicio = s.find_first_not_of(' ');
  return inicio == std::string::npos ? std::string() : s.substr(inicio);
}

std::string medida(double cm) {
  QLocale local;
  local.setNumberOptions(QLocale::OmitGroupSeparator);
  // The number uses the default locale's decimal mark, with no grouping and the fewest digits, so
  // 1200.5 may read "1200,5 cm".
  return local.toString(cm, 'f', QLocale::FloatingPointShortest).toStdString() + " cm";
}

std::string juntar(const std::vector<std::string>& partes) {
  std::string s;
  for (const std::string& p : partes) {
    // Empty parts are skipped, so no stray commas appear; all empty gives an empty value.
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
    letra = texto(textoLetraColor(doc.letraC));
    // The shade number is added only when the letter has text and lies below
    // kPrimeraLetraSinNumero; a letter with no text still yields "Color".
    if (!letra.empty() && doc.letraC < kPrimeraLetraSinNumero)
      letra += texto(textoNumeroColor(doc.numeroC));
    letra = letra.empty() ? "Color" : "Color " + letra;
  }
  return juntar({letra, doc.muestra ? "Muestra" : ""});
}

std::string perfil(const Pagina& doc) {
  const auto con = [](const char* clase, const char* cual) {
    const std::string c = texto(cual);
    // A class with no choice, or "Ninguno", reads as the class alone. Both classes can show at
    // once: "Madera, Aluminio X".
    return c.empty() || c == "Ninguno" ? std::string(clase) : std::string(clase) + " " + c;
  };
  return juntar({doc.perfilEsMadera ? con("Madera", textoPerfilMadera(doc.perfilMadera)) : "",
                 doc.perfilEsAluminio ? con("Aluminio", textoAluminio(doc.perfilAluminio)) : ""});
}

std::string cuenta(int n) { return std::to_string(n); }

} // namespace

std::string fechaHoja(const std::string& fecha) {
  // Only the exact text "0/0/00" means unset; any other string passes through unchanged.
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
                   {"Tipo de pedido", texto(textoAlcance(alcancePedido(doc)))}}});

  SeccionHoja armario{"Armario", {}};
  const Armario* a = doc.armario.get();
  // Without a wardrobe the three sizes stay empty, but the door and cajeado counts are still
  // given.
  armario.filas = {{"Ancho", a ? medida(a->size.x) : ""},
                   {"Alto", a ? medida(a->size.y) : ""},
                   {"Fondo", a ? medida(a->size.z) : ""},
                   {"Puertas", cuenta(static_cast<int>(doc.puertas.size()))},
                   {"Cajeados", cuenta(doc.numCajeados())}};
  hoja.push_back(armario);

  // Manos is left empty when numTerminal is zero or below, without asking textoManos.
  const std::string manos = doc.numTerminal > 0 ? texto(textoManos(doc.numTerminal)) : "";
  hoja.push_back({"Acabados",
                  {{"Madera", texto(textoMadera(doc.madera))},
                   {"Acabado", texto(textoAcabado(doc.terminal))},
                   {"Manos", manos},
                   {"Color", color(doc)},
                   {"Interior", doc.interior},
                   {"Perfil", perfil(doc)},
                   {"Costado izquierdo", texto(textoCostado(doc.costadoIzq))},
                   {"Costado derecho", texto(textoCostado(doc.costadoDer))}}});

  SeccionHoja paneles{"Paneles de puerta", {}};
  for (const CuentaPaneles& p : cuentasPaneles())
    paneles.filas.push_back({etiqueta(p.etiqueta), cuenta(doc.*p.campo)});
  hoja.push_back(paneles);

  std::vector<SeccionHoja> grupos;
  for (const char* g : gruposRecuento())
    grupos.push_back({etiqueta(g), {}, true});
  // The two shelf counts lead the first tally group, ahead of any accessories that belong to it.
  grupos[0].filas.push_back({etiqueta(kEtiquetaBaldasNormales), cuenta(doc.recuentoA)});
  grupos[0].filas.push_back({etiqueta(kEtiquetaBaldasExtraibles), cuenta(doc.recuentoB)});
  // Accessory rows go to the group indexed by r.grupo, in the order recuentosAccesorios lists
  // them.
  for (const RecuentoAccesorios& r : recuentosAccesorios())
    grupos[static_cast<size_t>(r.grupo)].filas.push_back(
        {etiqueta(r.etiqueta), cuenta(valorRecuento(doc, r))});
  // The narrow tally sections come last, in the order of gruposRecuento.
  hoja.insert(hoja.end(), grupos.begin(), grupos.end());
  return hoja;
}
