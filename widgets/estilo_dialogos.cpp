// The dark dialog style: caption bar, sections, edits, lists and round buttons.
#include "widgets/estilo_dialogos.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QToolButton>

#include "widgets/iconos.h"

namespace {

const char* kEstilo = R"(
  QDialog { background: #1e2024; }
  QLabel { color: #d8dadf; background: transparent; }
  QLabel[cabeceraDialogo="true"] {
    color: #ffffff; font-weight: 600; font-size: 11pt; padding-left: 12px;
    border-bottom: 1px solid #111;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #474c55, stop:1 #2d3036);
  }
  QGroupBox {
    color: #f2f3f5; font-weight: 600; background: #17181b;
    border: 1px solid #33363d; border-radius: 4px; margin-top: 9px; padding: 10px 8px 6px 8px;
  }
  QGroupBox::title { subcontrol-origin: margin; left: 9px; padding: 0 3px; color: #9fc3f2; }
  QGroupBox QGroupBox { background: #1c1e22; }
  QLineEdit, QComboBox {
    color: #eef0f3; background: #0d0e10; border: 1px solid #474b53; border-radius: 3px;
    padding: 2px 4px; min-height: 18px; selection-background-color: #284a78;
  }
  QLineEdit:hover, QComboBox:hover { border: 1px solid #5b6575; }
  QLineEdit:focus, QComboBox:focus { border: 1px solid #5d8fd6; }
  QLineEdit[readOnly="true"] { background: #131417; color: #c9ccd2; }
  QLineEdit:disabled, QComboBox:disabled {
    color: #5d626a; background: #141518; border: 1px solid #26292e;
  }
  QComboBox QAbstractItemView {
    color: #eef0f3; background: #0d0e10; border: 1px solid #474b53;
    selection-background-color: #284a78; outline: none;
  }
  QAbstractSpinBox QLineEdit { border: none; padding: 0; min-height: 0; background: transparent; }
  QRadioButton, QCheckBox { color: #e4e6ea; background: transparent; spacing: 5px; }
  QRadioButton:disabled, QCheckBox:disabled { color: #5d626a; }
  QRadioButton::indicator {
    width: 11px; height: 11px; border-radius: 6px; border: 1px solid #8a929e; background: #0d0e10;
  }
  QRadioButton::indicator:checked {
    background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,
                                stop:0 #8fc0ff, stop:0.55 #3b7dd8, stop:0.6 #0d0e10);
    border: 1px solid #8fc0ff;
  }
  QRadioButton::indicator:disabled { border: 1px solid #41454c; }
  QCheckBox::indicator {
    width: 11px; height: 11px; border-radius: 2px; border: 1px solid #8a929e; background: #0d0e10;
  }
  QCheckBox::indicator:checked {
    background: qradialgradient(cx:0.5, cy:0.5, radius:0.6, fx:0.5, fy:0.5,
                                stop:0 #8fc0ff, stop:0.6 #3b7dd8, stop:0.7 #0d0e10);
    border: 1px solid #8fc0ff;
  }
  QToolButton[botonTexto="true"] {
    color: #e4e6ea; background: #2a2d33; border: 1px solid #474b53; border-radius: 3px;
    padding: 2px 8px;
  }
  QToolButton[botonTexto="true"]:hover { border: 1px solid #5b6575; background: #353941; }
  QToolButton[botonTexto="true"]:disabled { color: #5d626a; border: 1px solid #26292e; }
  QToolButton[botonRedondo="true"] { border: none; border-radius: 24px; background: transparent; }
  QToolButton[botonRedondo="true"]:hover { background: #3a3f48; }
  QToolTip { color: #eef0f3; background: #2b2e34; border: 1px solid #4a4e56; }
)";

} // namespace

// Sets the palette first and then the style sheet. Several palette colours repeat values from
// kEstilo: Window matches the QDialog background, WindowText the QLabel colour, Base and Text the
// edit colours, and Button and ButtonText the text buttons. Widgets the sheet leaves alone, such
// as spin box frames, therefore match the rest. The dialog pointer is dereferenced at once, so it
// must not be null.
void aplicarEstiloOscuro(QDialog* dialogo) {
  QPalette p = dialogo->palette();
  // PlaceholderText has no rule in kEstilo, so this palette entry is the only place that sets its
  // colour.
  p.setColor(QPalette::PlaceholderText, QColor(0x7d, 0x84, 0x8f));
  p.setColor(QPalette::Window, QColor(0x1e, 0x20, 0x24));
  p.setColor(QPalette::WindowText, QColor(0xd8, 0xda, 0xdf));
  // The spin boxes keep the platform look, in the dark colours of the rest.
  p.setColor(QPalette::Base, QColor(0x0d, 0x0e, 0x10));
  p.setColor(QPalette::Text, QColor(0xee, 0xf0, 0xf3));
  p.setColor(QPalette::Button, QColor(0x2a, 0x2d, 0x33));
  p.setColor(QPalette::ButtonText, QColor(0xe4, 0xe6, 0xea));
  p.setColor(QPalette::Highlight, QColor(0x3b, 0x7d, 0xd8));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Light, QColor(0x4a, 0x4e, 0x56));
  p.setColor(QPalette::Mid, QColor(0x33, 0x36, 0x3d));
  p.setColor(QPalette::Dark, QColor(0x11, 0x12, 0x14));
  p.setColor(QPalette::Shadow, Qt::black);
  // Only the Disabled group of Text and ButtonText is overridden, with the value the sheet's
  // :disabled rules use. Any other disabled colour comes from the active entries above.
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x5d, 0x62, 0x6a));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x5d, 0x62, 0x6a));
  dialogo->setPalette(p);
  // A style sheet set on the dialog also reaches every child widget. The helpers below set their
  // dynamic properties as soon as they create a widget, so the property selectors in kEstilo
  // already match when the widget is first styled.
  dialogo->setStyleSheet(kEstilo);
}

// The label is owned by padre, and the caller places it in a layout. The cabeceraDialogo property
// selects the gradient caption rule in kEstilo. The fixed height of 30 stops the bar from
// stretching when the dialog is resized.
QLabel* cabeceraDialogo(const char* nombre, const QString& caption, QWidget* padre) {
  auto* l = new QLabel(caption, padre);
  l->setObjectName(nombre);
  l->setAccessibleName(caption);
  l->setProperty("cabeceraDialogo", true);
  l->setFixedHeight(30);
  return l;
}

QGroupBox* seccion(const char* nombre, const QString& titulo, QWidget* padre) {
  auto* g = new QGroupBox(titulo, padre);
  g->setObjectName(nombre);
  // The accessible name is trimmed, so a title written with padding spaces, such as " Medidas ",
  // is read out without them.
  g->setAccessibleName(titulo.trimmed());
  return g;
}

// The 40-pixel icon inside the fixed 48-pixel button leaves 4 pixels on each side. The sheet's
// border-radius of 24px is half of 48, so the hover background drawn for the botonRedondo property
// is a full circle.
QToolButton* botonRedondo(const char* nombre, const QString& hint, const QIcon& icono,
                          QWidget* padre) {
  auto* b = new QToolButton(padre);
  b->setObjectName(nombre);
  b->setToolTip(hint);
  b->setAccessibleName(hint);
  b->setIcon(icono);
  b->setIconSize(QSize(40, 40));
  b->setFixedSize(48, 48);
  b->setAutoRaise(true);
  b->setProperty("botonRedondo", true);
  return b;
}

// Equal stretches on both sides keep the pair centred at any dialog width, with 24 pixels between
// them. The buttons are parented to dialogo, but the layout has none, so the caller must add it to
// the dialog's layout, which then takes ownership. The object names are fixed, so a second row on
// the same dialog repeats them.
QHBoxLayout* filaAceptarCancelar(QWidget* dialogo, const QString& hintCancelar,
                                 const std::function<void()>& aceptar,
                                 const std::function<void()>& cancelar) {
  auto* botones = new QHBoxLayout();
  botones->setSpacing(24);
  botones->addStretch(1);
  QToolButton* acepta = botonRedondo("ATBAcepConfig", "Aceptar", iconos::aceptar(), dialogo);
  QToolButton* cancela = botonRedondo("ATBCancelConfig", hintCancelar, iconos::cancelar(), dialogo);
  botones->addWidget(acepta);
  botones->addWidget(cancela);
  botones->addStretch(1);
  // Because dialogo is the context object, both connections end when the dialog is destroyed. The
  // std::function objects are copied into the connections, so the caller's copies need not outlive
  // this call.
  QObject::connect(acepta, &QToolButton::clicked, dialogo, aceptar);
  QObject::connect(cancela, &QToolButton::clicked, dialogo, cancelar);
  return botones;
}
