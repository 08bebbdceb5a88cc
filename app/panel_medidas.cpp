// Typed measures in the side bar; every edit is one step of "Deshacer".
#include "app/panel_medidas.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <cmath>

#include "app/cambios_ventana.h"
#include "app/form1.h"
#include "commands/medidas_armario.h"
#include "commands/medidas_pared.h"

namespace {

// Upper bound of every field, in cm. campo sets it as the range of each new field, and actualizar
// restores it after loading.
constexpr double kMaximo = 99999;

// The title takes row 0 across both columns, so the fields campo adds start at row 1. Sections are
// stacked in the order they are created.
QWidget* seccion(const char* nombre, const QString& titulo, QWidget* padre, QVBoxLayout* columna) {
  auto* s = new QWidget(padre);
  s->setObjectName(nombre);
  s->setProperty("cuerpoPanel", true);
  auto* rejilla = new QGridLayout(s);
  rejilla->setContentsMargins(8, 4, 8, 6);
  rejilla->setHorizontalSpacing(6);
  rejilla->setVerticalSpacing(3);
  auto* t = new QLabel(titulo, s);
  t->setStyleSheet("font-weight: 600;");
  rejilla->addWidget(t, 0, 0, 1, 2);
  columna->addWidget(s);
  return s;
}

} // namespace

// However actualizar() ends, the panel takes the size and place of what it shows.
struct PanelMedidas::ColocarAlSalir {
  PanelMedidas* panel;
  // Runs colocar on every return from actualizar, including the early one when no wardrobe is
  // shown.
  ~ColocarAlSalir() { panel->colocar(); }
};

// The valueChanged connections also fire when cargar loads values; each edit slot returns at once
// while cargando_ is set. Everything starts hidden until actualizar finds something to show.
PanelMedidas::PanelMedidas(TForm1& form, QWidget* padre) : QWidget(padre), form_(form) {
  setObjectName("PanelMedidas");
  setAccessibleName("Medidas exactas");
  // It stands over the captions at the top of the side bar, so nothing below them moves.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet("#PanelMedidas { background: #17181b; border-bottom: 1px solid #4a4e56; }"
                " QLabel { color: #e4e6ea; background: transparent; }");
  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->setSpacing(2);

  pared_ = seccion("SeccionPared", "Pared", this, columna);
  longitud_ = campo("LongitudPared", "Longitud de la pared", pared_);
  angulo_ = campo("AnguloPared", "Ángulo de la pared", pared_);
  angulo_->setSuffix(" °");

  armario_ = seccion("SeccionArmario", "Armario", this, columna);
  ancho_ = campo("AnchoArmario", "Ancho del armario", armario_);
  alto_ = campo("AltoArmario", "Alto del armario", armario_);
  fondo_ = campo("FondoArmario", "Fondo del armario", armario_);
  distancia_ = campo("DistanciaArmario", "Distancia al inicio de la pared", armario_);

  tablaSeccion_ = seccion("SeccionTabla", "Tabla", this, columna);
  tabla_ = campo("PosicionTabla", "Altura de la balda", tablaSeccion_);
  // Found through the name campo gives every label: the field's name plus "Rotulo".
  rotuloTabla_ = tablaSeccion_->findChild<QLabel*>("PosicionTablaRotulo");
  limitesTabla_ = new QLabel(tablaSeccion_);
  limitesTabla_->setObjectName("LimitesTabla");
  // Row 2, under the board's field in row 1.
  static_cast<QGridLayout*>(tablaSeccion_->layout())->addWidget(limitesTabla_, 2, 0, 1, 2);

  connect(longitud_, &QDoubleSpinBox::valueChanged, this, [this] { editarPared(true); });
  connect(angulo_, &QDoubleSpinBox::valueChanged, this, [this] { editarPared(false); });
  for (QDoubleSpinBox* s : {ancho_, alto_, fondo_})
    connect(s, &QDoubleSpinBox::valueChanged, this, [this] { editarArmario(); });
  connect(distancia_, &QDoubleSpinBox::valueChanged, this, [this] { editarDistancia(); });
  connect(tabla_, &QDoubleSpinBox::valueChanged, this, [this] { editarTabla(); });

  pared_->hide();
  armario_->hide();
  tablaSeccion_->hide();
  hide();
}

