// The order scope the outputs use: the design's whenever there is a wardrobe, so a scope
// chosen before the doors were laid neither leaves the doors out of the order nor changes
// what the project file stores; and the door-panel counts the design's finishes give.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

#include "checks/comprobaciones.h"
#include "document/alcance_pedido.h"
#include "doors/huecop.h"
#include "doors/puerta.h"
#include "files/pedido_q2t.h"
#include "files/proyecto_writer.h"
#include "order/hoja_pedido.h"
#include "order/paneles_pedido.h"
#include "order/textos_pedido.h"
#include "tests/model/armario_fixture.h"

namespace {

std::string tipoEnHoja(const Pagina& doc) {
  for (const SeccionHoja& s : hojaPedido(doc))
    for (const FilaHoja& f : s.filas)
      if (f.etiqueta == "Tipo de pedido") return f.valor;
  return "(no row)";
}

QJsonValue alcanceEnQ2t(const Pagina& doc) {
  const QJsonObject raiz =
      QJsonDocument::fromJson(QByteArray::fromStdString(textoPedidoQ2t(doc))).object();
  return raiz["armario"].toObject()["alcance"];
}

const Problema* problema(const std::vector<Problema>& p, const std::string& codigo) {
  for (const Problema& q : p)
    if (q.codigo == codigo) return &q;
  return nullptr;
}

class AlcancePedidoTest : public ArmarioFixture {};

} // namespace

TEST_F(AlcancePedidoTest, TheDesignGivesTheScopeAndAStoredOneOnlyStandsWithoutAWardrobe) {
  struct Caso {
    const char* diseno;
    std::function<void()> hacer;
    int delDiseno;
  };
  const Caso casos[] = {
      {"no wardrobe", [this] { doc.armario.reset(); }, 0},
      {"wardrobe without doors", [] {}, kAlcanceInterior},
      {"doors before an empty interior", [this] { layDoors(doc, 3); }, kAlcanceFrente},
      {"doors and a division",
       [this] {
         dividir(*raiz);
         layDoors(doc, 3);
       },
       kAlcanceCompleto},
      {"doors and a drawer",
       [this] {
         insertar(*raiz, CajonGrande24);
         layDoors(doc, 3);
       },
       kAlcanceCompleto},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.diseno);
    doc.reiniciar(host);
    nuevoArmario(300, 250);
    c.hacer();
    EXPECT_EQ(alcanceDelDiseno(doc), c.delDiseno);
    for (int guardado = 0; guardado <= 3; ++guardado) {
      doc.tipoPedido = guardado;
      EXPECT_EQ(alcancePedido(doc), c.delDiseno != 0 ? c.delDiseno : guardado) << guardado;
      EXPECT_EQ(alcanceDesfasado(doc), c.delDiseno != 0 && guardado != 0 && guardado != c.delDiseno)
          << guardado;
    }
  }
}

// "Interior" clicked on the bare wardrobe, then a division and four doors: the order sheet and
// the order file say "Completo", the checks ask for the doors' counts, profile and finishes
// and say that the stored scope is behind, and the project file still stores "Interior".
TEST_F(AlcancePedidoTest, ScopeChosenBeforeTheDoorsLeavesThemInTheOrderAndTheFileAsItWas) {
  elegirAlcancePedido(doc);
  ASSERT_EQ(doc.tipoPedido, kAlcanceInterior);
  dividir(*raiz);
  layDoors(doc, 4);

  EXPECT_EQ(tipoEnHoja(doc), "Completo");
  EXPECT_EQ(alcanceEnQ2t(doc), QJsonValue("Completo"));

  const std::vector<Problema> p = comprobarPedido(doc);
  for (const char* codigo : {"paneles-no-suman", "sin-perfil", "panel-sin-acabado"})
    EXPECT_NE(problema(p, codigo), nullptr) << codigo;
  const Problema* desfasado = problema(p, "alcance-desfasado");
  ASSERT_NE(desfasado, nullptr);
  EXPECT_NE(desfasado->texto.find("«Interior»"), std::string::npos) << desfasado->texto;
  EXPECT_NE(desfasado->texto.find("«Completo»"), std::string::npos) << desfasado->texto;
  EXPECT_NE(desfasado->arreglo.find("«Interior»"), std::string::npos) << desfasado->arreglo;

  EXPECT_EQ(doc.tipoPedido, kAlcanceInterior) << "the stored scope is left as chosen";
  std::string texto;
  ASSERT_TRUE(textoProyecto(doc, texto));
  EXPECT_NE(texto.find("\t2\n*** Armario configuraci"), std::string::npos);

  // A scope radio clicked again stores the design's, and the line goes.
  elegirAlcancePedido(doc);
  EXPECT_EQ(problema(comprobarPedido(doc), "alcance-desfasado"), nullptr);
}

TEST_F(AlcancePedidoTest, OrderFixesSayWhereTheOrderFormOpens) {
  dividir(*raiz);
  layDoors(doc, 2);
  for (const Problema& q : comprobarPedido(doc)) {
    if (q.objeto.tipo != ObjetoDiseno::Tipo::Pedido) continue;
    EXPECT_NE(q.arreglo.find("botón «Configurar Armario» del panel «Configuración»"),
              std::string::npos)
        << q.arreglo;
  }
}

// Each door counts once, under the finish that covers most of it; clear glass with wood is its
// own kind; doors without a finish are not counted.
TEST_F(AlcancePedidoTest, DesignCountsEachDoorUnderItsFinish) {
  layDoors(doc, 6);
  const auto acabar = [](HuecoP& h, int textura, int color = -1) {
    h.texture = textura;
    h.colour = color;
  };
  // Door 0: mirror; door 1: a colour; door 2: mostly louvred wood under a strip of bevelled
  // mirror; door 3: clear glass above wood; door 4: none; door 5: mirror.
  acabar(*doc.puertas[0].rootPanel, 5);
  acabar(*doc.puertas[1].rootPanel, -1, 3);
  for (int d : {2, 3}) {
    HuecoP& raizP = *doc.puertas[static_cast<size_t>(d)].rootPanel;
    raizP.selected = true;
    raizP.splitPanel(2, doc.puertas[static_cast<size_t>(d)].type);
    ASSERT_TRUE(raizP.isSplit());
  }
  HuecoP& tres = *doc.puertas[2].rootPanel;
  tres.lower->size.y = 180;
  tres.upper->size.y = 40;
  acabar(*tres.lower, 1);
  acabar(*tres.upper, 7);
  acabar(*doc.puertas[3].rootPanel->lower, 0);
  acabar(*doc.puertas[3].rootPanel->upper, 4);
  acabar(*doc.puertas[5].rootPanel, 5);

  const std::array<int, 10> cuentas = panelesDelDiseno(doc);
  const auto en = [&](const char* etiqueta) {
    for (size_t i = 0; i < cuentasPaneles().size(); ++i)
      if (std::string(cuentasPaneles()[i].etiqueta) == etiqueta) return cuentas[i];
    return -1;
  };
  EXPECT_EQ(en("Luna Normal:"), 2);
  EXPECT_EQ(en("Luna en Color:"), 1);
  EXPECT_EQ(en("Persiana:"), 1);
  EXPECT_EQ(en("Cristal Transpa./Madera:"), 1);
  EXPECT_EQ(en("Luna Viselada:"), 0);
  EXPECT_EQ(en("Madera:"), 0);
  int total = 0;
  for (int c : cuentas)
    total += c;
  EXPECT_EQ(total, 5) << "the door without a finish is in no count";
}
