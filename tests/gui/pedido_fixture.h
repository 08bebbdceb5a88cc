// The order form opened through "Configurar Armario" of a shown main window, with helpers
// to reach its controls and to choose in its lists as a user does.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <memory>

#include "dialogs/exportar_completo.h"
#include "tests/gui/configuracion_fixture.h"
#include "wardrobe/armario.h"
#include "wardrobe/hueco.h"

class PedidoTest : public ConfiguracionTest {
protected:
  // Opens the form and runs `dentro` while it is shown; the form is cancelled afterwards
  // when `dentro` left it open.
  void abrir(std::function<void(TexportarCompleto&)> dentro) {
    bool abierto = false;
    alAbrirseModal([&](QWidget* w) {
      auto* f = qobject_cast<TexportarCompleto*>(w);
      ASSERT_NE(f, nullptr) << w->objectName().toStdString();
      abierto = true;
      forma = f;
      dentro(*f);
      if (f->isVisible()) pulsarEn("ATBCancelConfig");
    });
    pulsar("ATBconfigArmario");
    ASSERT_TRUE(abierto);
  }

  template <class T = QWidget> T* en(const char* nombre) const {
    auto* c = forma->findChild<T*>(nombre);
    EXPECT_NE(c, nullptr) << nombre;
    return c;
  }
  QString texto(const char* nombre) const { return en<QLineEdit>(nombre)->text(); }
  void pulsarEn(const char* nombre) const { en<QAbstractButton>(nombre)->click(); }

  // Chooses item `indice` with the keyboard, so the list reports a user's choice.
  void elegir(const char* nombre, int indice) const {
    QComboBox* c = en<QComboBox>(nombre);
    QTest::keyClick(c, Qt::Key_Home);
    for (int i = 0; i < indice; ++i)
      QTest::keyClick(c, Qt::Key_Down);
    ASSERT_EQ(c->currentIndex(), indice) << nombre;
  }

  // Types into a count edit and leaves it, as a user tabbing on does.
  void escribirCuenta(const char* nombre, const QString& valor) const {
    QLineEdit* e = en<QLineEdit>(nombre);
    e->setFocus();
    e->selectAll();
    teclear(e, valor);
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e, &sale);
  }

  // Clicks "Aceptar"; returns the text of the message it raised, empty when none, and keeps
  // the detail the message gave under it in `detalle`.
  QString aceptar() {
    auto mensaje = std::make_shared<std::pair<QString, QString>>();
    QTimer::singleShot(0, [mensaje] {
      if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        *mensaje = {caja->text(), caja->informativeText()};
        caja->accept();
      }
    });
    pulsarEn("ATBAcepConfig");
    detalle = mensaje->second;
    return mensaje->first;
  }
  QString detalle;

  // "Puerta +" pressed until the wardrobe has n doors.
  void conPuertas(int n) {
    ASSERT_TRUE(doc().armario) << "doors need a wardrobe";
    while (doc().numPuertas < n)
      pulsar("CrearPuertasBoton");
    ASSERT_EQ(doc().puertas.size(), static_cast<size_t>(n));
  }
  Armario& conArmario() {
    doc().armario = std::make_unique<Armario>();
    doc().armario->size = Punto(200, 250, 64);
    return *doc().armario;
  }
  // An interior that holds something: with doors the order is for the whole wardrobe. (The
  // scope reads the root compartment's accessory count.)
  void conInteriorOcupado() { doc().armario->rootCompartment->instanceCount = 1; }

  TexportarCompleto* forma = nullptr;
};

// The text of the label beside `w` in its form row.
inline QString etiquetaDe(const QWidget* w) {
  for (QLabel* l : w->window()->findChildren<QLabel*>())
    if (l->buddy() == w) return l->text();
  return {};
}
