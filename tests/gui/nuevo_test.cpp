// "Nuevo": a fresh document with the views and tools it resets, and the others kept.
#include <QAction>
#include <QToolButton>

#include "app/selector_fecha.h"
#include "tests/gui/ventana_fixture.h"

TEST_F(VentanaTest, NuevoResetsDocumentAndViewsButKeeps3DTag) {
  pulsar("Ver3DBoton");
  pulsar("SeleccionarBoton");
  pulsar("ParedBoton");
  form->setTag(Accion::VerArmario, 0);
  form->setWindowTitle("otro.qvp");
  pagina->nombre = "Cliente";
  pagina->puntos.push_back(MPunto());
  pagina->cajeados.push_back(Pilar());
  pagina->puertas.push_back(Puerta());
  pagina->armario = std::make_unique<Armario>();
  pagina->fechaEntrega = "5/3/09";
  pagina->archivo = "casa.qvp";
  pagina->precision = true;
  form->PDPF_EntregaDaySelect(QDate(2009, 3, 5));

  form->accion(Accion::ArchivoNuevo)->trigger();

  EXPECT_EQ(form->tag(Accion::Ver_3D), 1);
  EXPECT_EQ(form->tag(Accion::VerSuperior), 1);
  EXPECT_EQ(form->tag(Accion::VerFrontal), 0);
  EXPECT_EQ(form->tag(Accion::VerPuertas), 0);
  EXPECT_EQ(form->tag(Accion::VerArmario), 1);
  EXPECT_EQ(form->tag(Accion::HerramientasSeleccionar), 0);
  EXPECT_EQ(form->tag(Accion::CrearPared), 1) << "tools other than select are kept";
  EXPECT_TRUE(control<QToolButton>("SuperiorBoton")->isChecked());
  EXPECT_TRUE(control<QToolButton>("Ver3DBoton")->isChecked());
  EXPECT_EQ(form->windowTitle(), " Quarvel ");

  EXPECT_TRUE(pagina->puntos.empty());
  EXPECT_TRUE(pagina->cajeados.empty());
  EXPECT_TRUE(pagina->puertas.empty());
  EXPECT_EQ(pagina->armario, nullptr);
  EXPECT_TRUE(pagina->nombre.empty());
  EXPECT_TRUE(pagina->fechaEntrega.empty());
  EXPECT_FALSE(pagina->precision);
  EXPECT_EQ(pagina->archivo, "ejemplo.qvp");
  const QDate hoy = QDate::currentDate();
  EXPECT_EQ(pagina->fecha, fechaCorta(hoy.day(), hoy.month(), hoy.year()));

  auto* entrega = control<SelectorFecha>("PDPF_Entrega");
  EXPECT_TRUE(entrega->texto().isEmpty());
  EXPECT_EQ(entrega->colorFondo(), QColor(0xF7, 0xDA, 0x7C));
  EXPECT_EQ(entrega->date(), hoy);
  EXPECT_TRUE(control<QToolButton>("ATBconfigCliente")->isChecked());
}
