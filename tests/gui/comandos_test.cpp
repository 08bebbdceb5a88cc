// The design commands in the states they can meet before anything is built.
#include <QAction>
#include <QMessageBox>
#include <QRadioButton>

#include "app/selector_fecha.h"
#include "tests/gui/ventana_fixture.h"

namespace {

void vista(TForm1& f, Accion a) { f.VerCambiar(a); }

void conPuertas(int n) {
  pagina->puertas.clear();
  for (int i = 0; i < n; ++i)
    pagina->puertas.emplace_back();
  pagina->numPuertas = n;
}

} // namespace

TEST_F(VentanaTest, ArmarioInAnEmptyRoomWarnsThenClearsOrderAndDoors) {
  conPuertas(2);
  pagina->madera = 3;
  pagina->lNormal = 4;
  pagina->resaltadoPlano = 5;
  QString texto, titulo;
  alAbrirseModal([&](QWidget* w) {
    auto* caja = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(caja, nullptr);
    texto = caja->text();
    titulo = caja->windowTitle();
    caja->accept();
  });
  pulsar("MuebleBoton");
  EXPECT_EQ(texto,
            "Es necesario crear una pared  y seleccionarla, antes de crear un armario nuevo");
  EXPECT_EQ(titulo, "Quarvel");
  EXPECT_TRUE(pagina->puertas.empty());
  EXPECT_EQ(pagina->numPuertas, 0);
  EXPECT_EQ(pagina->madera, 0);
  EXPECT_EQ(pagina->lNormal, 0);
  EXPECT_EQ(pagina->resaltadoPlano, -1);
}

TEST_F(VentanaTest, ArmarioWithoutASelectedWallKeepsTheWardrobeAndDropsTheDoors) {
  pagina->puntos.assign(3, MPunto());
  pagina->armario = std::make_unique<Armario>();
  const Armario* antes = pagina->armario.get();
  conPuertas(3);
  pagina->conColor = true;
  form->accion(Accion::CrearMueble)->trigger(); // no message box: a modal would hang here
  EXPECT_EQ(pagina->armario.get(), antes);
  EXPECT_TRUE(pagina->puertas.empty());
  EXPECT_EQ(pagina->numPuertas, 0);
  EXPECT_FALSE(pagina->conColor);
}

TEST_F(VentanaTest, CommandsRaiseTheirCountersOnlyWhereTheyApply) {
  struct Caso {
    const char* nombre;
    std::function<void()> prepara;
    const char* boton;
    std::function<void()> comprueba;
  };
  const Caso casos[] = {
      {"division without a wardrobe", [] { pagina->armario.reset(); }, "DivisionBoton",
       [] { EXPECT_EQ(pagina->numDivision, 1); }},
      {"division with a wardrobe, in any view",
       [this] {
         pagina->armario = std::make_unique<Armario>();
         vista(*form, Accion::Ver_3D);
         pagina->seleccionFrontal = 4;
       },
       "DivisionBoton",
       [] {
         EXPECT_EQ(pagina->numDivision, 2);
         EXPECT_EQ(pagina->seleccionFrontal, -1);
       }},
      {"shelf with a wardrobe outside the front view",
       [this] {
         pagina->armario = std::make_unique<Armario>();
         vista(*form, Accion::VerSuperior);
       },
       "BaldaBoton", [] { EXPECT_EQ(pagina->numBalda, 1); }},
      {"shelf with a wardrobe in the front view",
       [this] {
         pagina->armario = std::make_unique<Armario>();
         vista(*form, Accion::VerFrontal);
       },
       "BaldaBoton", [] { EXPECT_EQ(pagina->numBalda, 2); }},
      {"door rail with no door selected still counts",
       [this] {
         conPuertas(2);
         pagina->puertaSeleccionada = -1;
         pagina->seleccionPuertas = 3;
         vista(*form, Accion::VerPuertas);
       },
       "BaldaBoton",
       [] {
         EXPECT_EQ(pagina->numBaldaPuerta, 2);
         EXPECT_EQ(pagina->seleccionPuertas, -1);
       }},
      {"door plus without a wardrobe", [] { pagina->armario.reset(); }, "CrearPuertasBoton",
       [] { EXPECT_EQ(pagina->numPuertas, 0); }},
      {"door plus with a wardrobe", [] { pagina->armario = std::make_unique<Armario>(); },
       "CrearPuertasBoton", [] { EXPECT_EQ(pagina->numPuertas, 1); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    form->accion(Accion::ArchivoNuevo)->trigger();
    c.prepara();
    pulsar(c.boton);
    c.comprueba();
  }
}

TEST_F(VentanaTest, RemovingTheLastDoorResetsTheDoorFieldsOfTheOrder) {
  conPuertas(1);
  pagina->madera = 2;
  pagina->conColor = true;
  pagina->letraC = 4;
  pagina->perfilEsAluminio = true;
  pagina->perfilAluminio = 3;
  pagina->cTMadera = 6;
  pulsar("BorrarPuertaBoton");
  EXPECT_TRUE(pagina->puertas.empty());
  EXPECT_EQ(pagina->numPuertas, 0);
  EXPECT_FALSE(pagina->conColor);
  EXPECT_EQ(pagina->letraC, -1);
  EXPECT_FALSE(pagina->perfilEsAluminio);
  EXPECT_EQ(pagina->perfilAluminio, 0);
  EXPECT_EQ(pagina->cTMadera, 0);
  EXPECT_EQ(pagina->madera, 2) << "the wood choice is not a door field";
}

TEST_F(VentanaTest, OrderScopeFollowsTheDesignNotTheClickedRadio) {
  auto* completo = control<QRadioButton>("RBCompleto");
  auto* frente = control<QRadioButton>("RBFrente");
  auto* interior = control<QRadioButton>("RBInterior");

  frente->click();
  EXPECT_EQ(pagina->tipoPedido, 0) << "without a wardrobe nothing changes";

  pagina->armario = std::make_unique<Armario>();
  frente->click();
  EXPECT_TRUE(interior->isChecked());
  EXPECT_EQ(pagina->tipoPedido, 2);

  conPuertas(2);
  completo->click();
  EXPECT_TRUE(frente->isChecked()) << "doors over an empty interior are a front-only order";
  EXPECT_EQ(pagina->tipoPedido, 3);
}

TEST_F(VentanaTest, ChoosingADeliveryDayWritesItShortAndTurnsThePickerBlue) {
  auto* entrega = control<SelectorFecha>("PDPF_Entrega");
  form->PDPF_EntregaDaySelect(QDate(2009, 3, 5));
  EXPECT_EQ(pagina->fechaEntrega, "5/3/09");
  EXPECT_EQ(entrega->texto(), "5/3/09");
  EXPECT_EQ(entrega->colorFondo(), QColor(0xD6, 0xE7, 0xFF));
}

TEST_F(VentanaTest, OrderFormButtonClearsTheTallies) {
  pagina->recuentoA = 3;
  pagina->recuentoB = 2;
  pagina->recuentos.fill(7);
  pulsarEnModal("ATBCancelConfig");
  pulsar("ATBconfigArmario");
  EXPECT_EQ(pagina->recuentoA, 0);
  EXPECT_EQ(pagina->recuentoB, 0);
  for (int n : pagina->recuentos)
    EXPECT_EQ(n, 0);
}
