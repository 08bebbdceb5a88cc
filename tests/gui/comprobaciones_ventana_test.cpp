// The "Comprobaciones" panel in the window: shown and hidden from "Ver" and from the status-bar
// indicator, its list following every command, drag, undo and redo, and a click on a problem
// showing its view with its object selected.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStyleHints>
#include <QToolButton>

#include "app/cambios_ventana.h"
#include "checks/comprobaciones.h"
#include "panels/panel_comprobaciones.h"
#include "panels/tfcajeados.h"
#include "tests/gui/frontal_fixture.h"
#include "tests/gui/pedido_fixture.h"

namespace {

class ComprobacionesVentanaTest : public FrontalVentanaTest {
protected:
  PanelComprobaciones& panel() { return form->comprobaciones(); }
  QListWidget* lista() { return panel().lista(); }
  QToolButton* indicador() { return panel().indicador(); }

  std::vector<std::string> codigos() {
    std::vector<std::string> out;
    for (const Problema& p : panel().problemas())
      out.push_back(p.codigo);
    return out;
  }
  bool tiene(const char* codigo) {
    const std::vector<std::string> c = codigos();
    return std::find(c.begin(), c.end(), codigo) != c.end();
  }
  int fila(const char* codigo) {
    const std::vector<std::string> c = codigos();
    const auto it = std::find(c.begin(), c.end(), codigo);
    return it == c.end() ? -1 : static_cast<int>(it - c.begin());
  }
  // A click on the row of problem `k`, as the user gives it.
  void clicEnFila(int k) {
    ASSERT_GE(k, 0);
    QListWidgetItem* item = lista()->item(k);
    ASSERT_NE(item, nullptr);
    lista()->scrollToItem(item);
    QTest::mouseClick(lista()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      lista()->visualItemRect(item).center());
  }
  // A double click on the row of problem `k`: its first click, then the second.
  void dobleClicEnFila(int k) {
    ASSERT_GE(k, 0);
    QListWidgetItem* item = lista()->item(k);
    ASSERT_NE(item, nullptr);
    lista()->scrollToItem(item);
    const QPoint centro = lista()->visualItemRect(item).center();
    QTest::mouseClick(lista()->viewport(), Qt::LeftButton, Qt::NoModifier, centro);
    QTest::mouseDClick(lista()->viewport(), Qt::LeftButton, Qt::NoModifier, centro);
  }
  // Two doors, the interior split in two and a drawer in the left part: the drawer's front
  // ends on the division, where the doors pass.
  void cajonTrasElCruce() {
    armarioEnFrontal();
    pulsar("CrearPuertasBoton");
    pulsar("CrearPuertasBoton");
    pulsar("FrontalBoton");
    clic(100, 120);
    pulsar("DivisionBoton");
    ASSERT_FALSE(raiz().isLeaf());
    clic(50, 120);
    pulsar("CP1");
    ASSERT_EQ(raiz().first->instances.size(), 1u);
  }
};

TEST_F(ComprobacionesVentanaTest, PanelIsShownAndHiddenFromVerAndFromTheIndicator) {
  EXPECT_FALSE(panel().isVisible());
  EXPECT_EQ(indicador()->text(), "Sin problemas");
  EXPECT_TRUE(indicador()->isVisible()) << "the bar under the views shows it from the start";
  EXPECT_EQ(lista()->count(), 1);
  EXPECT_EQ(lista()->item(0)->flags(), Qt::NoItemFlags) << "the row that says there is none";

  QMenu* ver = form->menuBar()->findChild<QMenu*>("MenuVer");
  ASSERT_NE(ver, nullptr);
  QAction* accion = form->accion(Accion::VerComprobaciones);
  EXPECT_TRUE(ver->actions().contains(accion));
  EXPECT_EQ(accion->text(), "&Comprobaciones");
  accion->trigger();
  EXPECT_TRUE(panel().isVisible());
  EXPECT_TRUE(accion->isChecked());
  EXPECT_TRUE(indicador()->isChecked());

  indicador()->click();
  EXPECT_FALSE(panel().isVisible());
  EXPECT_FALSE(accion->isChecked());
  indicador()->click();
  EXPECT_TRUE(panel().isVisible());
  EXPECT_TRUE(accion->isChecked());
  // The indicator fits the bar under the views: the main view keeps its size.
  EXPECT_EQ(form->size(), QSize(1024, 805));
}

TEST_F(ComprobacionesVentanaTest, ListFollowsCommandsUndoAndRedo) {
  cajonTrasElCruce();
  ASSERT_TRUE(tiene("extraible-tras-cruce"));
  const size_t n = panel().problemas().size();
  EXPECT_EQ(indicador()->text(), QStringLiteral("%1 problemas").arg(n));
  EXPECT_EQ(lista()->count(), static_cast<int>(n));
  EXPECT_TRUE(lista()->item(0)->text().startsWith("Error: El cajón «Cajon Grande 24» del hueco 1"))
      << lista()->item(0)->text().toStdString();
  EXPECT_TRUE(lista()->item(0)->text().contains("\nSolución: Mueva la división"));

  // Undoing the drawer takes its problem away; redoing it brings it back.
  form->accion(Accion::EditarDeshacer)->trigger();
  EXPECT_FALSE(tiene("extraible-tras-cruce"));
  EXPECT_EQ(panel().problemas(), comprobarDiseno(doc()));
  form->accion(Accion::EditarRehacer)->trigger();
  EXPECT_TRUE(tiene("extraible-tras-cruce"));

  // "Borrar" on the drawer: gone again.
  clicEnFila(fila("extraible-tras-cruce"));
  pulsar("BorrarBoton");
  EXPECT_TRUE(raiz().first->instances.empty());
  EXPECT_FALSE(tiene("extraible-tras-cruce"));
  EXPECT_EQ(panel().problemas(), comprobarDiseno(doc()));
}

TEST_F(ComprobacionesVentanaTest, ClickOnAProblemShowsItsViewWithItsObjectSelected) {
  cajonTrasElCruce();
  form->accion(Accion::VerComprobaciones)->trigger();
  pulsar("SuperiorBoton");
  clicEnFila(fila("extraible-tras-cruce"));
  EXPECT_TRUE(form->tag(Accion::VerFrontal));
  EXPECT_TRUE(raiz().first->instances[0].selected) << "the front view painted it selected";
  EXPECT_FALSE(raiz().first->selected);

  // A shelf too long for its thickness: chosen, and named in the status bar as the problem
  // names it.
  clic(200, 120);
  pulsar("BaldaBoton");
  ASSERT_TRUE(tiene("balda-larga"));
  pulsar("SuperiorBoton");
  clicEnFila(fila("balda-larga"));
  EXPECT_TRUE(raiz().second->board->selected);
  EXPECT_EQ(control<QLabel>("Eleccion")->text(), "Balda 1 del hueco 2 elegida");

  // A door problem: one door only. A double click shows it as a click does.
  pulsar("BorrarPuertaBoton");
  ASSERT_EQ(doc().puertas.size(), 1u);
  ASSERT_TRUE(tiene("una-puerta"));
  dobleClicEnFila(fila("una-puerta"));
  EXPECT_TRUE(form->tag(Accion::VerPuertas));
  EXPECT_EQ(doc().puertaSeleccionada, 0);
  EXPECT_GE(doc().seleccionPuertas, 0);

  // A board too long for a sheet: the front view with the top board chosen, as a click on it
  // would choose it.
  ASSERT_TRUE(tiene("pieza-mayor-que-tablero")) << "a 300 cm wardrobe's top";
  pulsar("SuperiorBoton");
  dobleClicEnFila(fila("pieza-mayor-que-tablero"));
  EXPECT_TRUE(form->tag(Accion::VerFrontal));
  EXPECT_TRUE(doc().armario->plinth.selected);
}

TEST_F(ComprobacionesVentanaTest, PillarProblemShowsThePlanWithTheCajeadoAndItsPanel) {
  armarioEnFrontal();
  // A pillar at the wall, 40 cm into the wardrobe's width.
  doc().cajeados.push_back(Pilar::desdeEsquinas(MPunto(200, 100), MPunto(240, 130), 250));
  form->repaintOGLP1();
  ASSERT_TRUE(tiene("cajeado-en-armario"));
  EXPECT_EQ(lista()->item(0)->text().left(31), "Error: El cajeado 1 se mete 40 ");
  form->accion(Accion::VerComprobaciones)->trigger();
  clicEnFila(fila("cajeado-en-armario"));
  EXPECT_TRUE(form->tag(Accion::VerSuperior));
  EXPECT_TRUE(doc().cajeados[0].seleccionado);
  ASSERT_NE(form->fCajeados(), nullptr);
  EXPECT_TRUE(form->fCajeados()->isVisible());

  // Moved clear of the wardrobe, the problem goes.
  doc().cajeados[0].posicion.z = 200;
  form->repaintOGLP1();
  EXPECT_FALSE(tiene("cajeado-en-armario"));
}

// The order form repaints nothing: its problems go once it is accepted all the same.
class ComprobacionesPedidoTest : public PedidoTest {
protected:
  bool tiene(const char* codigo) {
    for (const Problema& p : form->comprobaciones().problemas())
      if (p.codigo == codigo) return true;
    return false;
  }
};

// The order form opens once the double click is over: opened at its first click, it took the
// second on its "Aceptar".
TEST_F(ComprobacionesPedidoTest, DoubleClickOnAnOrderProblemOpensTheFormOnceAfterIt) {
  conArmario();
  conPuertas(2);
  form->repaintOGLP1();
  PanelComprobaciones& panel = form->comprobaciones();
  panel.alternar();
  int k = -1;
  for (size_t i = 0; i < panel.problemas().size(); ++i)
    if (panel.problemas()[i].codigo == "paneles-no-suman") k = static_cast<int>(i);
  ASSERT_GE(k, 0);
  QListWidget* lista = panel.lista();
  lista->scrollToItem(lista->item(k));
  const QPoint centro = lista->visualItemRect(lista->item(k)).center();

  // Every showing of the form is counted and cancelled.
  int aperturas = 0;
  bool visible = false;
  QTimer sondeo;
  QObject::connect(&sondeo, &QTimer::timeout, [&] {
    auto* f = qobject_cast<TexportarCompleto*>(QApplication::activeModalWidget());
    const bool ahora = f && f->isVisible();
    if (ahora && !visible) {
      ++aperturas;
      f->findChild<QAbstractButton*>("ATBCancelConfig")->click();
    }
    visible = ahora;
  });
  sondeo.start(5);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, centro);
  EXPECT_EQ(aperturas, 0) << "a second click may still come";
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, centro);
  EXPECT_EQ(aperturas, 0);
  QTRY_COMPARE(aperturas, 1);
  QTest::qWait(2 * QGuiApplication::styleHints()->mouseDoubleClickInterval());
  EXPECT_EQ(aperturas, 1);
}

TEST_F(ComprobacionesPedidoTest, AcceptedOrderFormTakesItsProblemsAway) {
  conArmario();
  conInteriorOcupado();
  conPuertas(2);
  doc().tipoPedido = 1;
  form->repaintOGLP1();
  ASSERT_TRUE(tiene("paneles-no-suman"));
  ASSERT_TRUE(tiene("sin-madera"));
  abrir([&](TexportarCompleto&) {
    escribirCuenta("AELNormal", "1");
    escribirCuenta("AECTMadera", "1");
    elegir("ACBMadera", 2);
    EXPECT_EQ(aceptar(), "");
  });
  EXPECT_EQ(doc().madera, 2);
  EXPECT_FALSE(tiene("paneles-no-suman"));
  EXPECT_FALSE(tiene("sin-madera"));
  EXPECT_TRUE(tiene("sin-acabado")) << "the wood chosen, its finish is still missing";
}

} // namespace
