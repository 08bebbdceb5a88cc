// The questions before a change that would lose part of the wardrobe, answered in the window:
// "Armario" over a wardrobe with work in it, and a size typed in the measures panel that takes
// doors away. And what "Borrar" on a shelf says it took with it.
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

#include "commands/diseno.h"
#include "panels/panel_medidas.h"
#include "tests/gui/cambios_fixture.h"
#include "tests/gui/frontal_fixture.h"

namespace {

// A question as the user saw it: its text, its two buttons and the one Enter presses.
struct PreguntaVista {
  QString texto, seguir, cancelar, porDefecto;
};

// Answers the next question with its button `boton` ("Seguir" or "Cancelar"), noting it.
void responder(PreguntaVista& vista, const char* boton) {
  alAbrirseModal([&vista, boton](QWidget* w) {
    auto* caja = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(caja, nullptr);
    EXPECT_EQ(caja->objectName(), "PreguntaQuarvel");
    auto* seguir = caja->findChild<QPushButton*>("Seguir");
    auto* cancelar = caja->findChild<QPushButton*>("Cancelar");
    ASSERT_TRUE(seguir && cancelar);
    vista = {caja->text(), seguir->text(), cancelar->text(), caja->defaultButton()->text()};
    caja->findChild<QPushButton*>(boton)->click();
  });
}

class PreguntasArmarioTest : public FrontalVentanaTest {
protected:
  PanelMedidas& panel() { return *form->panelMedidas(); }
};

// A wardrobe with a division and a door: "Armario" on its wall asks, "Cancelar" keeps it,
// "Sustituir" builds the new one, and "Deshacer" brings the old one back.
TEST_F(PreguntasArmarioTest, ArmarioOverAWardrobeWithWorkInItAsksFirst) {
  armarioEnFrontal();
  clic(150, 120);
  pulsar("DivisionBoton");
  pulsar("CrearPuertasBoton");
  const Pagina hecho = doc();
  ASSERT_FALSE(raiz().isLeaf());

  PreguntaVista vista;
  responder(vista, "Cancelar");
  doc().puntos[1].seleccionado = true;
  pulsar("MuebleBoton");
  EXPECT_EQ(vista.texto, "El armario actual tiene 1 división y 1 puerta. ¿Sustituirlo por un "
                         "armario nuevo, vacío y sin puertas?");
  EXPECT_EQ(vista.seguir, "Sustituir");
  EXPECT_EQ(vista.cancelar, "Cancelar");
  EXPECT_EQ(vista.porDefecto, "Cancelar") << "Enter keeps the design";
  EXPECT_TRUE(mismoDiseno(doc(), hecho));
  EXPECT_EQ(form->cambios().historial().nombreDeshacer(), "Puerta +");

  responder(vista, "Seguir");
  pulsar("MuebleBoton");
  EXPECT_TRUE(raiz().isLeaf());
  EXPECT_TRUE(doc().puertas.empty());
  form->EditarDeshacerExecute();
  EXPECT_TRUE(mismoDiseno(doc(), hecho));
}

// Two doors, the first one split in three: a new width from the panel keeps the splits without
// a word; a width with no room for any door asks, and "Cancelar" leaves the wardrobe, its
// doors and the field as they were.
TEST_F(PreguntasArmarioTest, ResizeFromThePanelKeepsTheDoorsAndAsksBeforeDroppingThem) {
  armarioEnFrontal();
  pulsar("CrearPuertasBoton");
  pulsar("CrearPuertasBoton");
  HuecoP& paneles = *doc().puertas[0].rootPanel;
  paneles.selected = true;
  paneles.splitPanel(3, doc().puertas[0].type);
  paneles.selected = false;
  paneles.lower->texture = 5;
  form->repaintOGLP1();

  {
    Respuestas ninguna;
    panel().anchoArmario()->setValue(240);
    EXPECT_TRUE(ninguna.vistos.isEmpty());
  }
  ASSERT_EQ(doc().armario->size.x, 240);
  ASSERT_EQ(doc().puertas.size(), 2u);
  const HuecoP& despues = *doc().puertas[0].rootPanel;
  ASSERT_TRUE(despues.isSplit() && despues.upper->isSplit());
  EXPECT_EQ(despues.lower->texture, 5);
  EXPECT_DOUBLE_EQ(despues.size.x, doc().puertas[0].size.x);

  const Pagina antes = doc();
  PreguntaVista vista;
  responder(vista, "Cancelar");
  panel().anchoArmario()->setValue(6);
  EXPECT_EQ(vista.texto, "Con este ancho no cabe ninguna puerta: se quitarán las 2. ¿Cambiar las "
                         "medidas del armario?");
  EXPECT_EQ(vista.seguir, "Cambiar medidas");
  EXPECT_TRUE(mismoDiseno(doc(), antes));
  EXPECT_DOUBLE_EQ(panel().anchoArmario()->value(), 240);
}

// The lowest of three shelves goes with the two above it and the drawers between them, and the
// status bar says so.
TEST_F(PreguntasArmarioTest, BorrarOnAShelfSaysWhatElseWent) {
  armarioEnFrontal();
  clic(150, 120);
  for (int i = 0; i < 3; ++i)
    pulsar("BaldaBoton");
  ASSERT_FALSE(raiz().second->isLeaf());
  for (const Hueco* h : {raiz().second->first.get(), raiz().second->second->first.get()}) {
    clic(150, h->position.y + h->size.y / 2);
    ASSERT_TRUE(h->selected);
    pulsar("CP1");
    ASSERT_EQ(h->instances.size(), 1u);
  }
  clic(150, raiz().board->position.y + 1);
  ASSERT_TRUE(raiz().board->selected);
  pulsar("BorrarBoton");
  EXPECT_TRUE(raiz().isLeaf());
  EXPECT_EQ(form->statusBar()->currentMessage(),
            "Balda borrada, y con ella 2 baldas y 2 cajones que había en sus huecos; Ctrl+Z lo "
            "recupera");
}

} // namespace