// Hides the panel when the side bar is not found or no section is visible. Otherwise it sits at
// the side bar's top-left corner in form coordinates, as wide as the side bar. The layout is
// activated first so that sizeHint counts the sections just shown or hidden.
void PanelMedidas::colocar() {
  if (!lateral_) lateral_ = form_.findChild<QWidget*>("SBDerecha");
  const bool algo = !pared_->isHidden() || !armario_->isHidden() || !tablaSeccion_->isHidden();
  if (!lateral_ || !algo) {
    hide();
    return;
  }
  const QPoint esquina = lateral_->mapTo(&form_, QPoint(0, 0));
  layout()->activate();
  setGeometry(esquina.x(), esquina.y(), lateral_->width(), sizeHint().height());
  show();
  raise();
}

// Adds a label and a field on the next free row of the section's grid: one decimal, 0 to kMaximo,
// in cm.
QDoubleSpinBox* PanelMedidas::campo(const char* nombre, const QString& rotulo, QWidget* s) {
  auto* rejilla = static_cast<QGridLayout*>(s->layout());
  const int fila = rejilla->rowCount();
  auto* l = new QLabel(rotulo, s);
  l->setObjectName(QString::fromLatin1(nombre) + "Rotulo");
  l->setWordWrap(true);
  auto* e = new QDoubleSpinBox(s);
  e->setObjectName(nombre);
  e->setAccessibleName(rotulo);
  e->setDecimals(1);
  e->setRange(0, kMaximo);
  e->setSuffix(" cm");
  // The value counts when the user presses Enter, leaves the field or steps it.
  e->setKeyboardTracking(false);
  e->setFixedWidth(84);
  l->setBuddy(e);
  rejilla->addWidget(l, fila, 0);
  rejilla->addWidget(e, fila, 1);
  return e;
}

// Only in the top view. Returns the first selected point from index 1 on, so callers can test k >
// 0; -1 when none is selected.
int PanelMedidas::paredSeleccionada() const {
  const Pagina& doc = form_.documento();
  if (!form_.tagOn(Accion::VerSuperior)) return -1;
  for (int i = 1; i < doc.numPuntos(); ++i)
    if (doc.puntos[i].seleccionado) return i;
  return -1;
}

// The range is set before the value, because the spin box clamps the value to its current range.
void PanelMedidas::cargar(QDoubleSpinBox* s, double valor, double minimo, double maximo) {
  if (s->hasFocus()) return; // the user is typing there
  s->setRange(minimo, maximo);
  s->setValue(valor);
}

