// The keys of the main window, seen before the control that has the focus.
#include <QAction>
#include <QKeyEvent>
#include <QWindow>

#include "app/entrada_pared.h"
#include "app/form1.h"
#include "document/pagina.h"

bool TForm1::eventFilter(QObject* o, QEvent* e) {
  if (o == windowHandle()) {
    if (e->type() == QEvent::KeyPress) {
      const auto* k = static_cast<QKeyEvent*>(e);
      if (entradaPared_ && entradaPared_->tecla(*k)) return true;
      FormKeyDown(*k);
      if (k->key() == Qt::Key_Escape) teclaEscape();
      if (!k->text().isEmpty()) FormKeyPress(*k);
    } else if (e->type() == QEvent::KeyRelease) {
      FormKeyUp(*static_cast<QKeyEvent*>(e));
    }
  }
  return QMainWindow::eventFilter(o, e);
}

void TForm1::FormKeyDown(const QKeyEvent& e) {
  const bool ctrl = (e.modifiers() & Qt::ControlModifier) || e.key() == Qt::Key_Control;
  if (ctrl) {
    // Holding Ctrl moves boards in fine steps.
    documento_.precision = true;
    estado_.fineLastY = 0;
  }
}

void TForm1::FormKeyUp(const QKeyEvent& e) {
  // Releasing Ctrl itself means Ctrl is no longer held.
  const bool ctrl = (e.modifiers() & Qt::ControlModifier) && e.key() != Qt::Key_Control;
  // The keys that switch "Precisión" (space, and its shortcut) must not undo it on release.
  const bool cambiaPrecision =
      e.key() == Qt::Key_Space ||
      accion(Accion::HerramientasPrecision)->shortcuts().contains(QKeySequence(e.keyCombination()));
  if (ctrl || cambiaPrecision) return;
  documento_.precision = false;
  estado_.fineLastY = 0;
}

void TForm1::FormKeyPress(const QKeyEvent& e) {
  if (e.text() == QLatin1String(" ")) HerramientasCambiar(Accion::HerramientasPrecision);
}
