// What the tests of undo, the unsaved mark, the questions and recovery share: clicks in the
// top view, answers to the modal windows as they come, and a file chooser with set answers.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <deque>
#include <string>
#include <vector>

#include "app/cambios_ventana.h"
#include "app/dialogo_archivo.h"
#include "tests/gui/ventana_fixture.h"
#include "views/gl_panel_widget.h"

// Mouse events sent straight to a view, so the real pointer of a shared X server plays no
// part.
namespace raton {

inline void mover(QWidget* v, QPoint p, Qt::MouseButtons botones = Qt::NoButton) {
  QMouseEvent ev(QEvent::MouseMove, QPointF(p), v->mapToGlobal(QPointF(p)), Qt::NoButton, botones,
                 Qt::NoModifier);
  QApplication::sendEvent(v, &ev);
}

inline void clic(QWidget* v, QPoint p) {
  mover(v, p);
  QTest::mouseClick(v, Qt::LeftButton, Qt::NoModifier, p);
}

inline void dobleClic(QWidget* v, QPoint p) {
  clic(v, p);
  QTest::mouseDClick(v, Qt::LeftButton, Qt::NoModifier, p);
}

// Press, `pasos` moves with the button down, release.
inline void arrastrar(QWidget* v, QPoint desde, QPoint hasta, int pasos = 8) {
  mover(v, desde);
  QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, desde);
  for (int i = 1; i <= pasos; ++i)
    mover(v, desde + (hasta - desde) * i / pasos, Qt::LeftButton);
  QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, hasta);
}

// Three walls drawn with the wall tool: (100,100) -> (300,100) -> (300,250) -> (100,250),
// four clicks and a double click that ends the tool.
inline void dibujarHabitacion(TForm1& form) {
  form.findChild<QAbstractButton*>("ParedBoton")->click();
  GLPanel* v = form.oglp1();
  clic(v, {100, 100});
  clic(v, {300, 100});
  clic(v, {300, 250});
  dobleClic(v, {100, 250});
}

} // namespace raton

// Answers the modal windows as they show, one after another: on each, the button named next
// in `botones`. A modal window nobody expected is closed and named in `inesperados`.
class Respuestas : public QObject {
public:
  explicit Respuestas(std::vector<std::string> botones = {})
      : botones_(botones.begin(), botones.end()) {
    sondeo_.setInterval(5);
    connect(&sondeo_, &QTimer::timeout, this, [this] { mirar(); });
    sondeo_.start();
  }
  void esperar(const std::string& boton) { botones_.push_back(boton); }
  bool pendientes() const { return !botones_.empty(); }

  QStringList vistos;      // object names of the modal windows answered, in order
  QStringList inesperados; // those nobody expected
  QStringList textos;      // their texts, when they are message boxes

private:
  void mirar() {
    if (ultimo_ && !ultimo_->isVisible()) ultimo_ = nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == ultimo_) return;
    ultimo_ = modal;
    vistos << modal->objectName();
    if (auto* caja = qobject_cast<QMessageBox*>(modal)) textos << caja->text();
    QAbstractButton* b = nullptr;
    if (!botones_.empty()) {
      b = modal->findChild<QAbstractButton*>(QString::fromStdString(botones_.front()));
      botones_.pop_front();
    }
    if (b) {
      b->click();
      return;
    }
    inesperados << modal->objectName();
    if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
  }

  std::deque<std::string> botones_;
  QTimer sondeo_;
  QPointer<QWidget> ultimo_;
};

// The window's file chooser answered from a list; an empty answer is a cancelled dialog.
struct Elector {
  std::deque<std::string> respuestas;
  std::vector<PeticionArchivo> peticiones;
  void instalar(TForm1& form) {
    form.elegirArchivo = [this](const PeticionArchivo& p) {
      peticiones.push_back(p);
      if (respuestas.empty()) return std::string();
      std::string r = respuestas.front();
      respuestas.pop_front();
      return r;
    };
  }
};

class CambiosTest : public VentanaTest {
protected:
  void SetUp() override {
    VentanaTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    elector.instalar(*form);
  }

  GLPanel* vista() { return form->oglp1(); }
  CambiosVentana& cambios() { return form->cambios(); }
  const Historial& historial() { return form->cambios().historial(); }
  std::string ruta(const char* nombre) const { return dir.path().toStdString() + "/" + nombre; }
  bool marcado() const { return titulo().contains('*'); }

  QTemporaryDir dir;
  Elector elector;
};
