// The exit confirmation: accept sets the tag to 1, cancel to 0.
#pragma once

#include <QDialog>

class QToolButton;

class TFSalir : public QDialog {
  Q_OBJECT
public:
  explicit TFSalir(QWidget* parent = nullptr);

  int tag = 0;

  void ATBAcepSalirClick();
  void ATBCancelSallirClick();

protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void reject() override;

private:
  QToolButton* acepta_ = nullptr;
};
