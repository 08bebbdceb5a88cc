// The about window: one picture; a click closes it.
#pragma once

#include <QDialog>

class TFAcerca : public QDialog {
  Q_OBJECT
public:
  explicit TFAcerca(QWidget* parent = nullptr);

protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
};
