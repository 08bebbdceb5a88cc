// The configuration dialog.
#include "dialogs/tfconfigurar.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/settings_host.h"
#include "document/pagina.h"
#include "widgets/campos_numero.h"
#include "widgets/estilo_dialogos.h"
#include "widgets/iconos.h"

namespace {

// The shelf thicknesses offered, in cm, as the items "1,9" and "2,4" name them.
constexpr double kEspesorFino = 1.9;
constexpr double kEspesorGrueso = 2.4;

// Letters typed into the client's name and address come out in capitals.
class ValidadorMayusculas : public QValidator {
public:
  using QValidator::QValidator;
  // Every text is accepted; validating it only turns it into capitals as it is typed.
  State validate(QString& texto, int&) const override {
    texto = texto.toUpper();
    return Acceptable;
  }
};

// The conversions go through UTF-8 both ways, so accented names survive the round trip between the
// document and the edits.
QString deTexto(const std::string& s) { return QString::fromStdString(s); }
std::string aTexto(const QLineEdit* e) { return e->text().toStdString(); }

} // namespace

// The order matters: the widgets are built first, then the stored icon choice is checked and
// applied, then the document's values are filled in, and only then are the signals connected.
TFConfigurar::TFConfigurar(SettingsHost& ventana, QWidget& principal)
    : QDialog(&principal), ventana_(ventana), principal_(principal) {
  setObjectName("FConfigurar");
  setWindowTitle("Configurar");
  setAccessibleName("Configurar");
  setModal(true);
  aplicarEstiloOscuro(this);

  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(0, 0, 0, 12);
  columna->setSpacing(10);
  columna->addWidget(cabeceraDialogo("PanelConfigurar", "Configuración", this));

  // Client and icons on the left, the wall and the wardrobe on the right.
  auto* secciones = new QHBoxLayout();
  secciones->setContentsMargins(12, 0, 12, 0);
  secciones->setSpacing(12);
  auto* izquierda = new QVBoxLayout();
  izquierda->setSpacing(10);
  izquierda->addWidget(crearCliente());
  izquierda->addWidget(crearIconos(), 1);
  auto* derecha = new QVBoxLayout();
  derecha->setSpacing(10);
  derecha->addWidget(crearPared());
  derecha->addWidget(crearArmario(), 1);
  // The client and icons column takes three parts of the width to the wall and wardrobe column's
  // two.
  secciones->addLayout(izquierda, 3);
  secciones->addLayout(derecha, 2);
  columna->addLayout(secciones, 1);

  QHBoxLayout* botones = filaAceptarCancelar(
      this, "CancelarConfig", [this] { ATBAcepConfigClick(); }, [this] { ATBCancelConfigClick(); });
  botones->setContentsMargins(12, 0, 12, 0);
  columna->addLayout(botones);

  // The stored icon size is checked first, and checking it resizes the tool bars as a
  // click would (also when its radio was already the checked one).
  const EleccionIconos guardada = leerEleccionIconos();
  // With Ninguna stored, "Grandes", which crearIconos checks by default, stays checked.
  switch (guardada) {
  case EleccionIconos::Pequenos:
    RBIL16_->setChecked(true);
    break;
  case EleccionIconos::Medianos:
    RBIL24_->setChecked(true);
    break;
  case EleccionIconos::Grandes:
    RBIL32_->setChecked(true);
    break;
  case EleccionIconos::Ninguna:
    break;
  }
  // Applied by hand, because the toggled signals are not connected yet and the radio may already
  // have been checked. With Ninguna this does nothing.
  aplicarTamanoIconos(ventana_, principal_, guardada);
  rellenar();

  // Connected only now, so that filling the dialog changes nothing in the document.
  for (QRadioButton* r : {RBIL16_, RBIL24_, RBIL32_})
    connect(r, &QRadioButton::toggled, this, [this](bool marcado) {
      // An exclusive group emits toggled for the radio unchecked and for the one checked. Acting
      // only on the checked one applies the sizes once per change. All three radios share this
      // handler, which reads the choice afresh.
      if (marcado) RBIL16Click();
    });
  // A change in either spin box writes the wall thickness into the document and repaints the main
  // view at once, whether or not the dialog is later accepted.
  for (QSpinBox* s : {ASEGrosor_, ASEMoldura_})
    connect(s, &QSpinBox::valueChanged, this, [this] { ASEGrosorChange(); });
  // The size is fixed at the layout's preferred size, and the width is at least 640.
  setFixedSize(sizeHint().expandedTo(QSize(640, 0)));
  AENombre_->setFocus();
}

