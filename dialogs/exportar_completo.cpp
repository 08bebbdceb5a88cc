// Construction of the order form: its sections and controls.
#include "dialogs/exportar_completo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/edits_pedido.h"
#include "dialogs/exportar_completo_tablas.h"
#include "order/textos_pedido.h"
#include "widgets/estilo_dialogos.h"
#include "widgets/iconos.h"
#include "widgets/lista_etiquetada.h"
#include "widgets/selector_fecha.h"

namespace {

// The lists' items come from the order's texts, which the order file and the cut list share.
QStringList items(std::span<const char* const> lista) {
  // Every entry is decoded as UTF-8 and kept in the list's order, so item indexes match the texts'
  // indexes.
  QStringList l;
  for (const char* t : lista)
    l << QString::fromUtf8(t);
  return l;
}

QFormLayout* formulario(QWidget* g) {
  // All sections share this form look: labels right-aligned, 8 pixels between label and field, 5
  // between rows, and fields widened to the section unless a caller changes the policy.
  auto* f = new QFormLayout(g);
  f->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  f->setHorizontalSpacing(8);
  f->setVerticalSpacing(5);
  f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  return f;
}

// A hidden control keeps its place, so the rows around it do not jump.
void guardarSitio(QWidget* w) {
  QSizePolicy p = w->sizePolicy();
  p.setRetainSizeWhenHidden(true);
  w->setSizePolicy(p);
}

} // namespace

TexportarCompleto::TexportarCompleto(QWidget* owner, Pagina& doc, std::function<void()> configurar)
    : QDialog(owner), doc_(doc), configurar_(std::move(configurar)) {
  setObjectName("exportarCompleto");
  setWindowTitle("Pedido");
  setAccessibleName("Pedido");
  setModal(true);
  aplicarEstiloOscuro(this);

  auto* columna = new QVBoxLayout(this);
  // No margin on the top or sides, so the caption bar spans the whole width. 10 pixels are left
  // below the buttons.
  columna->setContentsMargins(0, 0, 0, 10);
  columna->setSpacing(8);
  cabecera_ = cabeceraDialogo("PanelArmario", "Armario Completo", this);
  columna->addWidget(cabecera_);

  auto* rejilla = new QGridLayout();
  // The grid takes the 12-pixel side margins that the outer column leaves out.
  rejilla->setContentsMargins(12, 0, 12, 0);
  rejilla->setHorizontalSpacing(10);
  rejilla->setVerticalSpacing(8);
  // Three columns of about the same height, the tallies across the bottom.
  auto* izquierda = new QVBoxLayout();
  izquierda->setSpacing(8);
  izquierda->addWidget(crearCliente());
  // The last section of each of the first two columns has stretch 1, so spare height goes into
  // that section and not between sections.
  izquierda->addWidget(crearArmario(), 1);
  auto* centro = new QVBoxLayout();
  centro->setSpacing(8);
  centro->addWidget(crearMedidas());
  centro->addWidget(crearPerfil());
  centro->addWidget(crearCostados(), 1);
  rejilla->addLayout(izquierda, 0, 0);
  rejilla->addLayout(centro, 0, 1);
  // The doors section fills column 2 alone. The tallies band spans all three columns of row 1.
  rejilla->addWidget(crearPaneles(), 0, 2);
  rejilla->addWidget(crearRecuentos(), 1, 0, 1, 3);
  // Only columns 0 and 1 stretch. Column 2 keeps the width the doors section asks for.
  rejilla->setColumnStretch(0, 1);
  rejilla->setColumnStretch(1, 1);
  columna->addLayout(rejilla, 1);

  // The row's accept and cancel buttons run ATBAcepConfigClick and ATBCancelConfigClick on this
  // dialog.
  columna->addLayout(filaAceptarCancelar(
      this, "Cancelar", [this] { ATBAcepConfigClick(); }, [this] { ATBCancelConfigClick(); }));

  // The save dialog is made once, as a child of this one, and is not shown here.
  exportar_ = new QFileDialog(this, "Exportar");
  exportar_->setObjectName("exportar");
  exportar_->setAcceptMode(QFileDialog::AcceptSave);
  // A file name typed without an extension gets ".q2t" added. The filter shows only .q2t files.
  exportar_->setDefaultSuffix("q2t");
  exportar_->setNameFilter("\"q2t\" (*.q2t)");

  // The size is fixed only after every section is in the layout, so sizeHint covers them all. The
  // dialog cannot be resized.
  setFixedSize(sizeHint());
}

