// The black side panel: product captions, configuration, swatches and accessory buttons.
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/form1.h"
#include "app/muestras.h"
#include "panels/panel_herramientas.h"
#include "widgets/iconos.h"
#include "widgets/producto.h"

namespace {

// One accessory button: its object name, the text shown beside its icon, and the tag that both
// iconos::accesorio and InstanciaAsignar receive.
struct DefAccesorio {
  const char* nombre;
  const char* caption;
  int tag;
};

// Tags are the indices of the models in the accessory library.
const DefAccesorio kCajones[8] = {
    {"CP1", "Cajon Grande 24", 0},     {"CP2", "Cajon Cristal 24", 1},
    {"CP3", "Cajon Normal 17", 2},     {"CP4", "Cajon Cristal 17", 3},
    {"CP5", "Cajon Clasificador", 4},  {"CP6", "Zapatero Metálico", 5},
    {"CP7", "Zapatero Sin Frente", 6}, {"CP8", "Cajon Zapatero", 7},
};
// The bar tags carry on from 8, where the drawer tags stop at 7, so the tags 8 to 15 pick both the
// icon and the model of a bar.
const DefAccesorio kBarras[8] = {
    {"B1", "Barra Normal", 8},
    {"B2", "Barra Abatible", 9},
    {"B3", "Barra Extraible", 10},
    {"B4", "Cajon Pantalonero", 11},
    {"B5", "Pantalonero Metalico", 12},
    {"B6", "Pantalonero Extraible", 13},
    {"B7", "Corbatero", 14},
    {"B8", "Pantalonero-Corbatero", 15},
};

// Set once on the scroll area, so it reaches every panel inside it. The rules find widgets by
// object name (SBDerecha, BLateral and the three caption labels) and by the properties
// cabeceraPanel and cuerpoPanel, so renaming any of these drops that widget's look.
const char* kEstiloLateral = R"(
  #SBDerecha, #BLateral { background: #000000; }
  #BLateral QLabel { color: #d8dadf; background: transparent; }
  #productLabel { color: #ffffff; font-size: 22pt; font-weight: 600; letter-spacing: 1px; }
  #subtitleLabel { color: #9aa3ad; font-size: 9pt; }
  #editionLabel { color: #6f8fbf; font-size: 8pt; }
  QToolButton[cabeceraPanel="true"] {
    color: #f2f3f5; font-weight: 600; text-align: left; padding: 4px 6px;
    border: none; border-top: 1px solid #4a4e56; border-bottom: 1px solid #111;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #42464e, stop:1 #2b2e34);
  }
  QWidget[cuerpoPanel="true"] { background: #17181b; }
  QWidget[cuerpoPanel="true"] QToolButton {
    color: #e4e6ea; background: transparent; border: 1px solid transparent;
    border-radius: 3px; padding: 2px;
  }
  QWidget[cuerpoPanel="true"] QToolButton:hover {
    background: #2f3845; border: 1px solid #4d6a93;
  }
  QWidget[cuerpoPanel="true"] QToolButton:pressed,
  QWidget[cuerpoPanel="true"] QToolButton:checked {
    background: #284a78; border: 1px solid #5d8fd6;
  }
  QWidget[cuerpoPanel="true"] QRadioButton { color: #e4e6ea; background: transparent; spacing: 4px; }
  QWidget[cuerpoPanel="true"] QRadioButton::indicator {
    width: 11px; height: 11px; border-radius: 6px; border: 1px solid #8a929e; background: #0d0e10;
  }
  QWidget[cuerpoPanel="true"] QRadioButton::indicator:checked {
    background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,
                                stop:0 #8fc0ff, stop:0.55 #3b7dd8, stop:0.6 #0d0e10);
    border: 1px solid #8fc0ff;
  }
  #SBDerecha QScrollBar:vertical { background: #0b0b0c; width: 9px; margin: 0; }
  #SBDerecha QScrollBar::handle:vertical { background: #3d4148; border-radius: 4px; min-height: 30px; }
  #SBDerecha QScrollBar::add-line:vertical, #SBDerecha QScrollBar::sub-line:vertical { height: 0; }
  #SBDerecha QScrollBar::add-page:vertical, #SBDerecha QScrollBar::sub-page:vertical { background: none; }
)";

} // namespace

// Builds the column from top to bottom: three centred captions, then the panels for configuration,
// textures, colours, bars and drawers, then a stretch. It returns the scroll area for the caller
// to place.
QWidget* TForm1::crearLateral() {
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("SBDerecha");
  scroll->setAccessibleName("Panel lateral");
  // The inner widget follows the area's width, and with the horizontal bar switched off, a column
  // taller than the window scrolls only up and down.
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setMinimumWidth(160);
  scroll->setStyleSheet(kEstiloLateral);

  auto* lateral = new QWidget(scroll);
  lateral->setObjectName("BLateral");
  lateral->setAccessibleName(kProducto);
  auto* columna = new QVBoxLayout(lateral);
  columna->setContentsMargins(0, 10, 0, 10);
  columna->setSpacing(6);

  // Each label's object name is the key the style sheet uses for its font. Its accessible name is
  // the text it shows.
  auto etiqueta = [&](const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto, lateral);
    l->setObjectName(nombre);
    l->setAccessibleName(texto);
    l->setAlignment(Qt::AlignHCenter);
    columna->addWidget(l);
  };
  etiqueta("productLabel", kProducto);
  etiqueta("subtitleLabel", kLema);
  etiqueta("editionLabel", QString("Edición %1").arg(kEdicion));
  columna->addSpacing(8);

