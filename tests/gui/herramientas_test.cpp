// Tool and view switches: the coupling rules, the view switch and the controls that follow.
#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QProgressBar>
#include <QScrollBar>
#include <QToolButton>

#include "tests/gui/ventana_fixture.h"

namespace {

using A = Accion;
using Tags = std::vector<std::pair<Accion, int>>;

// One row of the switch table. It holds the tags set first, the control worked, the tags expected
// afterwards, and two optional hooks: one run before the control is worked, one after the tag
// checks. `nombre` labels the row in the trace.
struct Caso {
  const char* nombre;
  Tags inicio;
  const char* boton; // the tool-bar button clicked, or null to trigger the action
  Accion accion;
  Tags espera;
  // Both hooks are empty by default; comprobarCasos calls each only when it is set.
  std::function<void(TForm1&)> prepara = {};
  std::function<void(TForm1&)> comprueba = {};
};

// Buttons and popup items whose state follows a tag on every paint.
const std::map<Accion, std::pair<const char*, const char*>> kSincronizados = {
    {A::HerramientasSeleccionar, {"SeleccionarBoton", "SeleccionarPopUp"}},
    {A::HerramientasMover, {"MoverBoton", "MoverPopUp"}},
    {A::HerramientasSnap, {"SnapBoton", "SnapPopUp"}},
    {A::HerramientasRejilla, {"RejillaBoton", "RejillaPopUp"}},
    {A::HerramientasZoom, {"ZoomBoton", "ZoomPopUp"}},
    {A::HerramientasCinta, {"CintaBoton", "CintaPopUp"}},
    {A::CrearPared, {"ParedBoton", "ParedPopUp"}},
    {A::CrearCajeado, {"CajeadoBoton", nullptr}},
    {A::VerSuperior, {"SuperiorBoton", nullptr}},
    {A::VerFrontal, {"FrontalBoton", nullptr}},
    {A::VerPuertas, {"PuertasBoton", nullptr}},
    {A::Ver_3D, {"Ver3DBoton", nullptr}},
};

// Rows run in order on the same window. Each row sets only the tags it lists, and any other tag
// keeps what earlier rows left, so a row that depends on a tag must list it. Rows with a null
// button trigger the action directly, so the coupling rules are checked both from the tool bar and
// from the QAction.
std::vector<Caso> casos() {
  return {
      {"select from nothing leaves move off",
       {{A::HerramientasSeleccionar, 0}, {A::HerramientasMover, 0}},
       "SeleccionarBoton",
       A::HerramientasSeleccionar,
       {{A::HerramientasSeleccionar, 1}, {A::HerramientasMover, 0}}},
      {"select off switches move on",
       {{A::HerramientasSeleccionar, 1}, {A::HerramientasMover, 0}},
       nullptr,
       A::HerramientasSeleccionar,
       {{A::HerramientasSeleccionar, 0}, {A::HerramientasMover, 1}}},
      {"move on switches select off",
       {{A::HerramientasSeleccionar, 1}, {A::HerramientasMover, 0}},
       "MoverBoton",
       A::HerramientasMover,
       {{A::HerramientasSeleccionar, 0}, {A::HerramientasMover, 1}}},
      {"move off switches select on",
       {{A::HerramientasSeleccionar, 0}, {A::HerramientasMover, 1}},
       nullptr,
       A::HerramientasMover,
       {{A::HerramientasSeleccionar, 1}, {A::HerramientasMover, 0}}},
      {"any non-zero tag inverts to zero",
       {{A::HerramientasZoom, 5}},
       "ZoomBoton",
       A::HerramientasZoom,
       {{A::HerramientasZoom, 0}}},
      {"snap and grid switch alone",
       {{A::HerramientasSnap, 1}, {A::HerramientasRejilla, 1}},
       "SnapBoton",
       A::HerramientasSnap,
       {{A::HerramientasSnap, 0}, {A::HerramientasRejilla, 1}}},
      {"cajeado on ends the wall tool and its guide",
       {{A::CrearPared, 1}, {A::CrearCajeado, 0}},
       "CajeadoBoton",
       A::CrearCajeado,
       {{A::CrearPared, 0}, {A::CrearCajeado, 1}},
       [](TForm1& f) { f.documento().verGuia = true; },
       [](TForm1& f) { EXPECT_FALSE(f.documento().verGuia); }},
      {"cajeado off leaves wall tool and guide",
       {{A::CrearPared, 0}, {A::CrearCajeado, 1}},
       nullptr,
       A::CrearCajeado,
       {{A::CrearPared, 0}, {A::CrearCajeado, 0}},
       [](TForm1& f) { f.documento().verGuia = false; },
       [](TForm1& f) { EXPECT_FALSE(f.documento().verGuia); }},
      {"wall on ends the cajeado tool and shows the guide",
       {{A::CrearPared, 0}, {A::CrearCajeado, 1}},
       "ParedBoton",
       A::CrearPared,
       {{A::CrearPared, 1}, {A::CrearCajeado, 0}},
       [](TForm1& f) { f.documento().verGuia = false; },
       [](TForm1& f) { EXPECT_TRUE(f.documento().verGuia); }},
      {"wall off hides the guide",
       {{A::CrearPared, 1}},
       nullptr,
       A::CrearPared,
       {{A::CrearPared, 0}},
       [](TForm1& f) { f.documento().verGuia = true; },
       [](TForm1& f) { EXPECT_FALSE(f.documento().verGuia); }},
      {"tape off hides the Medidas panel",
       {{A::HerramientasCinta, 1}},
       "CintaBoton",
       A::HerramientasCinta,
       {{A::HerramientasCinta, 0}},
       {},
       [](TForm1& f) { EXPECT_FALSE(f.findChild<QWidget*>("APEscala")->isVisible()); }},
      {"tape on shows the Medidas panel",
       {{A::HerramientasCinta, 0}},
       nullptr,
       A::HerramientasCinta,
       {{A::HerramientasCinta, 1}},
       {},
       [](TForm1& f) { EXPECT_TRUE(f.findChild<QWidget*>("APEscala")->isVisible()); }},
      {"walls in 3-D reset the rotation",
       {{A::VerParedes, 1}},
       "VParedBoton",
       A::VerParedes,
       {{A::VerParedes, 0}},
       [](TForm1& f) {
         // Any non-zero angles would do; the row checks that switching the walls in 3-D puts both
         // back to 0.
         f.estado().yaw3D = 40;
         f.estado().pitch3D = -15;
       },
       [](TForm1& f) {
         EXPECT_EQ(f.estado().yaw3D, 0);
         EXPECT_EQ(f.estado().pitch3D, 0);
       }},
      {"wardrobe and doors in 3-D switch alone",
       {{A::VerArmario, 1}, {A::VerPuerta, 1}},
       "VArmarioBoton",
       A::VerArmario,
       {{A::VerArmario, 0}, {A::VerPuerta, 1}}},
      {"choosing a view leaves only it on",
       {{A::VerSuperior, 1}, {A::VerFrontal, 0}, {A::VerPuertas, 0}, {A::Ver_3D, 0}},
       "FrontalBoton",
       A::VerFrontal,
       {{A::VerSuperior, 0}, {A::VerFrontal, 1}, {A::VerPuertas, 0}, {A::Ver_3D, 0}}},
      {"choosing the active view again keeps it",
       {{A::VerSuperior, 1}, {A::VerFrontal, 0}, {A::VerPuertas, 0}, {A::Ver_3D, 0}},
       "SuperiorBoton",
       A::VerSuperior,
       {{A::VerSuperior, 1}, {A::VerFrontal, 0}, {A::VerPuertas, 0}, {A::Ver_3D, 0}}},
      {"3-D from two views on leaves one",
       {{A::VerSuperior, 1}, {A::VerFrontal, 0}, {A::VerPuertas, 0}, {A::Ver_3D, 1}},
       nullptr,
       A::Ver_3D,
       {{A::VerSuperior, 0}, {A::VerFrontal, 0}, {A::VerPuertas, 0}, {A::Ver_3D, 1}}},
      {"doors view clears the front selection",
       {{A::VerSuperior, 0}, {A::VerFrontal, 1}, {A::VerPuertas, 0}, {A::Ver_3D, 0}},
       "PuertasBoton",
       A::VerPuertas,
       {{A::VerSuperior, 0}, {A::VerFrontal, 0}, {A::VerPuertas, 1}, {A::Ver_3D, 0}},
       [](TForm1& f) {
         // Arbitrary indices; switching to the doors view must set both to -1.
         f.documento().resaltadoFrontal = 3;
         f.documento().seleccionFrontal = 2;
       },
       [](TForm1& f) {
         EXPECT_EQ(f.documento().resaltadoFrontal, -1);
         EXPECT_EQ(f.documento().seleccionFrontal, -1);
       }},
  };
}

} // namespace

