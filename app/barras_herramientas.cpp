// The tool bars: five at the top, the "Medidas" bar, and the view bars under OGLP1.
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/explicaciones.h"
#include "app/form1.h"
#include "views/gl_panel_widget.h"
#include "widgets/iconos.h"
#include "widgets/selector_fecha.h"

namespace {

// A checkable button (check true) is wired through toggled and recorded in both button/action
// maps. The others are wired through clicked.
struct DefBoton {
  const char* nombre;
  // crearBoton accepts null here, but crearZonaIzquierda dereferences the caption, so rows of the
  // lower bars must use "" rather than nullptr.
  const char* caption; // empty when the button only shows its picture
  const char* hint;    // tool tip when it differs from the caption
  Accion accion;
  bool check;
};

struct DefBarra {
  const char* nombre;
  const char* caption;
  std::vector<DefBoton> botones;
};

// Built once, on the first call. The order of the bars and of their buttons is the order in which
// they are added, left to right.
const std::vector<DefBarra>& barrasSuperiores() {
  static const std::vector<DefBarra> barras = {
      {"ATBArchivo",
       "Archivo",
       {{"NuevoBoton", "Nuevo", nullptr, Accion::ArchivoNuevo, false},
        {"AbrirBoton", "Abrir...", nullptr, Accion::ArchivoAbrir, false},
        {"GuardarBoton", "Guardar", nullptr, Accion::ArchivoGuardar, false},
        {"DeshacerBoton", "Deshacer", nullptr, Accion::EditarDeshacer, false},
        {"RehacerBoton", "Rehacer", nullptr, Accion::EditarRehacer, false},
        {"ExportarBoton", "Exportar", nullptr, Accion::ArchivoExportar, false},
        {"ImprimirBoton", "Imprimir", nullptr, Accion::ArchivoImprimir, false}}},
      {"HerramientasTB",
       "Herramientas",
       {{"SeleccionarBoton", "Seleccionar", nullptr, Accion::HerramientasSeleccionar, true},
        {"MoverBoton", "Mover", nullptr, Accion::HerramientasMover, true},
        {"SnapBoton", "Snap", nullptr, Accion::HerramientasSnap, true},
        {"RejillaBoton", "Rejilla", nullptr, Accion::HerramientasRejilla, true},
        {"CintaBoton", "Cinta", nullptr, Accion::HerramientasCinta, true},
        {"ZoomBoton", "Zoom", nullptr, Accion::HerramientasZoom, true}}},
      {"TBMueble",
       "Armario",
       {{"MuebleBoton", "Armario", nullptr, Accion::CrearMueble, false},
        {"DivisionBoton", "Division", nullptr, Accion::CrearDivision, false},
        {"BaldaBoton", "Balda", nullptr, Accion::CrearBalda, false},
        {"CrearPuertasBoton", "Puerta +", nullptr, Accion::CrearPuertas, false},
        {"BorrarPuertaBoton", "Puerta -", nullptr, Accion::CrearBorrarP, false}}},
      {"ATVTabiques",
       "Paredes",
       {{"BorrarBoton", "Borrar", nullptr, Accion::HerramientasBorrar, false},
        {"CajeadoBoton", "Crear Cajeado", nullptr, Accion::CrearCajeado, true},
        {"ParedBoton", "Crear Pared", nullptr, Accion::CrearPared, true}}},
  };
  return barras;
}

// Every button in these bars is checkable, and their connections are chosen by the action's
// Manejador, not by this table.
const std::vector<DefBarra>& barrasInferiores() {
  static const std::vector<DefBarra> barras = {
      {"ATBVer",
       "Vistas",
       {{"SuperiorBoton", "Superior", nullptr, Accion::VerSuperior, true},
        {"FrontalBoton", "Frontal", nullptr, Accion::VerFrontal, true},
        {"PuertasBoton", "Puertas", nullptr, Accion::VerPuertas, true},
        {"Ver3DBoton", "- 3D -", nullptr, Accion::Ver_3D, true}}},
      {"TBVista2",
       "Ver/Ocultar Elementos",
       {{"VParedBoton", "Paredes", "Ver/Ocultar Pared", Accion::VerParedes, true},
        {"VArmarioBoton", "", "Ver/Ocultar Armario", Accion::VerArmario, true},
        {"VPuertaBoton", "", "Ver/Ocultar Puertas", Accion::VerPuerta, true}}},
  };
  return barras;
}

QToolBar* nuevaBarra(const DefBarra& def, QWidget* padre) {
  auto* barra = new QToolBar(QString::fromUtf8(def.caption), padre);
  barra->setObjectName(def.nombre);
  barra->setAccessibleName(QString::fromUtf8(def.caption));
  return barra;
}

} // namespace