QComboBox* TexportarCompleto::lista(const char* nombre, const QStringList& items, QWidget* padre) {
  // Each list is a ListaEtiquetada, returned as a plain QComboBox. It shows up to 20 items before
  // it scrolls.
  auto* c = new ListaEtiquetada(padre);
  c->setObjectName(nombre);
  c->addItems(items);
  c->setMaxVisibleItems(20);
  return c;
}

QWidget* TexportarCompleto::crearCliente() {
  QGroupBox* g = seccion("GBCliente", " Cliente ", this);
  QFormLayout* f = formulario(g);
  auto edit = [&](const char* nombre, const char* etiqueta) {
    auto* e = new QLineEdit(g);
    e->setObjectName(nombre);
    e->setAccessibleName(QString::fromUtf8(etiqueta));
    // The client fields cannot be typed into. The dialog filters their events, and the pointing
    // cursor and tool tip offer a click instead.
    e->setReadOnly(true);
    e->setCursor(Qt::PointingHandCursor);
    e->setToolTip("Pulsar para configurar el cliente");
    e->installEventFilter(this);
    f->addRow(QString::fromUtf8(etiqueta), e);
    return e;
  };
  AENombre_ = edit("AENombre", "Nombre:");
  AETelefono_ = edit("AETelefono", "Teléfono:");

  entrega_ = new SelectorFecha(g);
  entrega_->setObjectName("PDPF_EntregaPedido");
  entrega_->setAccessibleName("Fecha de Entrega");
  entrega_->setToolTip("Fecha de Entrega: elija el día en el calendario");
  quitarEntrega_ = new QToolButton(g);
  quitarEntrega_->setObjectName("ATBQuitarEntrega");
  quitarEntrega_->setText("Quitar");
  quitarEntrega_->setProperty("botonTexto", true);
  quitarEntrega_->setToolTip("Deja el pedido sin fecha de entrega");
  auto* fila = new QHBoxLayout();
  fila->setSpacing(6);
  fila->addWidget(entrega_, 1);
  fila->addWidget(quitarEntrega_);
  auto* etiqueta = new QLabel("Entrega:", g);
  etiqueta->setBuddy(entrega_);
  f->addRow(etiqueta, fila);
  // A day picked in the calendar is shown in the picker, and then colorEntrega runs.
  connect(entrega_, &SelectorFecha::diaElegido, this, [this](const QDate& d) {
    entrega_->mostrarDia(d);
    colorEntrega();
  });
  connect(quitarEntrega_, &QToolButton::clicked, this, [this] {
    // Clearing passes the picker's present date to vaciar, then runs colorEntrega as picking a day
    // does.
    entrega_->vaciar(entrega_->date());
    colorEntrega();
  });
  return g;
}