QWidget* TFConfigurar::crearCliente() {
  QGroupBox* g = seccion("GBCliente", "Cliente", this);
  auto* f = new QFormLayout(g);
  f->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  f->setHorizontalSpacing(8);
  f->setVerticalSpacing(6);
  // The placeholder is set only when `vacio` is given, so the mobile field gets a tool tip
  // instead.
  auto edit = [&](const char* nombre, const char* etiqueta, const char* vacio) {
    auto* e = new QLineEdit(g);
    e->setObjectName(nombre);
    e->setAccessibleName(QString::fromUtf8(etiqueta));
    if (vacio) e->setPlaceholderText(QString::fromUtf8(vacio));
    e->setMinimumWidth(250);
    f->addRow(QString::fromUtf8(etiqueta), e);
    return e;
  };
  AENombre_ = edit("AENombre", "Nombre:", "Pulsar para introducir el nombre");
  AEDireccion_ = edit("AEDireccion", "Dirección:", "Pulsar para introducir la dirección");
  AELocalidad_ = edit("AELocalidad", "Localidad:", "Pulsar para introducir la localidad");
  AETelefono_ = edit("AETelefono", "Teléfono:", "Pulsar para introducir");
  AEMovil_ = edit("AEMovil", "Movil:", nullptr);
  AEMovil_->setToolTip("Tlf Movil");
  for (QLineEdit* e : {AENombre_, AEDireccion_, AELocalidad_})
    e->setValidator(new ValidadorMayusculas(e));
  // Up to ten digits and nothing else. The length limit also stops pasting more than ten
  // characters.
  const QRegularExpression digitos("[0123456789]{0,10}");
  for (QLineEdit* e : {AETelefono_, AEMovil_}) {
    e->setValidator(new QRegularExpressionValidator(digitos, e));
    e->setMaxLength(10);
  }
  return g;
}

QWidget* TFConfigurar::crearIconos() {
  QGroupBox* g = seccion("GBIconos", "Iconos", this);
  auto* fila = new QVBoxLayout(g);
  fila->setSpacing(6);
  auto* grupo = new QButtonGroup(g);
  auto radio = [&](const char* nombre, const char* caption) {
    auto* r = new QRadioButton(QString::fromUtf8(caption), g);
    r->setObjectName(nombre);
    r->setAccessibleName(QString::fromUtf8(caption));
    grupo->addButton(r);
    fila->addWidget(r);
    return r;
  };
  RBIL16_ = radio("RBIL16", "Pequeños:");
  RBIL24_ = radio("RBIL24", "Medianos:");
  RBIL32_ = radio("RBIL32", "Grandes:");
  // This is the default until the constructor checks the stored choice.
  RBIL32_->setChecked(true);
  return g;
}

QSpinBox* TFConfigurar::spin(QFormLayout* f, const char* nombre, const char* etiqueta, int minimo,
                             int maximo, int valor) {
  auto* s = new CampoEntero(this);
  s->setObjectName(nombre);
  s->setAccessibleName(QString::fromUtf8(etiqueta));
  // One label width for both sections, so that their spin boxes line up.
  auto* l = new QLabel(QString::fromUtf8(etiqueta), this);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Every label is as wide as the longest one, "Grosor del Fondo:", so both sections' boxes line
  // up.
  l->setMinimumWidth(l->fontMetrics().horizontalAdvance("Grosor del Fondo:") + 4);
  l->setBuddy(s);
  f->addRow(l, s);
  s->setRange(minimo, maximo);
  // The value is set after the range, so an initial value such as 250 is not clamped to a narrower
  // range first.
  s->setValue(valor);
  s->setAlignment(Qt::AlignRight);
  s->setFixedWidth(80);
  // A style sheet on the dialog stops its palette from reaching the children; the spin
  // boxes take it themselves, so that their arrows keep the platform look in dark colours.
  QPalette p = palette();
  // The colour is given as plain RGB values.
  p.setColor(QPalette::Window, QColor(0x6e, 0x75, 0x80)); // the frame is drawn darker than this
  s->setPalette(p);
  return s;
}

QWidget* TFConfigurar::crearPared() {
  QGroupBox* g = seccion("GBPared", "Pared", this);
  auto* f = new QFormLayout(g);
  f->setVerticalSpacing(6);
  ASEAltura_ = spin(f, "ASEAltura", "Altura:", 200, 300, 250);
  ASEGrosor_ = spin(f, "ASEGrosor", "Grosor:", 5, 20, 10);
  ASEMoldura_ = spin(f, "ASEMoldura", "Moldura:", 0, 50, 0);
  return g;
}

QWidget* TFConfigurar::crearArmario() {
  QGroupBox* g = seccion("GBArmario", "Armario", this);
  auto* f = new QFormLayout(g);
  f->setVerticalSpacing(6);
  ASEAltillo_ = spin(f, "ASEAltillo", "Altillo:", 5, 100, 5);
  ASEGrosorF_ = spin(f, "ASEGrosorF", "Grosor del Fondo:", 1, 5, 2);
  ASEZocalo_ = spin(f, "ASEZocalo", "Zocalo:", 1, 15, 6);
  ASEProfundidad_ = spin(f, "ASEProfundidad", "Profundidad:", 40, 100, 64);

  // Ids 0 and 1 follow the order of the items, "1,9" then "2,4".
  QGroupBox* espesor = seccion("RGEspesorB", " Espesor de la Balda ", g);
  auto* fila = new QHBoxLayout(espesor);
  fila->setSpacing(18);
  espesor19_ = new QRadioButton("1,9", espesor);
  espesor19_->setObjectName("RGEspesorB0");
  espesor24_ = new QRadioButton("2,4", espesor);
  espesor24_->setObjectName("RGEspesorB1");
  auto* grupo = new QButtonGroup(espesor);
  grupo->addButton(espesor19_, 0);
  grupo->addButton(espesor24_, 1);
  fila->addWidget(espesor19_);
  fila->addWidget(espesor24_);
  fila->addStretch(1);
  // This default holds only until rellenar sets the item from the document.
  espesor19_->setChecked(true);
  f->addRow(espesor);
  return g;
}