void PanelMedidas::actualizar() {
  // Held true for the whole call and restored however it ends, so the signals raised by cargar do
  // not count as edits.
  const QScopedValueRollback<bool> cargando(cargando_, true);
  const Pagina& doc = form_.documento();

  const int k = paredSeleccionada();
  pared_->setVisible(k > 0);
  // The wardrobe's fields in the top view while no wall is being edited, and in the front view.
  const bool superior = form_.tagOn(Accion::VerSuperior);
  const bool conArmario = doc.armario && ((superior && k < 0) || form_.tagOn(Accion::VerFrontal));
  armario_->setVisible(conArmario);
  tablaSeccion_->hide();
  const ColocarAlSalir colocarAlSalir{this};
  if (k > 0) {
    cargar(longitud_, doc.puntos[k].longitud, 0.1, kMaximo);
    // Rounded to a tenth, then wrapped: 359.96 becomes 360.0, and fmod turns it into 0.0, inside
    // 0..359.9.
    cargar(angulo_, std::fmod(std::round(doc.puntos[k].angulo * 10) / 10, 360.0), 0, 359.9);
  }

  if (!conArmario) {
    armarioVisto_.reset();
    return;
  }
  const bool frontal = form_.tagOn(Accion::VerFrontal);
  // actualizar runs after every paint. The limits and the selected board are worked out again only
  // when the wardrobe, the points, the height or the view differ from the last time.
  const bool mismo = armarioVisto_ && *armarioVisto_ == *doc.armario &&
                     puntosVistos_ == doc.puntos && alturaVista_ == doc.altura &&
                     frontalVisto_ == frontal;
  if (!mismo) {
    armarioVisto_ = *doc.armario;
    puntosVistos_ = doc.puntos;
    alturaVista_ = doc.altura;
    frontalVisto_ = frontal;
    limites_ = limitesArmario(doc);
    // Boards are selected in the front view only.
    tablaVista_ = frontal ? tablaSeleccionada(doc) : std::nullopt;
  }
  const Armario& a = *doc.armario;
  // Loaded with the limits as the range, so the value shown is held within them; the range is
  // opened again just below.
  cargar(ancho_, a.size.x, limites_.anchoMin, limites_.anchoMax);
  cargar(alto_, a.size.y, limites_.altoMin, limites_.altoMax);
  cargar(fondo_, a.size.z, limites_.fondoMin, limites_.fondoMax);
  // Typed values past a limit are refused with a message, not clamped by the field.
  for (QDoubleSpinBox* s : {ancho_, alto_, fondo_})
    if (!s->hasFocus()) s->setRange(0, kMaximo);
  const ParedDelArmario p = paredDelArmario(doc);
  // Only a wardrobe standing on a wall has a distance. Otherwise the field is disabled and keeps
  // its last value.
  distancia_->setEnabled(p.pared > 0);
  if (p.pared > 0) cargar(distancia_, p.distancia, 0, kMaximo);

  if (tablaVista_) {
    const TablaSeleccionada& t = *tablaVista_;
    const QString rotulo = t.esBalda ? "Altura de la balda" : "Posición de la división";
    rotuloTabla_->setText(rotulo);
    tabla_->setAccessibleName(rotulo);
    // The ends are rounded outward to a tenth so the one-decimal field accepts them: 12.34 gives
    // 12.3, and 80.06 gives 80.1. The label shows the limits themselves.
    cargar(tabla_, t.valor, std::floor(t.minimo * 10) / 10, std::ceil(t.maximo * 10) / 10);
    limitesTabla_->setText(QString("de %1 a %2 cm")
                               .arg(QLocale().toString(t.minimo, 'f', 1))
                               .arg(QLocale().toString(t.maximo, 'f', 1)));
    tablaSeccion_->show();
  }
}

void PanelMedidas::editarPared(bool esLongitud) {
  // Ignores values that cargar put in.
  if (cargando_) return;
  const int k = paredSeleccionada();
  if (k < 0) return;
  {
    const CambioDiseno cambio(form_.cambios(),
                              esLongitud ? "Longitud de la pared" : "Ángulo de la pared");
    Pagina& doc = form_.documento();
    if (esLongitud)
      fijarLongitudPared(doc, k, longitud_->value());
    else
      fijarAnguloPared(doc, k, angulo_->value());
  }
  form_.repaintOGLP1();
}

// Makes one "Deshacer" step. The cache is then cleared and the focus dropped so the call to
// actualizar below reloads all three fields.
void PanelMedidas::editarArmario() {
  if (cargando_) return;
  {
    const CambioDiseno cambio(form_.cambios(), "Medidas del armario");
    cambiarMedidasArmario(form_.documento(), form_, ancho_->value(), alto_->value(),
                          fondo_->value());
  }
  form_.repaintOGLP1();
  // A refused value goes back to the wardrobe's.
  armarioVisto_.reset();
  // cargar skips a focused field, so without this a refused value would stay on show.
  for (QDoubleSpinBox* s : {ancho_, alto_, fondo_})
    s->clearFocus();
  actualizar();
}

void PanelMedidas::editarDistancia() {
  if (cargando_) return;
  {
    const CambioDiseno cambio(form_.cambios(), "Distancia al inicio de la pared");
    cambiarDistanciaArmario(form_.documento(), form_, distancia_->value());
  }
  form_.repaintOGLP1();
  // Dropped for the same reason, so actualizar reloads the distance.
  distancia_->clearFocus();
  actualizar();
}

// Does not call actualizar itself; the board's field is reloaded by the actualizar that follows
// the next paint.
void PanelMedidas::editarTabla() {
  if (cargando_) return;
  {
    const CambioDiseno cambio(form_.cambios(), "Mover");
    moverTablaA(form_.documento(), tabla_->value());
  }
  form_.repaintOGLP1();
}