QWidget* TexportarCompleto::crearMedidas() {
  QGroupBox* g = seccion("GBMedidas", " Medidas ", this);
  auto* r = new QGridLayout(g);
  r->setHorizontalSpacing(8);
  r->setVerticalSpacing(5);
  auto medida = [&](const char* nombre, const char* etiqueta, int fila, int col) {
    // Each size edit shows " cm" after its number without holding it, so its text stays a bare
    // number. Its label sits in column col with the edit as buddy, and the edit in col + 1.
    auto* e = new EditSufijo(" cm", g);
    e->setObjectName(nombre);
    e->setAccessibleName(etiqueta);
    auto* l = new QLabel(etiqueta, g);
    l->setBuddy(e);
    r->addWidget(l, fila, col, Qt::AlignRight);
    r->addWidget(e, fila, col + 1);
    return e;
  };
  AEAlto_ = medida("AEAlto", "Alto:", 0, 0);
  AEAncho_ = medida("AEAncho", "Ancho:", 0, 2);
  AEFondo_ = medida("AEFondo", "Fondo:", 1, 0);
  // The cajeado edit is a plain read-only edit with no unit. It shares row 1 with Fondo.
  AECajeado_ = new QLineEdit(g);
  AECajeado_->setObjectName("AECajeado");
  AECajeado_->setAccessibleName("Cajeado:");
  AECajeado_->setReadOnly(true);
  auto* l = new QLabel("Cajeado:", g);
  l->setBuddy(AECajeado_);
  r->addWidget(l, 1, 2, Qt::AlignRight);
  r->addWidget(AECajeado_, 1, 3);
  // Only the edit columns, 1 and 3, stretch, and the labels keep their width.
  r->setColumnStretch(1, 1);
  r->setColumnStretch(3, 1);
  return g;
}

QWidget* TexportarCompleto::crearArmario() {
  QGroupBox* g = seccion("GBMadera", " Armario ", this);
  QFormLayout* f = formulario(g);

  // The notice starts hidden, on its own row above the lists.
  sinArmario_ = new QLabel("Sin armario: cree primero el armario.", g);
  sinArmario_->setToolTip("El pedido es del armario del diseño: elija una pared en la vista "
                          "«Superior» y pulse «Armario».");
  sinArmario_->setObjectName("LBSinArmario");
  sinArmario_->hide();
  f->addRow(sinArmario_);

  ACBMadera_ = lista("ACBMadera", items(listaMaderas()), g);
  // Of the lists, only the wood list goes through the dialog's event filter.
  ACBMadera_->installEventFilter(this);
  GLMArmario_ = new QLabel("Madera   :", g);
  GLMArmario_->setObjectName("GLMArmario");
  GLMArmario_->setBuddy(ACBMadera_);
  f->addRow(GLMArmario_, ACBMadera_);
  ACBTerminal_ = lista("ACBTerminal", items(listaAcabados()), g);
  ACBTerminal_->setAccessibleName("Acabado:");
  f->addRow("Acabado:", ACBTerminal_);
  ACBNumTerminal_ = lista("ACBNumTerminal", items(listaManos()), g);
  ACBNumTerminal_->setAccessibleName("Manos:");
  f->addRow("Manos:", ACBNumTerminal_);
  // activated fires only when the user picks an item, not when code sets the index, so filling the
  // form does not run these handlers.
  connect(ACBMadera_, &QComboBox::activated, this, [this] { ACBMaderaChange(); });
  connect(ACBTerminal_, &QComboBox::activated, this, [this] { ACBTerminalChange(); });

  RBColor_ = new QRadioButton("Color", g);
  RBColor_->setObjectName("RBColor");
  RBMuestra_ = new QRadioButton("Muestra", g);
  RBMuestra_->setObjectName("RBMuestra");
  // The group makes Color and Muestra exclusive: checking one unchecks the other.
  grupoColor_ = new QButtonGroup(g);
  grupoColor_->addButton(RBColor_);
  grupoColor_->addButton(RBMuestra_);
  ACBLetraC_ = lista("ACBLetraC", items(listaLetrasColor()), g);
  ACBLetraC_->setAccessibleName("Letra del color");
  ACBNumeroC_ = lista("ACBNumeroC", items(listaNumerosColor()), g);
  ACBNumeroC_->setAccessibleName("Número del color");
  guardarSitio(ACBLetraC_);
  guardarSitio(ACBNumeroC_);
  auto* color = new QHBoxLayout();
  color->setSpacing(6);
  color->addWidget(RBColor_);
  color->addWidget(ACBLetraC_, 1);
  color->addWidget(ACBNumeroC_, 1);
  f->addRow(color);
  f->addRow(RBMuestra_);
  // Both radio buttons and the colour letter list run cambiarColor. The number list has no handler
  // here.
  connect(RBColor_, &QRadioButton::clicked, this, [this] { cambiarColor(); });
  connect(RBMuestra_, &QRadioButton::clicked, this, [this] { cambiarColor(); });
  connect(ACBLetraC_, &QComboBox::activated, this, [this] { cambiarColor(); });

  AEInterior_ = new QLineEdit(g);
  AEInterior_->setObjectName("AEInterior");
  AEInterior_->setAccessibleName("Interior:");
  // The interior text is cut at 14 characters.
  AEInterior_->setMaxLength(14);
  f->addRow("Interior:", AEInterior_);
  return g;
}

