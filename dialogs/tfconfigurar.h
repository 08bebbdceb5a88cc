// The configuration dialog: client details, icon size, wall thickness and the construction
// settings of a new wardrobe.
#pragma once

#include <QDialog>

#include "dialogs/ajuste_iconos.h"

class QFormLayout;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class SettingsHost;

class TFConfigurar : public QDialog {
  Q_OBJECT
public:
  // Builds the dialog over the main window `principal`, checks the stored icon size (applying
  // it to the tool bars) and fills the controls from the document of `ventana`. Every opening
  // makes a new one.
  TFConfigurar(SettingsHost& ventana, QWidget& principal);

  // How it was closed: 1 after "Aceptar", 0 otherwise.
  int tag = 0;

  void ATBAcepConfigClick();
  void ATBCancelConfigClick();
  // The wall thickness follows "Grosor:" at once, whatever the dialog's outcome.
  void ASEGrosorChange();
  // The tool bars follow the checked icon size at once; it is stored only on acceptance.
  void RBIL16Click();
  // Stores on acceptance, then sets the side panel's configuration buttons.
  void FormClose();

  EleccionIconos eleccionIconos() const;

protected:
  void done(int resultado) override;
  void reject() override;

private:
  QWidget* crearCliente();
  QWidget* crearIconos();
  QWidget* crearPared();
  QWidget* crearArmario();
  QSpinBox* spin(QFormLayout* f, const char* nombre, const char* etiqueta, int minimo, int maximo,
                 int valor);
  void rellenar();
  void guardar();

  SettingsHost& ventana_;
  QWidget& principal_;
  bool cerrado_ = false;
  QLineEdit* AENombre_ = nullptr;
  QLineEdit* AEDireccion_ = nullptr;
  QLineEdit* AELocalidad_ = nullptr;
  QLineEdit* AETelefono_ = nullptr;
  QLineEdit* AEMovil_ = nullptr;
  QRadioButton* RBIL16_ = nullptr;
  QRadioButton* RBIL24_ = nullptr;
  QRadioButton* RBIL32_ = nullptr;
  QSpinBox* ASEAltura_ = nullptr;
  QSpinBox* ASEGrosor_ = nullptr;
  QSpinBox* ASEMoldura_ = nullptr;
  QSpinBox* ASEAltillo_ = nullptr;
  QSpinBox* ASEGrosorF_ = nullptr;
  QSpinBox* ASEZocalo_ = nullptr;
  QSpinBox* ASEProfundidad_ = nullptr;
  QRadioButton* espesor19_ = nullptr;
  QRadioButton* espesor24_ = nullptr;
};
