// The cajeado panel FCajeados: position, size and turn of the selected cajeado.
#pragma once

#include <QDialog>
#include <functional>

class Pagina;
class QDoubleSpinBox;
class QProgressBar;
class QScrollBar;
class ViewHost;

// Where the panel, `marco` its size with its frame, opens on the free area `pantalla` of a
// screen: at its usual place when that lies wholly on it, else beside the main window's frame
// `ventana`, or at the screen's edge over as little of it as can be when neither side has room;
// always on the screen.
QPoint lugarPanelCajeados(const QRect& pantalla, const QRect& ventana, QSize marco);

class TFCajeados : public QDialog {
  Q_OBJECT
public:
  // The panel edits the cajeados of `doc` and has `host` repaint after each change.
  TFCajeados(Pagina& doc, ViewHost& host, QWidget* parent = nullptr);

  // Loads the controls from cajeado k, each value truncated to a whole number.
  void cajeadoSelec(int k);

  // Before it shows: placed by the main window `ventana` unless it already stands wholly on
  // a screen where it was placed or where the user moved it.
  void colocarJuntoA(const QWidget& ventana);

  // Told after each edit made in the panel, with the document as it was before it and the
  // name of the control; not while the panel is being loaded. The window keeps the edits
  // for "Deshacer".
  std::function<void(const Pagina& antes, const char* campo)> alEditar;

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
  // Runs a change handler, telling alEditar when the user made the change.
  void editar(const char* campo, void (TFCajeados::*cambio)());

  Pagina& doc_;
  ViewHost& host_;
  bool cargando_ = false;
  bool colocado_ = false;
};
