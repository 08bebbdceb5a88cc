// The cajeado panel FCajeados: position, size and turn of the selected cajeado.
#pragma once

#include <QDialog>

class Pagina;
class QDoubleSpinBox;
class QProgressBar;
class QScrollBar;
class ViewHost;

class TFCajeados : public QDialog {
  Q_OBJECT
public:
  // The panel edits the cajeados of `doc` and has `host` repaint after each change.
  TFCajeados(Pagina& doc, ViewHost& host, QWidget* parent = nullptr);

  // Loads the controls from cajeado k, each value truncated to a whole number.
  void cajeadoSelec(int k);

  QDoubleSpinBox* PosX;
  QDoubleSpinBox* PosY;
  QDoubleSpinBox* PosZ;
  QDoubleSpinBox* Largo;
  QDoubleSpinBox* Profundo;
  QDoubleSpinBox* Altura;
  QProgressBar* pbRotY;
  QScrollBar* rotacionY;

protected:
  bool eventFilter(QObject* obj, QEvent* ev) override;

private:
  void PosXChange();
  void PosYChange();
  void PosZChange();
  void LargoChange();
  void ProfundoChange();
  void AlturaChange();
  void rotacionYChange();

  Pagina& doc_;
  ViewHost& host_;
};
