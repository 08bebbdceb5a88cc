// The main window as a desktop program: it opens inside the screen and where it was left,
// starts with the stored icon size, says what each tool expects, explains its buttons, and
// opens its manual with F1.
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

#include "app/explicaciones.h"
#include "app/geometria_ventana.h"
#include "app/indicaciones.h"
#include "app/ventana_manual.h"
#include "commands/comandos.h"
#include "tests/fake_host.h"
#include "tests/gui/configuracion_fixture.h"
#include "views/gl_panel_widget.h"
#include "wardrobe/armario.h"
#include "wardrobe/hueco.h"

namespace {

// A window started on settings of its own, written before it is made.
class ArranqueTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    ajustesEn(carpeta);
    QCursor::setPos(0, 0);
  }
  void arrancar() {
    form = std::make_unique<TForm1>(OpcionesArranque{false});
    form->terminarProceso = [](int) {};
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  QSplitter* separador() const { return form->findChild<QSplitter*>("Separador"); }

  QTemporaryDir carpeta;
  std::unique_ptr<TForm1> form;
};

TEST(GeometriaInicial, TheFirstWindowFitsTheScreenAndIsCentred) {
  struct Caso {
    QRect disponible;
    QRect esperada;
  };
  const Caso casos[] = {
      {{0, 0, 1920, 1080}, {448, 137, 1024, 805}},
      {{0, 0, 800, 600}, {0, 0, 800, 600}},
      {{0, 32, 1024, 736}, {0, 32, 1024, 736}},     // a panel along the top
      {{1920, 0, 1280, 700}, {2048, 0, 1024, 700}}, // the second of two screens
  };
  for (const Caso& c : casos)
    EXPECT_EQ(geometriaInicial(c.disponible), c.esperada) << c.disponible.width();
}

// Every part of the window is on screen at the first start; this also runs on an 800 x 600
// display (see tests/CMakeLists.txt), smaller than the window's usual size.
TEST_F(ArranqueTest, FirstStartOpensInsideTheAvailableScreen) {
  arrancar();
  const QRect disponible = form->screen()->availableGeometry();
  EXPECT_TRUE(disponible.contains(form->frameGeometry()))
      << "window at " << form->x() << ", " << form->y() << " size " << form->width() << " x "
      << form->height();
  for (const char* nombre : {"AdvMainMenu1", "ATBArchivo", "OGLP1", "SBDerecha", "BarraEstado"}) {
    QWidget* w = form->findChild<QWidget*>(nombre);
    ASSERT_NE(w, nullptr) << nombre;
    const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    EXPECT_TRUE(disponible.contains(r)) << nombre;
  }
}

TEST_F(ArranqueTest, SizePositionAndSplitterComeBackAfterTheExit) {
  arrancar();
  form->resize(900, 650);
  form->move(40, 30);
  separador()->setSizes({560, 300});
  QApplication::processEvents();
  const QRect geometria = form->geometry();
  const QList<int> tramos = separador()->sizes();
  pulsarEnModal("ATBAcepSalir");
  form->SalirClick();
  form.reset();

  arrancar();
  EXPECT_EQ(form->geometry(), geometria);
  EXPECT_EQ(separador()->sizes(), tramos);
}

TEST_F(ArranqueTest, StoredIconSizeIsAppliedAtStart) {
  struct Caso {
    const char* guardado; // nullptr: nothing stored yet
    int icono;
    int altoBarra;
  };
  // Nothing stored starts as the medium size the configuration dialog would store.
  const Caso casos[] = {{"1", 16, 26}, {"2", 24, 28}, {"3", 32, 36}, {nullptr, 24, 28}};
  for (const Caso& c : casos) {
    if (c.guardado) guardarIconos(c.guardado);
    arrancar();
    for (const char* nombre : {"ATBArchivo", "HerramientasTB", "ATBVer"}) {
      auto* barra = form->findChild<QToolBar*>(nombre);
      ASSERT_NE(barra, nullptr);
      EXPECT_EQ(barra->iconSize(), QSize(c.icono, c.icono)) << nombre << " " << c.icono;
      EXPECT_EQ(barra->height(), c.altoBarra) << nombre << " " << c.icono;
    }
    form.reset();
    if (!c.guardado) {
      EXPECT_FALSE(iconosGuardados().isValid()) << "starting stores nothing of its own";
    }
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quarvel", "Quarvel").clear();
  }
}

