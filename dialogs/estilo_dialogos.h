// The dark look the configuration dialog and the order form share with the side panel.
#pragma once

#include <QString>

class QDialog;
class QGroupBox;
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
