// The presentation window: a shaped picture with a description, closed with its button.
#pragma once

#include <QDialog>

class TFPresen : public QDialog {
  Q_OBJECT
public:
  // Shows itself modally before returning when `mostrar` is set.
  explicit TFPresen(QWidget* parent = nullptr, bool mostrar = true);

  void FinClick();

protected:
  void paintEvent(QPaintEvent* e) override;
};