QWidget* TexportarCompleto::crearPerfil() {
  QGroupBox* g = seccion("GBPerfil", " Perfil ", this);
  auto* r = new QGridLayout(g);
  r->setHorizontalSpacing(8);
  r->setVerticalSpacing(5);
  CBPerfil_ = new QCheckBox("Perfil:   MC", g);
  CBPerfil_->setObjectName("CBPerfil");
  CBPerfil_->setChecked(true);
  // The profile is always part of the order: a click leaves it checked.
  connect(CBPerfil_, &QCheckBox::clicked, CBPerfil_, [this] { CBPerfil_->setChecked(true); });
  r->addWidget(CBPerfil_, 0, 0, 1, 2);
  RBMadera_ = new QRadioButton("Madera", g);
  RBMadera_->setObjectName("RBMadera");
  RBAluminio_ = new QRadioButton("Aluminio", g);
  RBAluminio_->setObjectName("RBAluminio");
  // The group makes the wood and aluminium profiles exclusive. Each button's click runs its own
  // handler.
  grupoPerfil_ = new QButtonGroup(g);
  grupoPerfil_->addButton(RBMadera_);
  grupoPerfil_->addButton(RBAluminio_);
  ACBPerfilMadera_ = lista("ACBPerfilMadera", items(listaPerfilesMadera()), g);
  ACBPerfilMadera_->setAccessibleName("Madera del perfil");
  ACBAluminio_ = lista("ACBAluminio", items(listaAluminios()), g);
  ACBAluminio_->setAccessibleName("Aluminio del perfil");
  r->addWidget(RBMadera_, 1, 0);
  r->addWidget(ACBPerfilMadera_, 1, 1);
  r->addWidget(RBAluminio_, 2, 0);
  r->addWidget(ACBAluminio_, 2, 1);
  r->setColumnStretch(1, 1);
  connect(RBMadera_, &QRadioButton::clicked, this, [this] { RBMaderaClick(); });
  connect(RBAluminio_, &QRadioButton::clicked, this, [this] { RBAluminioClick(); });
  return g;
}

QWidget* TexportarCompleto::crearCostados() {
  QGroupBox* g = seccion("GBCostados", " Costados ", this);
  QFormLayout* f = formulario(g);
  ACBCostadoIzq_ = lista("ACBCostadoIzq", items(listaCostados()), g);
  ACBCostadoIzq_->setAccessibleName("Izq.:");
  ACBCostadoDer_ = lista("ACBCostadoDer", items(listaCostados()), g);
  ACBCostadoDer_->setAccessibleName("Der.:");
  f->addRow("Izq.:", ACBCostadoIzq_);
  f->addRow("Der.:", ACBCostadoDer_);
  return g;
}

