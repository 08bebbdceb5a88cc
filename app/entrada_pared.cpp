// The typed length (and angle) of the next wall, placed with Enter.
#include "app/entrada_pared.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "app/cambios_ventana.h"
#include "app/form1.h"
#include "commands/entrada_medida.h"
#include "commands/medidas_pared.h"
#include "commands/navegacion_plano.h"
#include "views/gl_panel_widget.h"

namespace {

// True for widgets that take typed text: spin boxes, line edits and only editable combo boxes. A
// null focus widget counts as no edit.
bool esEdicion(const QWidget* w) {
  if (!w) return false;
  if (qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w)) return true;
  const auto* combo = qobject_cast<const QComboBox*>(w);
  return combo && combo->isEditable();
}

// The keys that must reach tecla rather than a shortcut while text is pending.
bool esTeclaDeEntrada(int key) {
  return key == Qt::Key_Backspace || key == Qt::Key_Return || key == Qt::Key_Enter ||
         key == Qt::Key_Escape;
}

} // namespace

// The label is a child of the top view, so move() works in that view's coordinates. The filter
// goes on the whole application so shortcut overrides from any widget pass through it.
EntradaPared::EntradaPared(TForm1& form) : QObject(&form), form_(form) {
  etiqueta_ = new QLabel(form.oglp1());
  etiqueta_->setObjectName("EntradaPared");
  etiqueta_->setAccessibleName("Longitud de la nueva pared");
  etiqueta_->setStyleSheet("QLabel { background: #fffbe0; color: #000; border: 1px solid #333;"
                           " padding: 1px 4px; font-weight: bold; }");
  etiqueta_->hide();
  qApp->installEventFilter(this);
}

// The non-empty check matters because colocar measures from puntos.back(). An edit with the focus
// keeps its own digits.
bool EntradaPared::puedeTeclear() const {
  const Pagina& doc = form_.documento();
  return form_.tagOn(Accion::CrearPared) && form_.tagOn(Accion::VerSuperior) &&
         !doc.puntos.empty() && !esEdicion(QApplication::focusWidget());
}

bool EntradaPared::eventFilter(QObject* o, QEvent* e) {
  // Accepting ShortcutOverride makes Qt deliver the key as an ordinary key press instead of firing
  // a shortcut bound to it. This happens only while text is pending.
  if (e->type() == QEvent::ShortcutOverride && !texto_.isEmpty() && puedeTeclear()) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (esTeclaDeEntrada(k->key())) {
      e->accept();
      return true;
    }
  }
  return QObject::eventFilter(o, e);
}

bool EntradaPared::tecla(const QKeyEvent& e) {
  // Once the tool, view or focus no longer allows typing, the pending text is dropped rather than
  // kept for later.
  if (!puedeTeclear()) {
    if (!texto_.isEmpty()) soltar();
    return false;
  }
  // Ctrl and Alt combinations stay with the shortcuts, even when they carry a digit.
  if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  const QString t = e.text();
  if (t.size() == 1 && esCaracterDeMedida(t[0].toLatin1())) {
    texto_ += t;
    mostrar();
    return true;
  }
  // With nothing typed, Backspace, Escape and Enter pass on untouched.
  if (texto_.isEmpty()) return false;
  switch (e.key()) {
  case Qt::Key_Backspace:
    texto_.chop(1);
    mostrar();
    return true;
  case Qt::Key_Escape:
    soltar();
    return true;
  case Qt::Key_Return:
  case Qt::Key_Enter:
    colocar();
    return true;
  default:
    return false;
  }
}

void EntradaPared::colocar() {
  const std::optional<EntradaMedida> m = leerMedida(texto_.toStdString());
  if (!m) {
    // Not a length: the entry stays for the user to mend.
    QApplication::beep();
    return;
  }
  Pagina& doc = form_.documento();
  const EstadoVentana& estado = form_.estado();
  // A typed angle wins. Otherwise the direction runs from the last point toward the pointer, with
  // the snap tag passed along.
  const double angulo = m->angulo ? *m->angulo
                                  : direccionHacia(doc.puntos.back(), estado.mouseX, estado.mouseY,
                                                   form_.tagOn(Accion::HerramientasSnap));
  {
    // The braces end cambio before soltar and the repaint, so the recorded "Pared" change covers
    // only the added point.
    const CambioDiseno cambio(form_.cambios(), "Pared");
    anadirPuntoAMedida(doc, m->longitud, angulo);
  }
  soltar();
  form_.repaintOGLP1();
}

void EntradaPared::soltar() {
  texto_.clear();
  etiqueta_->hide();
}

void EntradaPared::mostrar() {
  if (texto_.isEmpty()) {
    etiqueta_->hide();
    return;
  }
  etiqueta_->setText(texto_ + " cm");
  etiqueta_->adjustSize();
  seguirPuntero();
  etiqueta_->show();
  etiqueta_->raise();
}

void EntradaPared::seguirPuntero() {
  // A hidden label with no text has nothing to follow.
  if (etiqueta_->isHidden() && texto_.isEmpty()) return;
  const Pagina& doc = form_.documento();
  const EstadoVentana& estado = form_.estado();
  // Above and to the right of the pointer, clear of the rubber band's own labels below it,
  // kept inside the view.
  const double px = (estado.mouseX - doc.origenPlanoX) / doc.escala;
  const double py = (estado.mouseY - doc.origenPlanoY) / doc.escala;
  const QWidget* vista = form_.oglp1();
  // std::max(0, …) keeps the upper bound from dropping below 0 when the label is wider than the
  // view, since std::clamp needs lo ≤ hi.
  const int x =
      std::clamp(static_cast<int>(px) + 16, 0, std::max(0, vista->width() - etiqueta_->width()));
  const int y = std::clamp(static_cast<int>(py) - 16 - etiqueta_->height(), 0,
                           std::max(0, vista->height() - etiqueta_->height()));
  etiqueta_->move(x, y);
}
