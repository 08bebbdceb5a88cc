// The order form with what the design already knows: the delivery date chosen in the form
// and carried into the project file, the order sheet and the order file; the door-panel
// counts offered from the doors' finishes; and why a list is disabled.
#include <QCalendarWidget>
#include <QJsonDocument>
#include <QJsonObject>

#include "dialogs/edits_pedido.h"
#include "doors/huecop.h"
#include "files/pedido_q2t.h"
#include "files/proyecto_writer.h"
#include "order/hoja_pedido.h"
#include "tests/gui/pedido_fixture.h"
#include "widgets/selector_fecha.h"

namespace {

std::string fechaEnHoja(const Pagina& doc) {
  for (const SeccionHoja& s : hojaPedido(doc))
    for (const FilaHoja& f : s.filas)
      if (f.etiqueta == "Fecha de entrega") return f.valor;
  return "(no row)";
}

QJsonValue fechaEnQ2t(const Pagina& doc) {
  return QJsonDocument::fromJson(QByteArray::fromStdString(textoPedidoQ2t(doc)))
      .object()["cliente"]
      .toObject()["fechaEntrega"];
}

} // namespace

TEST_F(PedidoTest, DeliveryDateChosenInTheFormGoesWithTheOrderEverywhere) {
  conArmario();
  ASSERT_EQ(doc().fechaEntrega, "") << "a new design has no delivery date";
  abrir([&](TexportarCompleto&) {
    auto* fecha = en<SelectorFecha>("PDPF_EntregaPedido");
    EXPECT_TRUE(fecha->isVisible());
    EXPECT_EQ(fecha->texto(), "");
    EXPECT_FALSE(en<QAbstractButton>("ATBQuitarEntrega")->isEnabled());
    // A day chosen on the calendar, as a click on it.
    emit fecha->calendarWidget()->clicked(QDate(2009, 4, 20));
    EXPECT_EQ(fecha->texto(), "20/4/09");
    EXPECT_EQ(aceptar(), "");
  });
  EXPECT_EQ(doc().fechaEntrega, "20/4/09");
  std::string proyecto;
  ASSERT_TRUE(textoProyecto(doc(), proyecto));
  EXPECT_NE(proyecto.find("\n20/4/09\n*** Pared ***\n"), std::string::npos)
      << "the seventh line of the client's data";
  EXPECT_EQ(fechaEnHoja(doc()), "20/4/09");
  EXPECT_EQ(fechaEnQ2t(doc()), QJsonValue("2009-04-20"));
  EXPECT_EQ(control<SelectorFecha>("PDPF_Entrega")->texto(), "20/4/09")
      << "the window's picker follows";

  // Shown again, then taken away.
  abrir([&](TexportarCompleto&) {
    EXPECT_EQ(en<SelectorFecha>("PDPF_EntregaPedido")->texto(), "20/4/09");
    pulsarEn("ATBQuitarEntrega");
    EXPECT_EQ(en<SelectorFecha>("PDPF_EntregaPedido")->texto(), "");
    EXPECT_EQ(aceptar(), "");
  });
  EXPECT_EQ(doc().fechaEntrega, "");
  EXPECT_EQ(fechaEnHoja(doc()), "");

  // A date cancelled is not stored; an untouched one keeps its text.
  doc().fechaEntrega = "0/0/00";
  abrir([&](TexportarCompleto&) {
    emit en<SelectorFecha>("PDPF_EntregaPedido")->calendarWidget()->clicked(QDate(2009, 5, 1));
    pulsarEn("ATBCancelConfig");
  });
  EXPECT_EQ(doc().fechaEntrega, "0/0/00");
  abrir([&](TexportarCompleto&) { EXPECT_EQ(aceptar(), ""); });
  EXPECT_EQ(doc().fechaEntrega, "0/0/00");
}

// Three doors, two of mirror and one coloured, finished after "Interior" was clicked on the
// bare wardrobe: the counts are there to accept, and typed counts are only replaced on asking.
TEST_F(PedidoTest, DoorPanelCountsComeFromTheDesignAndKeepWhatWasTyped) {
  conArmario();
  doc().tipoPedido = 2;
  conPuertas(3);
  doc().puertas[0].rootPanel->texture = 5;
  doc().puertas[1].rootPanel->texture = 5;
  doc().puertas[2].rootPanel->colour = 2;
  abrir([&](TexportarCompleto&) {
    EXPECT_EQ(texto("AELNormal"), "2");
    EXPECT_EQ(texto("AELColor"), "1");
    EXPECT_EQ(texto("AEPersiana"), kSinCuenta);
    EXPECT_EQ(aceptar(), "");
  });
  EXPECT_EQ(doc().lNormal, 2);
  EXPECT_EQ(doc().lColor, 1);

  doc().lNormal = 1;
  doc().lColor = 0;
  doc().persiana = 2;
  abrir([&](TexportarCompleto&) {
    EXPECT_EQ(texto("AELNormal"), "1");
    EXPECT_EQ(texto("AEPersiana"), "2");
    EXPECT_EQ(texto("AELColor"), kSinCuenta);
    pulsarEn("ATBContarPaneles");
    EXPECT_EQ(texto("AELNormal"), "2");
    EXPECT_EQ(texto("AEPersiana"), kSinCuenta);
    EXPECT_EQ(texto("AELColor"), "1");
  });
  EXPECT_EQ(doc().persiana, 2) << "cancelled: nothing stored";
}

TEST_F(PedidoTest, DisabledListsSayWhy) {
  abrir([&](TexportarCompleto&) {
    EXPECT_TRUE(en<QLabel>("LBSinArmario")->isVisible()) << "no wardrobe, nothing to order";
    for (const char* lista : {"ACBMadera", "ACBTerminal", "ACBCostadoIzq"}) {
      EXPECT_FALSE(en<QWidget>(lista)->isEnabled()) << lista;
      EXPECT_TRUE(en<QWidget>(lista)->toolTip().contains("armario")) << lista;
    }
  });
  conArmario();
  abrir([&](TexportarCompleto&) {
    EXPECT_FALSE(en<QLabel>("LBSinArmario")->isVisible());
    EXPECT_TRUE(en<QComboBox>("ACBMadera")->isEnabled()) << "the design gives the scope";
    EXPECT_TRUE(en<QComboBox>("ACBMadera")->toolTip().isEmpty());
    EXPECT_EQ(en<QComboBox>("ACBTerminal")->toolTip(), "Elija primero la madera.");
    EXPECT_TRUE(en<QLineEdit>("AELNormal")->toolTip().contains("no tiene puertas"));
    elegir("ACBMadera", 4);
    EXPECT_TRUE(en<QComboBox>("ACBTerminal")->toolTip().isEmpty());
    EXPECT_EQ(en<QComboBox>("ACBNumTerminal")->toolTip(), "Elija primero el acabado.");
  });
}
