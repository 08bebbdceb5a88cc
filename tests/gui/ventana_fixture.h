// A shown main window for the window tests, and a way to answer its modal dialogs.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "app/form1.h"
#include "document/pagina.h"

// Runs `respuesta` on the next modal window as soon as it shows, from inside its own loop.
inline void alAbrirseModal(std::function<void(QWidget*)> respuesta) {
  auto* sondeo = new QTimer;
  sondeo->setInterval(5);
  QObject::connect(sondeo, &QTimer::timeout, [sondeo, respuesta] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    sondeo->stop();
    sondeo->deleteLater();
    respuesta(modal);
  });
  sondeo->start();
}

// Clicks the button named `nombre` of the modal window.
inline void pulsarEnModal(const char* nombre) {
  alAbrirseModal([nombre](QWidget* w) {
    auto* b = w->findChild<QAbstractButton*>(nombre);
    ASSERT_NE(b, nullptr) << nombre;
    b->click();
  });
}

// Accepts the next modal dialog, a message box that only informs.
inline void aceptarModal() {
  alAbrirseModal([](QWidget* w) {
    auto* d = qobject_cast<QDialog*>(w);
    ASSERT_NE(d, nullptr);
    d->accept();
  });
}

class VentanaTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The real pointer stays off the window: its motion events would move the hover.
    QCursor::setPos(0, 0);
    form = std::make_unique<TForm1>(OpcionesArranque{false});
    form->terminarProceso = [this](int codigo) { codigosSalida.push_back(codigo); };
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  template <class T = QWidget> T* control(const char* nombre) const {
    return form->findChild<T*>(nombre);
  }

  // The document the window shows and edits.
  Pagina& doc() { return form->documento(); }

  // The caption as the window shows it: "*" in place of "[*]" while there are unsaved
  // changes, nothing there otherwise.
  QString titulo() const { return form->windowHandle()->title(); }

  void pulsar(const char* boton) {
    auto* b = control<QAbstractButton>(boton);
    ASSERT_NE(b, nullptr) << boton;
    b->click();
  }

  std::unique_ptr<TForm1> form;
  std::vector<int> codigosSalida;
};