  // The order of these calls is the order of the panels on screen. true gives textures and false
  // gives colours; 8 gives bars and 0 gives drawers.
  columna->addWidget(crearPanelConfiguracion());
  columna->addWidget(crearPanelMuestras(true));
  columna->addWidget(crearPanelMuestras(false));
  columna->addWidget(crearPanelAccesorios(8));
  columna->addWidget(crearPanelAccesorios(0));
  // The stretch takes up any spare height, so the panels stay packed at the top instead of
  // spreading apart.
  columna->addStretch(1);
  // The scroll area takes ownership of the column widget, which has been filled by this point.
  scroll->setWidget(lateral);
  return scroll;
}

// Builds a row of three icon buttons and a row of three radio buttons. Only the client button is
// checkable and kept as a member. The client and wall buttons both run ArchivoConfigurarExecute;
// the wardrobe button runs ATBconfigArmarioClick.
QWidget* TForm1::crearPanelConfiguracion() {
  auto* panel = new PanelHerramientas("ATPConfiguracion", "Configuración", this);
  auto* columna = new QVBoxLayout(panel->cuerpo());
  columna->setContentsMargins(8, 8, 8, 8);
  columna->setSpacing(6);

  auto* fila = new QHBoxLayout();
  fila->setSpacing(10);
  // A null caption makes the button show only its 32-pixel icon. Buttons enter the row in the
  // order they are called.
  auto boton = [&](const char* nombre, const char* hint, const QIcon& icono, bool check) {
    QToolButton* b = crearBoton(nombre, nullptr, hint, check);
    b->setIcon(icono);
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    fila->addWidget(b);
    return b;
  };
  ATBconfigCliente_ =
      boton("ATBconfigCliente", "Configurar Cliente", iconos::configCliente(), true);
  QToolButton* pared = boton("ATBconfigPared", "Configurar Pared", iconos::configPared(), false);
  QToolButton* armario =
      boton("ATBconfigArmario", "Configurar Armario", iconos::configArmario(), false);
  fila->addStretch(1);
  columna->addLayout(fila);
  connect(ATBconfigCliente_, &QToolButton::clicked, this, [this] { ArchivoConfigurarExecute(); });
  connect(pared, &QToolButton::clicked, this, [this] { ArchivoConfigurarExecute(); });
  connect(armario, &QToolButton::clicked, this, [this] { ATBconfigArmarioClick(); });

  auto* radios = new QHBoxLayout();
  // A QButtonGroup is exclusive by default, so only one radio stays checked at a time. All three
  // call RBCompletoClick without passing which one was clicked; the pointers kept in RBCompleto_,
  // RBFrente_ and RBInterior_ are what tell them apart. Nothing is checked here.
  auto* grupo = new QButtonGroup(panel);
  auto radio = [&](const char* nombre, const char* caption) {
    auto* r = new QRadioButton(QString::fromUtf8(caption), panel->cuerpo());
    r->setObjectName(nombre);
    r->setAccessibleName(QString::fromUtf8(caption));
    grupo->addButton(r);
    radios->addWidget(r);
    connect(r, &QRadioButton::clicked, this, [this] { RBCompletoClick(); });
    return r;
  };
  RBCompleto_ = radio("RBCompleto", "Comp.");
  RBFrente_ = radio("RBFrente", "Frente");
  RBInterior_ = radio("RBInterior", "Interior");
  columna->addLayout(radios);
  return panel;
}