namespace {

// Runs the table: each case's button is worked by `usarBoton`, or its action triggered.
void comprobarCasos(TForm1& form, const std::function<void(const char*)>& usarBoton) {
  // Popup items are always looked up in the top-view popup (OGLP1_S), whatever view a row ends in.
  auto* popupS = form.popup(Popup::OGLP1_S);
  ASSERT_NE(popupS, nullptr);
  for (const Caso& c : casos()) {
    SCOPED_TRACE(c.nombre);
    // The row's starting tags are set first, then its `prepara` hook adjusts the document; both
    // happen before the control is worked.
    for (const auto& [a, v] : c.inicio)
      form.setTag(a, v);
    if (c.prepara) c.prepara(form);

    // With no button named, the action is triggered on its own and no widget is involved.
    if (c.boton)
      usarBoton(c.boton);
    else
      form.accion(c.accion)->trigger();

    // Every expected tag is compared exactly. Only tags listed in kSincronizados also have their
    // tool-bar button checked, and their popup item where one is given. The button and item are
    // compared with `v != 0`, so any non-zero tag counts as checked.
    for (const auto& [a, v] : c.espera) {
      EXPECT_EQ(form.tag(a), v) << Acciones::def(a).nombre;
      const auto it = kSincronizados.find(a);
      if (it == kSincronizados.end()) continue;
      EXPECT_EQ(form.findChild<QToolButton*>(it->second.first)->isChecked(), v != 0)
          << it->second.first;
      if (const char* item = it->second.second) {
        EXPECT_EQ(popupS->findChild<QAction*>(item)->isChecked(), v != 0) << item;
      }
    }
    // Runs after the tag checks, for effects that tags do not show, such as the guide flag, the
    // Medidas panel or the 3-D angles.
    if (c.comprueba) c.comprueba(form);
  }
}

} // namespace

