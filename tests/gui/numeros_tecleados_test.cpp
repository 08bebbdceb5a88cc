// Numbers typed in the program's fields on a Spanish desktop: "90.5" and "90,5" both read as
// ninety and a half, in the measures panel, the cajeado panel and the configuration dialog.
#include <QLocale>
#include <QSpinBox>
#include <functional>

#include "dialogs/tfconfigurar.h"
#include "panels/panel_medidas.h"
#include "panels/tfcajeados.h"
#include "tests/gui/frontal_fixture.h"

namespace {

class NumerosTecleados : public FrontalVentanaTest {
protected:
  void SetUp() override {
    // Before the window: its fields take the locale when they are made.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    FrontalVentanaTest::SetUp();
  }
  void TearDown() override { QLocale::setDefault(QLocale::system()); }

  // Types `texto` over what the field holds, key by key, then Enter, as the user does.
  static void teclearEn(QAbstractSpinBox* campo, const QString& texto) {
    QApplication::setActiveWindow(campo->window());
    campo->setFocus();
    ASSERT_TRUE(campo->hasFocus());
    campo->selectAll();
    QTest::keyClicks(campo, texto);
    QTest::keyClick(campo, Qt::Key_Return);
  }
};

struct Caso {
  const char* texto;
  double valor;
  const char* mostrado; // what the field shows afterwards
};

TEST_F(NumerosTecleados, MeasuresPanelTakesEitherDecimalMark) {
  armarioEnFrontal();
  QDoubleSpinBox* ancho = form->panelMedidas()->anchoArmario();
  ASSERT_TRUE(ancho->isVisible());
  for (const Caso& c :
       {Caso{"250.5", 250.5, "250,5"}, Caso{"240,5", 240.5, "240,5"}, Caso{"230", 230, "230,0"}}) {
    SCOPED_TRACE(c.texto);
    teclearEn(ancho, c.texto);
    EXPECT_DOUBLE_EQ(doc().armario->size.x, c.valor);
    EXPECT_EQ(ancho->text(), c.mostrado);
  }
}

TEST_F(NumerosTecleados, CajeadoPanelTakesEitherDecimalMark) {
  Pilar p;
  p.tamano = Punto(50, 250, 75);
  p.posicion = Punto(150, 0, 162);
  doc().cajeados.push_back(p);
  doc().cajeadoSeleccionado = 0;
  TFCajeados* panel = form->fCajeados();
  panel->cajeadoSelec(0);
  panel->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
  QApplication::processEvents(); // what the window system says of the new window comes first
  EXPECT_EQ(panel->Largo->text(), "50") << "loaded whole numbers show without decimals";
  const auto largo = [](const Pilar& c) { return c.tamano.x; };
  const auto base = [](const Pilar& c) { return c.posicion.y; };
  const std::pair<QDoubleSpinBox*, std::function<double(const Pilar&)>> campos[] = {
      {panel->Largo, largo}, {panel->PosY, base}};
  for (const auto& [campo, valor] : campos)
    for (const Caso& c : {Caso{"60.5", 60.5, "60,5"}, Caso{"12,5", 12.5, "12,5"}}) {
      SCOPED_TRACE(campo->objectName().toStdString() + " " + c.texto);
      teclearEn(campo, c.texto);
      EXPECT_DOUBLE_EQ(valor(doc().cajeados[0]), c.valor);
      EXPECT_DOUBLE_EQ(campo->value(), c.valor);
    }
}

// The dialog's fields hold whole centimetres: a typed decimal counts by its whole part, never
// as the digits run together ("5.5" was 55).
TEST_F(NumerosTecleados, ConfigurationTakesTheWholePartOfEitherDecimalMark) {
  const Caso casos[] = {{"5.5", 5, "5"}, {"7,9", 7, "7"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    alAbrirseModal([&](QWidget* w) {
      auto* d = qobject_cast<TFConfigurar*>(w);
      ASSERT_NE(d, nullptr);
      auto* altillo = d->findChild<QSpinBox*>("ASEAltillo");
      ASSERT_NE(altillo, nullptr);
      teclearEn(altillo, c.texto);
      EXPECT_EQ(altillo->text(), c.mostrado);
      d->findChild<QAbstractButton*>("ATBAcepConfig")->click();
    });
    form->accion(Accion::ArchivoConfigurar)->trigger();
    EXPECT_EQ(doc().altillo, c.valor);
  }
}

} // namespace