// What the status bar says for each view and tool, and for what is chosen.
TEST(Indicaciones, EachToolSaysWhatItExpectsNext) {
  struct Caso {
    Accion vista;
    Accion herramienta; // Count: none
    bool paredes, armario, puertas, esquina;
    const char* texto;
  };
  constexpr Accion kNinguna = Accion::Count;
  const Caso casos[] = {
      {Accion::VerSuperior, Accion::CrearPared, false, false, false, false,
       "Haga clic para empezar la pared; doble clic para terminarla"},
      {Accion::VerSuperior, Accion::CrearPared, true, false, false, false,
       "Haga clic en la siguiente esquina o escriba la longitud y pulse Intro; doble clic para "
       "terminar la pared"},
      {Accion::VerSuperior, Accion::CrearCajeado, true, false, false, false,
       "Haga clic en una esquina del cajeado"},
      {Accion::VerSuperior, Accion::CrearCajeado, true, false, false, true,
       "Haga clic en la esquina opuesta para crear el cajeado"},
      {Accion::VerSuperior, Accion::HerramientasSeleccionar, true, false, false, false,
       "Haga clic en una pared para elegirla; después pulse Armario (tecla A) para construirlo "
       "contra ella"},
      {Accion::VerSuperior, kNinguna, false, false, false, false,
       "Pulse Crear Pared (tecla P) para dibujar la habitación"},
      {Accion::VerFrontal, Accion::HerramientasSeleccionar, true, false, false, false,
       "No hay armario: elija una pared en la vista Superior (Ctrl+1) y pulse Armario (tecla A)"},
      {Accion::VerFrontal, Accion::HerramientasSeleccionar, true, true, false, false,
       "Haga clic en un hueco para elegirlo; después Division (tecla D), Balda (tecla B) o un "
       "accesorio lo llenan"},
      {Accion::VerFrontal, Accion::HerramientasMover, true, true, false, false,
       "Arrastre una balda, una división o un accesorio para moverlo; con Ctrl, en fino"},
      {Accion::VerPuertas, Accion::HerramientasSeleccionar, true, true, false, false,
       "No hay puertas: pulse Puerta + (tecla +) para ponerlas"},
      {Accion::VerPuertas, Accion::HerramientasSeleccionar, true, true, true, false,
       "Haga clic en un panel de una puerta; después Balda (tecla B) lo parte, y una textura o "
       "un color lo acaba"},
      {Accion::Ver_3D, kNinguna, true, true, true, false,
       "Arrastre con el botón izquierdo para girar; con el derecho o la rueda, para acercar o "
       "alejar; F vuelve a encuadrar el armario"},
  };
  for (const Caso& c : casos) {
    FakeHost host;
    Pagina doc;
    doc.reiniciar(host);
    host.vista(c.vista);
    if (c.herramienta != kNinguna) host.setTag(c.herramienta, 1);
    if (c.paredes) {
      MPunto a(0, 0), b(300, 0);
      doc.anadirPunto(a);
      doc.anadirPunto(b);
    }
    if (c.armario) {
      doc.puntos[1].seleccionado = true;
      crearArmario(doc, host);
    }
    if (c.puertas) doc.puertas.emplace_back();
    if (c.esquina) doc.esquina1 = MPunto(10, 10);
    EXPECT_EQ(indicacion(host, doc).toStdString(), c.texto);
  }
}

TEST(Indicaciones, TheChosenWallAndCompartmentAreNamedWithTheirSize) {
  FakeHost host;
  Pagina doc;
  doc.reiniciar(host);
  host.vista(Accion::VerSuperior);
  MPunto a(0, 0), b(300, 0);
  doc.anadirPunto(a);
  doc.anadirPunto(b);
  EXPECT_EQ(eleccion(host, doc).toStdString(), "");
  doc.puntos[1].seleccionado = true;
  EXPECT_EQ(eleccion(host, doc).toStdString(), "Pared 1 elegida: 300 cm");
  crearArmario(doc, host);
  ASSERT_TRUE(doc.armario);
  host.vista(Accion::VerFrontal);
  Hueco& raiz = *doc.armario->rootCompartment;
  raiz.selected = true;
  EXPECT_EQ(eleccion(host, doc).toStdString(), QString("Hueco elegido: %1 × %2 cm")
                                                   .arg(static_cast<int>(raiz.size.x))
                                                   .arg(static_cast<int>(raiz.size.y))
                                                   .toStdString());
  // Compartments and boards by the names the checks and the cut list give them.
  doc.numDivision = 1;
  crearDivision(doc, host);
  raiz.selected = false;
  Hueco& derecha = *raiz.second;
  derecha.selected = true;
  doc.numBalda = 1;
  crearBalda(doc, host);
  derecha.selected = false;
  derecha.second->selected = true;
  EXPECT_EQ(eleccion(host, doc).toStdString(), "Hueco 2 (arriba) elegido: 147 × 119 cm");
  derecha.second->selected = false;
  derecha.board->selected = true;
  EXPECT_EQ(eleccion(host, doc).toStdString(), "Balda 1 del hueco 2 elegida");
}