// Worked cases: VArmarioBoton ("" with hint "Ver/Ocultar Armario") uses the hint as text, tip and
// accessible name. VParedBoton ("Paredes" with hint "Ver/Ocultar Pared") shows "Paredes" and gives
// the hint as tip and description. A null hint makes the tip equal to the caption.
QToolButton* TForm1::crearBoton(const char* nombre, const char* caption, const char* hint,
                                bool check) {
  auto* b = new QToolButton(this);
  b->setObjectName(nombre);
  const QString texto = QString::fromUtf8(caption ? caption : "");
  const QString pista = hint ? QString::fromUtf8(hint) : texto;
  b->setText(texto.isEmpty() ? pista : texto);
  b->setToolTip(pista);
  b->setAccessibleName(texto.isEmpty() ? pista : texto);
  // A description is set only when the hint adds something beyond a visible caption.
  if (!texto.isEmpty() && hint) b->setAccessibleDescription(pista);
  b->setCheckable(check);
  b->setAutoRaise(true);
  return b;
}

// The four bars from barrasSuperiores come first, then "Medidas". All are kept to the top area and
// collected in barras_.
void TForm1::crearBarras() {
  for (const DefBarra& def : barrasSuperiores()) {
    QToolBar* barra = nuevaBarra(def, this);
    barra->setAllowedAreas(Qt::TopToolBarArea);
    for (const DefBoton& d : def.botones) {
      QToolButton* b = crearBoton(d.nombre, d.caption, d.hint, d.check);
      // These buttons show only their icon, so the caption reaches the user only through the tip
      // and the accessible name.
      ponerConsejo(b, accion(d.accion), d.accion);
      b->setIcon(iconos::deAccion(d.accion));
      b->setToolButtonStyle(Qt::ToolButtonIconOnly);
      const Accion a = d.accion;
      if (d.check) {
        // Both maps are needed: the handler finds a button's action, and the tag code finds an
        // action's button.
        accionDeBoton_[b] = a;
        botonDeAccion_[a] = b;
        // Toggled, not clicked: a screen reader's "Toggle" switches the button without a
        // click. The tags bring the buttons in line with their signals blocked.
        connect(b, &QToolButton::toggled, this, [this, b] { HerramientasCambiarBoton(b); });
      } else {
        // Buttons without a check state call their action's handler directly.
        connect(b, &QToolButton::clicked, this, [this, a] { ejecutar(a); });
      }
      // Held down, "Snap" offers its step.
      if (a == Accion::HerramientasSnap) ponerMenuPasoSnap(b);
      barra->addWidget(b);
    }
    addToolBar(Qt::TopToolBarArea, barra);
    barras_.push_back(barra);
  }

  // This bar holds plain widgets instead of action buttons, so it is built apart from the table.
  auto* medidas = new QToolBar("Medidas", this);
  medidas->setObjectName("ModifEscal");
  medidas->setAccessibleName("Medidas");
  medidas->setAllowedAreas(Qt::TopToolBarArea);
  crearBarraMedidas(medidas);
  addToolBar(Qt::TopToolBarArea, medidas);
  barras_.push_back(medidas);
}

