// The dark look the configuration dialog and the order form share with the side panel.
#pragma once

#include <QString>
#include <functional>

class QDialog;
class QGroupBox;
class QHBoxLayout;
class QIcon;
class QLabel;
class QToolButton;
class QWidget;

// Style sheet and palette of a dark dialog.
void aplicarEstiloOscuro(QDialog* dialogo);
// The caption bar at the top of a dialog.
QLabel* cabeceraDialogo(const char* nombre, const QString& caption, QWidget* padre);
// A section of a dialog.
QGroupBox* seccion(const char* nombre, const QString& titulo, QWidget* padre);
// A round picture button of the dialogs ("Aceptar", "Cancelar").
QToolButton* botonRedondo(const char* nombre, const QString& hint, const QIcon& icono,
                          QWidget* padre);
// The centred row of the round accept (ATBAcepConfig) and cancel (ATBCancelConfig) buttons.
QHBoxLayout* filaAceptarCancelar(QWidget* dialogo, const QString& hintCancelar,
                                 const std::function<void()>& aceptar,
                                 const std::function<void()>& cancelar);