// The status bar of the real window follows the tool as the user switches and clicks.
TEST_F(VentanaTest, StatusBarFollowsTheWallTool) {
  auto* texto = control<QLabel>("Indicacion");
  ASSERT_NE(texto, nullptr);
  EXPECT_EQ(texto->text(), "Pulse Crear Pared (tecla P) para dibujar la habitación");
  pulsar("ParedBoton");
  EXPECT_EQ(texto->text(), "Haga clic para empezar la pared; doble clic para terminarla");
  QTest::mouseClick(form->oglp1(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
  // The pointer moves on towards the next corner (sent to the view itself, so that the real
  // pointer of a shared X server plays no part).
  const QPointF hacia(200, 100);
  QMouseEvent mover(QEvent::MouseMove, hacia, form->oglp1()->mapToGlobal(hacia), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(form->oglp1(), &mover);
  EXPECT_EQ(texto->text(), "Haga clic en la siguiente esquina o escriba la longitud y pulse "
                           "Intro; doble clic para terminar la pared");
}

// Every button of the tool bars explains its tool in a sentence and shows its shortcut.
TEST_F(VentanaTest, ToolTipsExplainEachToolAndShowItsShortcut) {
  int conAtajo = 0;
  for (QToolBar* barra : form->findChildren<QToolBar*>()) {
    for (QToolButton* b : barra->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
      if (b->objectName().startsWith("qt_") || b->objectName().isEmpty()) continue;
      // Undo and redo name the change they would undo instead.
      if (b->objectName() == "DeshacerBoton" || b->objectName() == "RehacerBoton") continue;
      const QString consejo = b->toolTip();
      EXPECT_TRUE(consejo.contains("<br>"))
          << b->objectName().toStdString() << ": " << consejo.toStdString();
    }
  }
  for (int k = 0; k < Acciones::N; ++k) {
    const Accion a = static_cast<Accion>(k);
    EXPECT_FALSE(explicacion(a).isEmpty()) << Acciones::def(a).nombre;
    const QString atajo = form->accion(a)->shortcut().toString(QKeySequence::NativeText);
    if (atajo.isEmpty()) continue;
    ++conAtajo;
    EXPECT_TRUE(form->accion(a)->toolTip().contains(atajo)) << Acciones::def(a).nombre;
  }
  EXPECT_GE(conAtajo, 6);
  auto* guardar = control<QToolButton>("GuardarBoton");
  ASSERT_NE(guardar, nullptr);
  EXPECT_TRUE(
      guardar->toolTip().contains(QKeySequence("Ctrl+G").toString(QKeySequence::NativeText)));
}

// F1 opens the manual shipped with the program, every picture of it found, and "Ayuda"
// lists it with its shortcut.
TEST_F(VentanaTest, F1OpensTheManualWithAllItsPictures) {
  auto* ayuda = form->menuBar()->findChild<QMenu*>("MenuAyuda");
  ASSERT_NE(ayuda, nullptr);
  QAction* manual = form->accion(Accion::AyudaManual);
  EXPECT_TRUE(ayuda->actions().contains(manual));
  EXPECT_EQ(manual->shortcut(), QKeySequence(Qt::Key_F1));

  // The key as the window system delivers it, once the window has the focus.
  for (int intento = 0; intento < 20 && !form->findChild<VentanaManual*>(); ++intento) {
    form->activateWindow();
    if (QTest::qWaitForWindowActive(form.get(), 500))
      QTest::keyClick(form->windowHandle(), Qt::Key_F1);
  }
  auto* ventana = form->findChild<VentanaManual*>();
  ASSERT_NE(ventana, nullptr);
  EXPECT_TRUE(ventana->isVisible());
  QTextDocument* texto = ventana->navegador()->document();
  EXPECT_TRUE(texto->toPlainText().contains("Dibujar las paredes"));
  int imagenes = 0;
  for (QTextBlock b = texto->begin(); b != texto->end(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (!f.isImageFormat()) continue;
      ++imagenes;
      const QString nombre = f.toImageFormat().name();
      const QVariant imagen = texto->resource(QTextDocument::ImageResource, QUrl(nombre));
      EXPECT_TRUE(imagen.isValid() && !imagen.value<QImage>().isNull()) << nombre.toStdString();
    }
  EXPECT_GE(imagenes, 5);
  // A second time brings the same window forward.
  form->accion(Accion::AyudaManual)->trigger();
  EXPECT_EQ(form->findChildren<VentanaManual*>().size(), 1);
}

} // namespace