QWidget* TexportarCompleto::crearPaneles() {
  QGroupBox* g = seccion("GBPuertas", " Puertas ", this);
  QFormLayout* f = formulario(g);
  // The door count edits keep their 64-pixel width instead of widening with the column.
  f->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  // There is one count edit per name in kNombresPaneles, labelled from cuentasPaneles() at the
  // same index. That list must have at least as many entries, and paneles_ must have room for
  // them.
  for (size_t i = 0; i < kNombresPaneles.size(); ++i) {
    const QString etiqueta = QString::fromUtf8(cuentasPaneles()[i].etiqueta);
    auto* e = new EditCuenta(g);
    e->setObjectName(kNombresPaneles[i]);
    e->setAccessibleName(etiqueta);
    e->setFixedWidth(64);
    f->addRow(etiqueta, e);
    paneles_[i] = e;
  }
  contarPaneles_ = new QToolButton(g);
  contarPaneles_->setObjectName("ATBContarPaneles");
  contarPaneles_->setText("Contar del diseño");
  contarPaneles_->setProperty("botonTexto", true);
  contarPaneles_->setToolTip("Cuenta cada puerta del diseño en el tipo de panel de su acabado "
                             "(el que cubre la mayor parte de la puerta)");
  f->addRow(contarPaneles_);
  // The button runs contarPanelesDelDiseno, which fills the count edits from the design.
  connect(contarPaneles_, &QToolButton::clicked, this, [this] { contarPanelesDelDiseno(); });
  return g;
}

QWidget* TexportarCompleto::crearRecuentos() {
  auto* banda = new QWidget(this);
  banda->setObjectName("Recuentos");
  auto* fila = new QGridLayout(banda);
  fila->setContentsMargins(0, 0, 0, 0);
  fila->setSpacing(8);
  // There are six group titles, and k / 3 and k % 3 lay them out in two rows of three. Example: k
  // = 4 goes to row 1, column 1.
  const std::array<const char*, 6>& nombresGrupos = gruposRecuento();
  std::array<QFormLayout*, 6> grupos{};
  for (size_t k = 0; k < grupos.size(); ++k) {
    QGroupBox* g =
        seccion(QString("GB%1").arg(QString(nombresGrupos[k]).trimmed()).toLatin1().constData(),
                nombresGrupos[k], banda);
    grupos[k] = formulario(g);
    grupos[k]->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    fila->addWidget(g, static_cast<int>(k) / 3, static_cast<int>(k) % 3);
  }
  auto recuento = [&](const char* nombre, const char* etiqueta, int grupo) {
    // Each form's parent widget is the group box it was made for, so the edit becomes that box's
    // child.
    QGroupBox* g = qobject_cast<QGroupBox*>(grupos[grupo]->parentWidget());
    auto* e = new EditCuenta(g);
    e->setObjectName(nombre);
    e->setAccessibleName(QString::fromUtf8(etiqueta));
    // The tallies are filled by the dialog, not typed.
    e->setReadOnly(true);
    e->setFixedWidth(54);
    grupos[grupo]->addRow(QString::fromUtf8(etiqueta), e);
    return e;
  };
  // Normal and pull-out shelves both go in group 0. Each accessory tally goes in the group that
  // recuentosAccesorios() names at its index, with its object name from kNombresRecuentos.
  AENormal_ = recuento("AENormal", kEtiquetaBaldasNormales, 0);
  AEExtraible_ = recuento("AEExtraible", kEtiquetaBaldasExtraibles, 0);
  for (size_t i = 0; i < kNombresRecuentos.size(); ++i)
    recuentos_[i] = recuento(kNombresRecuentos[i], recuentosAccesorios()[i].etiqueta,
                             recuentosAccesorios()[i].grupo);
  return banda;
}

TexportarCompleto& exportarCompletoDe(QWidget& owner, Pagina& doc,
                                      std::function<void()> configurar) {
  // There is one dialog per owner. A direct child already named "exportarCompleto" is returned as
  // it is, and the doc and configurar passed now are not used. Otherwise a new dialog is made,
  // owned by owner through Qt's parent.
  if (auto* f = owner.findChild<TexportarCompleto*>("exportarCompleto", Qt::FindDirectChildrenOnly))
    return *f;
  return *new TexportarCompleto(&owner, doc, std::move(configurar));
}