// The table worked with plain clicks on the tool-bar buttons through pulsar.
TEST_F(VentanaTest, SwitchesFollowTheCouplingRulesAndTheControlsFollowTheTags) {
  comprobarCasos(*form, [this](const char* boton) { pulsar(boton); });
}

// A screen reader switches a check button with its "Toggle" action, not with a click: the
// tool or view must change exactly as a click changes it.
TEST_F(VentanaTest, SwitchesToggledByAScreenReaderRunTheirActionAsAClickDoes) {
  // The same table, but each button is switched through its accessibility interface instead of a
  // click. The asserts check that the interface and its toggle action exist before doAction is
  // used, so a missing one fails the row rather than dereferencing null.
  comprobarCasos(*form, [this](const char* boton) {
    auto* b = control<QToolButton>(boton);
    ASSERT_NE(b, nullptr) << boton;
    QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(b);
    ASSERT_NE(acc, nullptr);
    ASSERT_NE(acc->actionInterface(), nullptr);
    ASSERT_TRUE(
        acc->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    acc->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  });
}

// Precision is switched on from its action and off again from the popup item. The tag,
// doc().precision and the icons on both controls must change together each time, which shows that
// the two controls share one state.
TEST_F(VentanaTest, PrecisionActionSwitchesFineModeAndItsImage) {
  QAction* precision = form->accion(A::HerramientasPrecision);
  QAction* item = form->popup(Popup::OGLP1_F_M)->findChild<QAction*>("MIPrecision");
  ASSERT_NE(item, nullptr);

  // In a fresh window precision is off, so this first trigger turns it on.
  precision->trigger();
  EXPECT_EQ(form->tag(A::HerramientasPrecision), 1);
  EXPECT_TRUE(doc().precision);
  EXPECT_FALSE(precision->icon().isNull());
  EXPECT_FALSE(item->icon().isNull());

  item->trigger(); // the popup item runs the same action
  EXPECT_EQ(form->tag(A::HerramientasPrecision), 0);
  EXPECT_FALSE(doc().precision);
  EXPECT_TRUE(precision->icon().isNull());
  EXPECT_TRUE(item->icon().isNull());
}

// Each row sets the select and move tags, then calls VerCambiar with a view, and gives the popup
// the main view must then offer. For example, the front view with neither tool on still offers the
// select popup OGLP1_F_S, and the 3-D view offers none.
TEST_F(VentanaTest, PopupOfTheMainViewFollowsViewAndTools) {
  struct Vista {
    Accion vista;
    int seleccionar, mover;
    Popup espera;
  };
  const Vista tabla[] = {
      {A::VerSuperior, 1, 0, Popup::OGLP1_S},  {A::VerSuperior, 0, 1, Popup::OGLP1_S},
      {A::VerFrontal, 1, 0, Popup::OGLP1_F_S}, {A::VerFrontal, 0, 1, Popup::OGLP1_F_M},
      {A::VerFrontal, 0, 0, Popup::OGLP1_F_S}, {A::VerPuertas, 1, 0, Popup::OGLP1_F_S_P},
      {A::VerPuertas, 0, 1, Popup::OGLP1_F_M}, {A::Ver_3D, 0, 1, Popup::None},
  };
  for (const Vista& v : tabla) {
    SCOPED_TRACE(Acciones::def(v.vista).nombre);
    form->setTag(A::HerramientasSeleccionar, v.seleccionar);
    form->setTag(A::HerramientasMover, v.mover);
    // The tags are set before the view switch, so the popup is chosen from the tools already in
    // place.
    form->VerCambiar(v.vista);
    EXPECT_EQ(form->popupActual(), v.espera);
  }
}

// The scale bar runs 0 to 40 and starts at 20, and the progress bar shares that maximum. Setting
// the bar to 33 must move the progress bar to 33 and make posicionEscala, the value the model
// reads, return 33.
TEST_F(VentanaTest, ScaleBarMovesTheProgressBarAndIsWhatTheModelReads) {
  auto* barra = control<QScrollBar>("TPEscal");
  auto* progreso = control<QProgressBar>("pbEscal");
  EXPECT_EQ(barra->minimum(), 0);
  EXPECT_EQ(barra->maximum(), 40);
  EXPECT_EQ(barra->value(), 20);
  EXPECT_EQ(progreso->maximum(), 40);
  barra->setValue(33);
  EXPECT_EQ(progreso->value(), 33);
  EXPECT_EQ(form->posicionEscala(), 33);
}
