// The order sheet says in words what the order form holds, and says nothing rather than
// something wrong when a file holds a number no list has.
#include <gtest/gtest.h>

#include <QLocale>

#include "order/hoja_pedido.h"
#include "tests/model/proyecto_rico.h"

namespace {

// The value of row `etiqueta` of section `seccion`; "(no row)" when there is none.
std::string valor(const std::vector<SeccionHoja>& hoja, const std::string& seccion,
                  const std::string& etiqueta) {
  // Checks every section with the given title, not only the first, and returns the value of the
  // first row whose label matches.
  for (const SeccionHoja& s : hoja)
    if (s.titulo == seccion)
      for (const FilaHoja& f : s.filas)
        if (f.etiqueta == etiqueta) return f.valor;
  // This marker differs from the empty string, so a row that exists but reads as nothing is told
  // apart from a row the sheet lacks.
  return "(no row)";
}

// One expected row: section title, row label and the text the sheet should show, compared as
// std::string.
struct Fila {
  const char* seccion;
  const char* etiqueta;
  const char* valor;
};

class HojaPedido : public ::testing::Test {
protected:
  // Fixes the default locale to Spanish (Spain) so decimals read with a comma, as the depth "61,5
  // cm" expects, whatever the machine's locale is; TearDown puts the system locale back for later
  // tests.
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
  void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

} // namespace

TEST_F(HojaPedido, EveryChoiceOfTheOrderReadsAsTheFormShowsIt) {
  Pagina doc;
  FakeHost host;
  doc.reiniciar(host);
  proyecto_rico::construir(doc);
  // Set after construir, so these three override whatever the built project holds for them.
  doc.numTerminal = 2;
  doc.letraC = 3;
  doc.numeroC = 1;
  const auto hoja = hojaPedido(doc);
  const Fila filas[] = {
      {"Cliente", "Nombre", "Ramón Gómez Núñez"},
      {"Cliente", "Localidad", "León"},
      {"Pedido", "Fecha del pedido", "5/3/09"},
      {"Pedido", "Fecha de entrega", "20/4/09"},
      {"Pedido", "Tipo de pedido", "Completo"},
      {"Armario", "Ancho", "333 cm"},
      {"Armario", "Fondo", "61,5 cm"},
      {"Armario", "Puertas", "3"},
      {"Armario", "Cajeados", "2"},
      {"Acabados", "Madera", "Cerezo"},
      {"Acabados", "Acabado", "Barnizado"},
      {"Acabados", "Manos", "2"},
      {"Acabados", "Color", "Color M2, Muestra"},
      {"Acabados", "Interior", "Haya vaporizada"},
      {"Acabados", "Perfil", "Aluminio Bronce"},
      {"Acabados", "Costado izquierdo", "Madera"},
      {"Acabados", "Costado derecho", "Luna Color"},
      {"Paneles de puerta", "Luna Normal", "1"},
      {"Paneles de puerta", "Cristal Traslúcido", "8"},
      {"Paneles de puerta", "Cristal Transpa./Madera", "10"},
      {"Estantes", "Normal", "2"},
      {"Estantes", "Extraible", "1"},
      {"Cajones", "Madera", "1"},
      {"Cajones", "Cristal", "1"},
      {"Colgadores", "Abatible", "1"},
      {"Pantaloneros", "Percha", "1"},
      {"Otros", "Corbatero", "1"},
      {"Zapateros", "Inox", "1"},
  };
  // The section and label go into the failure message so a mismatch names its row.
  for (const Fila& f : filas)
    EXPECT_EQ(valor(hoja, f.seccion, f.etiqueta), f.valor) << f.seccion << " / " << f.etiqueta;
}

TEST_F(HojaPedido, NumbersNoListHasAndUnsetDatesReadAsNothing) {
  Pagina doc;
  // Each number here lies past what the sheet's lists hold, or below zero as -3 does; such fields
  // must read as empty text, and colour and profile keep only the word their flag gives.
  doc.madera = 40;
  doc.terminal = -3;
  doc.numTerminal = 9;
  doc.conColor = true;
  doc.letraC = 99;
  doc.perfilEsAluminio = true;
  doc.perfilAluminio = 77;
  doc.costadoIzq = 5;
  doc.tipoPedido = 8;
  const auto hoja = hojaPedido(doc);
  const Fila filas[] = {
      {"Acabados", "Madera", ""},         {"Acabados", "Acabado", ""},
      {"Acabados", "Manos", ""},          {"Acabados", "Color", "Color"},
      {"Acabados", "Perfil", "Aluminio"}, {"Acabados", "Costado izquierdo", ""},
      {"Pedido", "Tipo de pedido", ""},   {"Pedido", "Fecha del pedido", ""},
      {"Armario", "Ancho", ""},           {"Armario", "Puertas", "0"},
  };
  // Same check as above: an absent row reads "(no row)" and so fails against an expected empty
  // value.
  for (const Fila& f : filas)
    EXPECT_EQ(valor(hoja, f.seccion, f.etiqueta), f.valor) << f.seccion << " / " << f.etiqueta;
}
