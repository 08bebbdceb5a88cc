// The wall tool's typed measure: after the first point, digits typed in the top view show in
// a small entry by the pointer, and Enter places the next point at that length.
#pragma once

#include <QObject>
#include <QString>

class QKeyEvent;
class QLabel;
class TForm1;

class EntradaPared : public QObject {
  Q_OBJECT
public:
  explicit EntradaPared(TForm1& form);

  // A key pressed in the window, before any control sees it; true when it was the entry's:
  // digits, "," "." and ";" add to it, Backspace takes the last character back, Enter places
  // the point, Escape drops what was typed.
  bool tecla(const QKeyEvent& e);
  // What has been typed; empty when nothing is.
  const QString& texto() const { return texto_; }
  QLabel* etiqueta() const { return etiqueta_; }
  // Drops what was typed.
  void soltar();
  // The entry follows the pointer.
  void seguirPuntero();

protected:
  // Backspace, Enter and Escape reach the entry, not the shortcuts, while it holds a value.
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  // The wall tool is drawing in the top view, a chain has begun and no edit has the focus.
  bool puedeTeclear() const;
  void colocar();
  void mostrar();

  TForm1& form_;
  QString texto_;
  QLabel* etiqueta_;
};