// texturas picks the panel, the table, the count and the slot. Each button's tag is its index into
// kTexturas or kColores.
QWidget* TForm1::crearPanelMuestras(bool texturas) {
  auto* panel = texturas ? new PanelHerramientas("ATPtextura", "Texturas", this)
                         : new PanelHerramientas("ATPColor", "Colores", this);
  auto* rejilla = new QGridLayout(panel->cuerpo());
  rejilla->setContentsMargins(6, 6, 6, 6);
  rejilla->setSpacing(2);
  // These counts index the tables directly, so they must not exceed the sizes of kTexturas and
  // kColores.
  const int cuantas = texturas ? 8 : 7;
  const int lado = 36;
  for (int tag = 0; tag < cuantas; ++tag) {
    const DefMuestra& def = texturas ? kTexturas[tag] : kColores[tag];
    QToolButton* b = crearBoton(def.nombre, nullptr, def.hint, false);
    b->setProperty("tag", tag);
    b->setIconSize(QSize(lado, lado));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // tag is captured by value, so each button keeps its own index after the loop moves on.
    if (texturas)
      connect(b, &QToolButton::clicked, this, [this, tag] { TexturaAsignar(tag); });
    else
      connect(b, &QToolButton::clicked, this, [this, tag] { ColorAsignar(tag); });
    // Four swatches per row: tag 5 goes to row 1, column 1. The 8 textures fill two rows; the 7
    // colours fill 4 and then 3.
    rejilla->addWidget(b, tag / 4, tag % 4);
  }
  // Column 4 is empty; stretching it keeps the swatches at their size and pushes them to the left.
  rejilla->setColumnStretch(4, 1);
  return panel;
}

// primero is only compared with 8: any other value, 0 included, gives the drawers. The tags come
// from the tables.
QWidget* TForm1::crearPanelAccesorios(int primero) {
  const bool barras = primero == 8;
  auto* panel = barras ? new PanelHerramientas("ATPBarras", "Barras - Pantaloneros", this)
                       : new PanelHerramientas("ATPCajones", "Cajones - Zapateros", this);
  auto* columna = new QVBoxLayout(panel->cuerpo());
  columna->setContentsMargins(6, 6, 6, 6);
  columna->setSpacing(1);
  // Both tables have the same type, const DefAccesorio[8], so the conditional yields one array and
  // the loop runs 8 times.
  for (const DefAccesorio& d : barras ? kBarras : kCajones) {
    QToolButton* b = crearBoton(d.nombre, d.caption, nullptr, false);
    b->setProperty("tag", d.tag);
    b->setIcon(iconos::accesorio(d.tag));
    b->setIconSize(QSize(28, 28));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Expanding width makes each button, text beside its icon, fill the panel's width, one per
    // row.
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const int tag = d.tag;
    connect(b, &QToolButton::clicked, this, [this, tag] { InstanciaAsignar(tag); });
    columna->addWidget(b);
  }
  return panel;
}