void TFConfigurar::rellenar() {
  const Pagina& doc = ventana_.documento();
  // setText does not run the validator, so the names are put into capitals here to match what
  // typing gives.
  AENombre_->setText(deTexto(doc.nombre).toUpper());
  AEDireccion_->setText(deTexto(doc.direccion).toUpper());
  AELocalidad_->setText(deTexto(doc.localidad).toUpper());
  AETelefono_->setText(deTexto(doc.telefono));
  AEMovil_->setText(deTexto(doc.movil));
  ASEAltura_->setValue(doc.altura);
  ASEGrosor_->setValue(doc.grosor);
  ASEMoldura_->setValue(doc.moldura);
  // The spin edits hold whole centimetres; the conversion truncates.
  ASEAltillo_->setValue(static_cast<int>(doc.altillo));
  ASEZocalo_->setValue(static_cast<int>(doc.zocalo));
  ASEGrosorF_->setValue(static_cast<int>(doc.grosorF));
  ASEProfundidad_->setValue(static_cast<int>(doc.profundidad));
  // The item nearer the thickness the document holds (projects of older versions hold 2.0 for
  // the "1,9" board).
  (doc.espesorBalda < (kEspesorFino + kEspesorGrueso) / 2 ? espesor19_ : espesor24_)
      ->setChecked(true);
}

// Ninguna comes back only when none of the three radios is checked.
EleccionIconos TFConfigurar::eleccionIconos() const {
  if (RBIL16_->isChecked()) return EleccionIconos::Pequenos;
  if (RBIL24_->isChecked()) return EleccionIconos::Medianos;
  if (RBIL32_->isChecked()) return EleccionIconos::Grandes;
  return EleccionIconos::Ninguna;
}

// The handler serves all three radios: it applies whatever choice is now checked.
void TFConfigurar::RBIL16Click() { aplicarTamanoIconos(ventana_, principal_, eleccionIconos()); }

// Only the thickness is written, even when the change came from the moulding box.
void TFConfigurar::ASEGrosorChange() {
  ventana_.documento().grosor = ASEGrosor_->value();
  ventana_.repaintOGLP1();
}

void TFConfigurar::ATBAcepConfigClick() {
  // FormClose reads this tag through done, and only 1 makes it store the dialog into the document.
  tag = 1;
  QDialog::accept();
}

void TFConfigurar::ATBCancelConfigClick() {
  tag = 0;
  QDialog::reject();
}

// Escape and closing the window go through reject, so they count as cancelling, with tag 0.
void TFConfigurar::reject() { ATBCancelConfigClick(); }

void TFConfigurar::done(int resultado) {
  // The flag makes FormClose run once, even if done is reached more than once.
  if (!cerrado_) {
    cerrado_ = true;
    FormClose();
  }
  QDialog::done(resultado);
}

// Every field is written, including the icon choice, which is stored for the next time the dialog
// opens.
void TFConfigurar::guardar() {
  Pagina& doc = ventana_.documento();
  doc.nombre = aTexto(AENombre_);
  doc.direccion = aTexto(AEDireccion_);
  doc.localidad = aTexto(AELocalidad_);
  doc.telefono = aTexto(AETelefono_);
  doc.movil = aTexto(AEMovil_);
  doc.altura = ASEAltura_->value();
  doc.grosor = ASEGrosor_->value();
  doc.moldura = ASEMoldura_->value();
  doc.altillo = ASEAltillo_->value();
  doc.zocalo = ASEZocalo_->value();
  doc.grosorF = ASEGrosorF_->value();
  doc.profundidad = ASEProfundidad_->value();
  // The thickness chosen, as the cut list gives it to the workshop.
  doc.espesorBalda = espesor24_->isChecked() ? kEspesorGrueso : kEspesorFino;
  guardarEleccionIconos(eleccionIconos());
}

void TFConfigurar::FormClose() {
  // A cancelled dialog stores nothing here, but the thickness already written by ASEGrosorChange
  // stays.
  if (tag == 1) guardar();
  if (auto* b = principal_.findChild<QToolButton*>("ATBconfigCliente"))
    b->setChecked(ventana_.documento().nombre.empty());
  for (const char* nombre : {"ATBconfigPared", "ATBconfigArmario"})
    if (auto* b = principal_.findChild<QToolButton*>(nombre)) {
      // The wall and wardrobe buttons are released both as checked and as held down.
      b->setChecked(false);
      b->setDown(false);
    }
}
