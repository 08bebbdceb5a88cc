// "Nuevo": a fresh document with the views and tools it resets, and the others kept.
#include <QAction>
#include <QToolButton>

#include "tests/gui/ventana_fixture.h"
#include "widgets/selector_fecha.h"

TEST_F(VentanaTest, NuevoResetsDocumentAndViewsButKeeps3DTag) {
  pulsar("Ver3DBoton");
  pulsar("SeleccionarBoton");
  pulsar("ParedBoton");
  // Setting VerArmario's tag to 0 here means the later check for 1 shows that Nuevo sets it back,
  // rather than finding it untouched.
  form->setTag(Accion::VerArmario, 0);
  form->setWindowTitle("otro.qvp");
  doc().nombre = "Cliente";
  doc().puntos.push_back(MPunto());
  doc().cajeados.push_back(Pilar());
  doc().puertas.push_back(Puerta());
  doc().armario = std::make_unique<Armario>();
  doc().fechaEntrega = "5/3/09";
  doc().archivo = "casa.qvp";
  doc().precision = true;
  // Choosing a delivery date through the selector's slot fills its text, so the empty text checked
  // after Nuevo must come from the reset.
  form->PDPF_EntregaDaySelect(QDate(2009, 3, 5));

  form->accion(Accion::ArchivoNuevo)->trigger();

  EXPECT_EQ(form->tag(Accion::Ver_3D), 1);
  EXPECT_EQ(form->tag(Accion::VerSuperior), 1);
  EXPECT_EQ(form->tag(Accion::VerFrontal), 0);
  EXPECT_EQ(form->tag(Accion::VerPuertas), 0);
  EXPECT_EQ(form->tag(Accion::VerArmario), 1);
  EXPECT_EQ(form->tag(Accion::HerramientasSeleccionar), 0);
  // ParedBoton was pressed above, so CrearPared is 1 before Nuevo; only the select tool is
  // expected back at 0.
  EXPECT_EQ(form->tag(Accion::CrearPared), 1) << "tools other than select are kept";
  EXPECT_TRUE(control<QToolButton>("SuperiorBoton")->isChecked());
  EXPECT_TRUE(control<QToolButton>("Ver3DBoton")->isChecked());
  EXPECT_EQ(titulo(), " Quarvel ");

  EXPECT_TRUE(doc().puntos.empty());
  EXPECT_TRUE(doc().cajeados.empty());
  EXPECT_TRUE(doc().puertas.empty());
  EXPECT_EQ(doc().armario, nullptr);
  EXPECT_TRUE(doc().nombre.empty());
  EXPECT_TRUE(doc().fechaEntrega.empty());
  EXPECT_FALSE(doc().precision);
  // Nuevo gives the document a default file name instead of leaving the one set above or an empty
  // one.
  EXPECT_EQ(doc().archivo, "ejemplo.qvp");
  const QDate hoy = QDate::currentDate();
  // The creation date is compared with today's date in the short form, so the check holds on
  // whatever day the test runs.
  EXPECT_EQ(doc().fecha, fechaCorta(hoy.day(), hoy.month(), hoy.year()));

  auto* entrega = control<SelectorFecha>("PDPF_Entrega");
  EXPECT_TRUE(entrega->texto().isEmpty());
  EXPECT_EQ(entrega->colorFondo(), QColor(0xF7, 0xDA, 0x7C));
  EXPECT_EQ(entrega->date(), hoy);
  EXPECT_TRUE(control<QToolButton>("ATBconfigCliente")->isChecked());
}
