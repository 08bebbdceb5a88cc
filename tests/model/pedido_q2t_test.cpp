// The order file: a stored project exported and parsed back field by field, the choices as the
// form's texts, and what a design without a wardrobe or choices gives.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "checks/comprobaciones.h"
#include "document/pagina.h"
#include "files/pedido_q2t.h"
#include "files/proyecto_archivo.h"
#include "order/lista_piezas.h"
#include "tests/fake_host.h"

namespace {

QJsonObject parsear(const std::string& texto) {
  QJsonParseError error;
  const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(texto), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  EXPECT_TRUE(json.isObject());
  return json.object();
}

class PedidoQ2tTest : public ::testing::Test {
protected:
  void SetUp() override { doc.reiniciar(host); }

  // The stored rich project (tests/data/proyectos/rico.qvp) as "Abrir..." reads it.
  void abrirRico() {
    doc.archivo = std::string(QUARVEL_TEST_DATA_DIR) + "/proyectos/rico.qvp";
    ASSERT_TRUE(abrirArchivoProyecto(doc, doc.archivo, host));
  }

  FakeHost host;
  Pagina doc;
};

// Every value below is read off rico.qvp by hand: a 333 x 255 x 61.5 wardrobe with 2.4 boards,
// three columns (the middle one with a plain and a pull-out shelf over a divided part, the right
// one with a shelf), six accessories, and three doors: a slim one in three panels, a wide one
// in three, a slim one in one; the order form filled with choices, some of them outside the
// form's lists, and a client with accented letters.
TEST_F(PedidoQ2tTest, StoredProjectExportsEveryFieldAsTheFormShowsIt) {
  abrirRico();
  const std::string texto = textoPedidoQ2t(doc);
  // UTF-8 as it is, not escaped: a text editor shows the accents.
  EXPECT_NE(texto.find("\"Ramón Gómez Núñez\""), std::string::npos);
  const QJsonObject q = parsear(texto);

  EXPECT_EQ(q["formato"], "q2t");
  EXPECT_EQ(q["version"], 2);
  EXPECT_EQ(q["proyecto"], "rico.qvp");

  const QJsonObject cliente = q["cliente"].toObject();
  EXPECT_EQ(cliente["nombre"], "Ramón Gómez Núñez");
  EXPECT_EQ(cliente["direccion"], "C/ Mayor 5, 2º");
  EXPECT_EQ(cliente["localidad"], "León");
  EXPECT_EQ(cliente["telefono"], "987 123 456");
  EXPECT_EQ(cliente["movil"], "600 000 001");
  EXPECT_EQ(cliente["fechaPedido"], "2009-03-05");
  EXPECT_EQ(cliente["fechaEntrega"], "2009-04-20");

  const QJsonObject armario = q["armario"].toObject();
  EXPECT_EQ(armario["ancho"], 333);
  EXPECT_EQ(armario["alto"], 255);
  EXPECT_EQ(armario["fondo"], 61.5);
  EXPECT_EQ(armario["grosorFondo"], 2);
  EXPECT_EQ(armario["alcance"], "Completo");
  EXPECT_EQ(armario["cajeados"], 2);

  const QJsonObject pedido = q["pedido"].toObject();
  EXPECT_EQ(pedido["madera"], "Cerezo");
  EXPECT_EQ(pedido["acabado"], "Barnizado");
  EXPECT_TRUE(pedido["manos"].isNull()) << "item 3 of a list of three";
  EXPECT_EQ(pedido["color"].toObject()["letra"], "N");
  EXPECT_TRUE(pedido["color"].toObject()["numero"].isNull()) << "item 11 of a list of three";
  EXPECT_EQ(pedido["muestra"], true);
  EXPECT_EQ(pedido["interior"], "Haya vaporizada");
  EXPECT_EQ(pedido["perfil"], "Aluminio");
  EXPECT_EQ(pedido["perfilAluminio"], "Bronce");
  EXPECT_EQ(pedido["perfilMadera"], "Ninguno");
  EXPECT_EQ(pedido["costadoIzquierdo"], "Madera");
  EXPECT_EQ(pedido["costadoDerecho"], "Luna Color");
  const QJsonObject paneles = pedido["paneles"].toObject();
  const std::pair<const char*, int> cuentas[] = {
      {"Luna Normal", 1},
      {"Luna Viselada", 2},
      {"Madera", 3},
      {"Persiana", 4},
      {"Luna en Color", 5},
      {"Luna Oxido Color", 6},
      {"Melamina", 7},
      {"Cristal Traslúcido", 8},
      {"Cristal Traslúcido Diseño", 9},
      {"Cristal Transpa./Madera", 10},
  };
  EXPECT_EQ(paneles.size(), 10);
  for (const auto& [nombre, n] : cuentas)
    EXPECT_EQ(paneles[QString::fromUtf8(nombre)], n) << nombre;

  struct Panel {
    double alto, ancho;
    const char *acabado, *color;
  };
  struct Puerta {
    const char* tipo;
    std::vector<Panel> paneles;
  };
  const std::vector<Puerta> puertas = {
      {"Perfil fino",
       {{75.63, 109.17, "Traslucido Diseño", nullptr},
        {75.63, 109.17, nullptr, "Amarillo"},
        {75.63, 109.17, "Biselado", nullptr}}},
      {"Marco ancho",
       {{50.6, 98.17, "Madera", nullptr},
        {50.6, 98.17, nullptr, "Rojo"},
        {106.7, 98.17, "Espejo Rosado", nullptr}}},
      {"Perfil fino", {{232.9, 109.17, nullptr, "Burdeos"}}},
  };
  const QJsonArray jp = q["puertas"].toArray();
  ASSERT_EQ(jp.size(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const QJsonObject p = jp[i].toObject();
    EXPECT_EQ(p["puerta"], i + 1);
    EXPECT_EQ(p["tipo"], QString::fromUtf8(puertas[i].tipo));
    EXPECT_EQ(p["ancho"], 109.17);
    EXPECT_EQ(p["alto"], 238.9);
    const QJsonArray pp = p["paneles"].toArray();
    ASSERT_EQ(pp.size(), static_cast<qsizetype>(puertas[i].paneles.size()));
    for (int k = 0; k < pp.size(); ++k) {
      const QJsonObject panel = pp[k].toObject();
      const Panel& e = puertas[i].paneles[static_cast<size_t>(k)];
      EXPECT_EQ(panel["panel"], k + 1);
      EXPECT_EQ(panel["alto"], e.alto);
      EXPECT_EQ(panel["ancho"], e.ancho);
      EXPECT_EQ(panel["acabado"],
                e.acabado ? QJsonValue(QString::fromUtf8(e.acabado)) : QJsonValue());
      EXPECT_EQ(panel["color"], e.color ? QJsonValue(e.color) : QJsonValue());
    }
  }

  // Drawer 0, shoe rack 5 and folding bar 9 in the left column; glass drawer 1, trouser rack 12
  // and tie rack 14 in the right one; two plain shelves and a pull-out one.
  const QJsonObject recuentos = q["recuentos"].toObject();
  const std::tuple<const char*, const char*, int> tallas[] = {
      {"Estantes", "Normal", 2},     {"Estantes", "Extraible", 1},  {"Cajones", "Madera", 1},
      {"Cajones", "Cristal", 1},     {"Zapateros", "Madera", 0},    {"Zapateros", "SIN Frente", 0},
      {"Zapateros", "Inox", 1},      {"Colgadores", "Aluminio", 0}, {"Colgadores", "Abatible", 1},
      {"Pantaloneros", "Normal", 0}, {"Pantaloneros", "Inox", 0},   {"Pantaloneros", "Percha", 1},
      {"Otros", "Clasificador", 0},  {"Otros", "Corbatero", 1},
  };
  EXPECT_EQ(recuentos.size(), 6);
  for (const auto& [grupo, etiqueta, n] : tallas)
    EXPECT_EQ(recuentos[grupo].toObject()[etiqueta], n) << grupo << " " << etiqueta;

  // The cut list is the list of the design, row by row.
  const std::vector<Pieza> lista = listaPiezas(doc);
  const QJsonArray piezas = q["piezas"].toArray();
  ASSERT_EQ(piezas.size(), static_cast<qsizetype>(lista.size()));
  for (size_t i = 0; i < lista.size(); ++i) {
    const QJsonObject p = piezas[static_cast<qsizetype>(i)].toObject();
    EXPECT_EQ(p["pieza"].toString().toStdString(), lista[i].nombre);
    EXPECT_EQ(p["largo"], lista[i].largo);
    // A size the piece has not (a profile is a length) is null.
    EXPECT_EQ(p["ancho"], lista[i].ancho == 0 ? QJsonValue() : QJsonValue(lista[i].ancho));
    EXPECT_EQ(p["grueso"], lista[i].grueso == 0 ? QJsonValue() : QJsonValue(lista[i].grueso));
    EXPECT_EQ(p["material"].toString().toStdString(), lista[i].material);
    EXPECT_EQ(p["cantidad"], lista[i].cantidad);
  }
  // Every board, named by where it is, identical ones merged.
  QStringList nombres;
  for (const QJsonValue& v : piezas)
    nombres << v.toObject()["pieza"].toString();
  const QStringList esperados = {
      "Zócalo",
      "Suelo",
      "Techo",
      "Friso",
      "Costados izquierdo y derecho",
      "Fondo de los huecos 1 y 3",
      "Fondo de los huecos 2.1 y 2.2",
      "Fondo del hueco 2",
      "Divisiones 1 y 2",
      "División 1 del hueco 2",
      "Balda 1 de los huecos 2 y 3",
      "Balda extraíble 2 del hueco 2",
      "Travesaños inferior y superior de las puertas 1 y 3",
      "Montantes izquierdo y derecho de las puertas 1 y 3",
      "Travesaños intermedios 1 y 2 de la puerta 1",
      "Panel 1 de la puerta 1",
      "Panel 2 de la puerta 1",
      "Panel 3 de la puerta 1",
      "Travesaños inferior y superior de la puerta 2",
      "Montantes izquierdo y derecho de la puerta 2",
      "Travesaños intermedios 1 y 2 de la puerta 2",
      "Panel 1 de la puerta 2",
      "Panel 2 de la puerta 2",
      "Panel 3 de la puerta 2",
      "Panel 1 de la puerta 3",
  };
  EXPECT_EQ(nombres, esperados);
  // Read off the file: the sides, the backs of the three columns, the shelves, the doors.
  const auto fila = [&](const char* nombre) {
    for (const QJsonValue& v : piezas)
      if (v.toObject()["pieza"] == QString::fromUtf8(nombre)) return v.toObject();
    ADD_FAILURE() << nombre;
    return QJsonObject();
  };
  const QJsonObject costados = fila("Costados izquierdo y derecho");
  EXPECT_EQ(costados["largo"], 2445);
  EXPECT_EQ(costados["ancho"], 615);
  EXPECT_EQ(costados["grueso"], 24);
  EXPECT_EQ(costados["material"], "Cerezo");
  EXPECT_EQ(costados["cantidad"], 2);
  const QJsonObject fondos = fila("Fondo de los huecos 2.1 y 2.2");
  EXPECT_EQ(fondos["largo"], 814); // from the plinth's top (6) to the shelf's (85 + 2.4)
  EXPECT_EQ(fondos["ancho"], 527);
  EXPECT_EQ(fondos["material"], "Haya vaporizada");
  EXPECT_EQ(fila("Balda extraíble 2 del hueco 2")["largo"], 1078);
  const QJsonObject espejo = fila("Panel 3 de la puerta 2");
  EXPECT_EQ(espejo["material"], "Espejo Rosado");
  EXPECT_EQ(espejo["grueso"], 4);
  // The slim doors' rails, profiles cut to length, and the wide door's stiles.
  const QJsonObject travesanos = fila("Travesaños inferior y superior de las puertas 1 y 3");
  EXPECT_EQ(travesanos["largo"], 1091.7);
  EXPECT_TRUE(travesanos["ancho"].isNull());
  EXPECT_TRUE(travesanos["grueso"].isNull());
  EXPECT_EQ(travesanos["material"], "Perfil fino Aluminio Bronce");
  EXPECT_EQ(travesanos["cantidad"], 4);
  EXPECT_EQ(fila("Montantes izquierdo y derecho de la puerta 2")["largo"], 2189);
}

// A new document: no wardrobe, no doors, nothing chosen; lists' first items are choices.
TEST_F(PedidoQ2tTest, EmptyDesignExportsNullsAndEmptyLists) {
  const QJsonObject q = parsear(textoPedidoQ2t(doc));
  EXPECT_EQ(q["proyecto"], "ejemplo.qvp");
  EXPECT_TRUE(q["armario"].isNull());
  EXPECT_EQ(q["puertas"].toArray().size(), 0);
  EXPECT_EQ(q["piezas"].toArray().size(), 0);
  EXPECT_TRUE(q["comprobaciones"].isArray());
  EXPECT_EQ(q["comprobaciones"].toArray().size(), 0);
  EXPECT_EQ(q["cliente"].toObject()["fechaPedido"], "2009-03-05");
  EXPECT_TRUE(q["cliente"].toObject()["fechaEntrega"].isNull());
  const QJsonObject pedido = q["pedido"].toObject();
  EXPECT_EQ(pedido["madera"], "Ninguno");
  EXPECT_EQ(pedido["manos"], "0");
  EXPECT_TRUE(pedido["color"].isNull());
  EXPECT_TRUE(pedido["perfil"].isNull());
  EXPECT_TRUE(pedido["interior"].isNull());
  EXPECT_EQ(q["recuentos"].toObject()["Estantes"].toObject()["Normal"], 0);
}

// Exporting reads the design and changes nothing in it, the order-form tallies included.
TEST_F(PedidoQ2tTest, ExportingLeavesTheDocumentAsItWas) {
  abrirRico();
  doc.recuentoA = 7; // as stored, not counted
  const Pagina antes = doc;
  textoPedidoQ2t(doc);
  EXPECT_TRUE(doc == antes);
}

// The problems travel with the order, as the checks give them: none held back, none made up.
TEST_F(PedidoQ2tTest, OrderFileListsTheProblemsOfTheDesign) {
  abrirRico();
  const std::vector<Problema> problemas = comprobarDiseno(doc);
  ASSERT_FALSE(problemas.empty()) << "rico.qvp has a drawer behind its doors' meeting";
  const QJsonArray lista = parsear(textoPedidoQ2t(doc))["comprobaciones"].toArray();
  ASSERT_EQ(lista.size(), static_cast<qsizetype>(problemas.size()));
  for (qsizetype i = 0; i < lista.size(); ++i) {
    const QJsonObject o = lista[i].toObject();
    const Problema& p = problemas[static_cast<size_t>(i)];
    EXPECT_EQ(o["tipo"], p.gravedad == Gravedad::Error ? "error" : "aviso");
    EXPECT_EQ(o["codigo"].toString().toStdString(), p.codigo);
    EXPECT_EQ(o["texto"].toString().toStdString(), p.texto);
    EXPECT_EQ(o["arreglo"].toString().toStdString(), p.arreglo);
  }
  EXPECT_EQ(lista[0].toObject()["codigo"], "extraible-tras-cruce");
}

} // namespace