void TForm1::crearBarraMedidas(QToolBar* barra) {
  auto* contenido = new QWidget(barra);
  contenido->setObjectName("ModifEscalContenido");
  auto* fila = new QHBoxLayout(contenido);
  fila->setContentsMargins(4, 0, 4, 0);
  fila->setSpacing(6);

  // The trailing spaces in the label pad its width; the accessible name leaves them out. The label
  // and the date selector start hidden.
  F_Pedido_ = new QLabel(" F.Pedido:     ", contenido);
  F_Pedido_->setObjectName("F_Pedido");
  F_Pedido_->setAccessibleName("F.Pedido:");
  F_Pedido_->hide();
  PDPF_Entrega_ = new SelectorFecha(contenido);
  PDPF_Entrega_->setObjectName("PDPF_Entrega");
  PDPF_Entrega_->setToolTip("Fecha de Entrega");
  PDPF_Entrega_->setAccessibleName("Fecha de Entrega");
  PDPF_Entrega_->hide();
  // Picking a day in the selector is handled by PDPF_EntregaDaySelect.
  connect(PDPF_Entrega_, &SelectorFecha::diaElegido, this,
          [this](const QDate& d) { PDPF_EntregaDaySelect(d); });

  // APEscala: the tape icon beside the progress bar and the scroll bar, shown with the tape.
  APEscala_ = new QWidget(contenido);
  APEscala_->setObjectName("APEscala");
  APEscala_->setAccessibleName("Medidas");
  APEscala_->setToolTip("Medidas");
  // The fixed horizontal policy keeps the row from stretching the scale group.
  APEscala_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  auto* escala = new QHBoxLayout(APEscala_);
  escala->setContentsMargins(0, 0, 0, 0);
  escala->setSpacing(6);
  auto* regla = new QLabel(APEscala_);
  regla->setObjectName("MedidasIcono");
  regla->setAccessibleName("Medidas");
  regla->setPixmap(iconos::deAccion(Accion::HerramientasCinta).pixmap(20, 20));
  escala->addWidget(regla);
  auto* columna = new QVBoxLayout();
  columna->setContentsMargins(0, 2, 0, 2);
  columna->setSpacing(2);
  escala->addLayout(columna);
  pbEscal_ = new QProgressBar(APEscala_);
  pbEscal_->setObjectName("pbEscal");
  pbEscal_->setAccessibleName("Tamaño de las medidas");
  // Both controls run over 0..40 and start at the midpoint of 20. Nothing here links the progress
  // bar to the scroll bar's value.
  pbEscal_->setRange(0, 40);
  pbEscal_->setValue(20);
  pbEscal_->setTextVisible(false);
  pbEscal_->setFixedHeight(7);
  TPEscal_ = new QScrollBar(Qt::Horizontal, APEscala_);
  TPEscal_->setObjectName("TPEscal");
  TPEscal_->setAccessibleName("Medidas");
  TPEscal_->setToolTip("Medidas");
  TPEscal_->setRange(0, 40);
  TPEscal_->setValue(20);
  // A click in the trough moves by 4, which is ten pages across the whole range.
  TPEscal_->setPageStep(4);
  // The connection is made after setValue(20), so that initial value does not call TPEscalChange.
  connect(TPEscal_, &QScrollBar::valueChanged, this, [this](int v) { TPEscalChange(v); });
  columna->addWidget(pbEscal_);
  columna->addWidget(TPEscal_);
  // Both widths are fixed at 160 so the two controls line up in the column.
  TPEscal_->setFixedWidth(160);
  pbEscal_->setFixedWidth(160);

  fila->addWidget(F_Pedido_);
  fila->addWidget(PDPF_Entrega_);
  fila->addWidget(APEscala_);
  barra->addWidget(contenido);
}

// The drawing view sits on top with all the spare height; the dock with the view bars sits below.
// The floating 3-D view is created here as well but is not placed in the returned widget.
QWidget* TForm1::crearZonaIzquierda() {
  auto* zona = new QWidget(this);
  zona->setObjectName("SBIzquierda");
  zona->setAccessibleName("Zona de dibujo");
  auto* columna = new QVBoxLayout(zona);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->setSpacing(0);

  OGLP1_ = new GLPanel(zona);
  OGLP1_->setObjectName("OGLP1");
  OGLP1_->setAccessibleName("Vista principal");
  OGLP1_->setMinimumSize(200, 150);
  columna->addWidget(OGLP1_, 1);

  auto* dock = new QWidget(zona);
  dock->setObjectName("HerramientasDP");
  dock->setAccessibleName("Vistas");
  auto* fila = new QHBoxLayout(dock);
  fila->setContentsMargins(2, 0, 2, 0);
  fila->setSpacing(8);
  for (const DefBarra& def : barrasInferiores()) {
    QToolBar* barra = nuevaBarra(def, dock);
    // These bars sit in a plain layout, not a main-window tool bar area, so they are not movable.
    barra->setMovable(false);
    for (const DefBoton& d : def.botones) {
      QToolButton* b = crearBoton(d.nombre, d.caption, d.hint, d.check);
      ponerConsejo(b, accion(d.accion), d.accion);
      b->setIcon(iconos::deAccion(d.accion));
      // Buttons with an empty caption (VArmarioBoton, VPuertaBoton) show only the icon; the others
      // put their text beside it.
      b->setToolButtonStyle(*d.caption ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
      accionDeBoton_[b] = d.accion;
      botonDeAccion_[d.accion] = b;
      // Toggled, as the tool buttons above: a click and a screen reader's toggle alike.
      if (Acciones::def(d.accion).tipo == Manejador::Vista)
        connect(b, &QToolButton::toggled, this, [this, b] { VerCambiarBoton(b); });
      else
        connect(b, &QToolButton::toggled, this, [this, b] { HerramientasCambiarBoton(b); });
      barra->addWidget(b);
    }
    fila->addWidget(barra);
    barras_.push_back(barra);
  }
  // The stretch keeps the bars packed against the left edge.
  fila->addStretch(1);
  columna->addWidget(dock);

  // The small floating 3-D view: a tool window of its own that no command shows.
  OGLP2_ = new GLPanel(this);
  OGLP2_->setObjectName("OGLP2");
  OGLP2_->setAccessibleName("Vista 3D flotante");
  // It is parented to the window rather than the zone, and the Qt::Tool flag makes it a separate
  // top-level tool window. It stays hidden until shown elsewhere.
  OGLP2_->setWindowFlags(Qt::Tool);
  OGLP2_->setWindowTitle("3D");
  OGLP2_->resize(193, 166);
  OGLP2_->hide();
  return zona;
}
