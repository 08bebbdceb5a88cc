// The order form: the commercial choices of the order and the tallies of the design.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

class EditCuenta;
class Pagina;
class EditSufijo;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class SelectorFecha;

class TexportarCompleto : public QDialog {
  Q_OBJECT
public:
  // The form fills in and stores the order of `doc`. `configurar` opens the configuration
  // dialog; a click on the client's name or phone runs it. The form is made once and shown
  // again at every opening.
  TexportarCompleto(QWidget* owner, Pagina& doc, std::function<void()> configurar);

  // Centred on its owner, modal; returns when it closes.
  int abrir();

  // How it was last closed: 1 after "Aceptar", 0 after "Cancelar".
  int tag = 0;

  // The save dialog of the order export ("Exportar" of the main window).
  QFileDialog* exportar() const { return exportar_; }

  // Reset of the controls, then filling from the document (both run when the form shows).
  void IniciaFormulario();
  void ActualizarFormulario();
  // The door-panel counts add up to the number of doors.
  bool verificarPuertas() const;
  // The sum of the door-panel counts, those showing none left out.
  int panelesContados() const;

  void ATBAcepConfigClick();
  void ATBCancelConfigClick();
  void FormClose();

  // Control rules.
  void cambiarColor();
  void ACBMaderaChange();
  void ACBTerminalChange();
  // The wood label; run when the mouse leaves the wood list.
  void ACBMaderaMouseLeave();
  void RBMaderaClick();
  void RBAluminioClick();
  void aplicarPerfil();
  void clienteClick();
  // "Contar del diseño": each door-panel count from the doors of the design and their
  // finishes, replacing what was typed.
  void contarPanelesDelDiseno();

protected:
  void showEvent(QShowEvent* e) override;
  void done(int resultado) override;
  void reject() override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  // Construction, one section each (exportar_completo.cpp).
  QWidget* crearCliente();
  QWidget* crearMedidas();
  QWidget* crearArmario();
  QWidget* crearPerfil();
  QWidget* crearCostados();
  QWidget* crearPaneles();
  QWidget* crearRecuentos();
  QComboBox* lista(const char* nombre, const QStringList& items, QWidget* padre);

  void mostrarCliente();
  // The delivery date from the document, and the picker's colour: blue with a date.
  void mostrarEntrega();
  void colorEntrega();
  // Why a list is disabled, in its tool tip; no tip while it is enabled.
  void explicarDesactivadas(int alcance);
  void guardar();
  // Unchecks both radios of an exclusive pair.
  static void desmarcar(QButtonGroup* grupo);

  Pagina& doc_;
  std::function<void()> configurar_;
  QFileDialog* exportar_ = nullptr;
  QLabel* cabecera_ = nullptr;

  QLineEdit* AENombre_ = nullptr;
  QLineEdit* AETelefono_ = nullptr;
  // The delivery date, empty until a day is chosen; "Quitar" empties it again.
  SelectorFecha* entrega_ = nullptr;
  QToolButton* quitarEntrega_ = nullptr;
  EditSufijo* AEAlto_ = nullptr;
  EditSufijo* AEAncho_ = nullptr;
  EditSufijo* AEFondo_ = nullptr;
  QLineEdit* AECajeado_ = nullptr;

  QLabel* GLMArmario_ = nullptr;
  // Says why the order's lists are disabled when there is no wardrobe to order.
  QLabel* sinArmario_ = nullptr;
  QComboBox* ACBMadera_ = nullptr;
  QComboBox* ACBTerminal_ = nullptr;
  QComboBox* ACBNumTerminal_ = nullptr;
  QButtonGroup* grupoColor_ = nullptr;
  QRadioButton* RBColor_ = nullptr;
  QRadioButton* RBMuestra_ = nullptr;
  QComboBox* ACBLetraC_ = nullptr;
  QComboBox* ACBNumeroC_ = nullptr;
  QLineEdit* AEInterior_ = nullptr;

  QCheckBox* CBPerfil_ = nullptr;
  QButtonGroup* grupoPerfil_ = nullptr;
  QRadioButton* RBMadera_ = nullptr;
  QRadioButton* RBAluminio_ = nullptr;
  QComboBox* ACBPerfilMadera_ = nullptr;
  QComboBox* ACBAluminio_ = nullptr;

  QComboBox* ACBCostadoIzq_ = nullptr;
  QComboBox* ACBCostadoDer_ = nullptr;

  // The ten door-panel counts, in the order of the document's fields.
  std::array<EditCuenta*, 10> paneles_{};
  QToolButton* contarPaneles_ = nullptr;
  // Shelves of each type, then the twelve accessory tallies.
  EditCuenta* AENormal_ = nullptr;
  EditCuenta* AEExtraible_ = nullptr;
  std::array<EditCuenta*, 12> recuentos_{};
};

// The order form of `owner`, made on first use.
TexportarCompleto& exportarCompletoDe(QWidget& owner, Pagina& doc,
                                      std::function<void()> configurar);
