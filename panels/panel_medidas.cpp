// Typed measures in the side bar; every edit is one step of "Deshacer".
#include "panels/panel_medidas.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "base/host.h"
#include "commands/medidas_armario.h"
#include "commands/medidas_pared.h"
#include "document/pagina.h"
#include "panels/measures_host.h"
#include "widgets/campos_numero.h"
#include "widgets/registro_cambios.h"

namespace {

constexpr double kMaximo = 99999;

QWidget* seccion(const char* nombre, const QString& titulo, QWidget* padre, QVBoxLayout* columna) {
  auto* s = new QWidget(padre);
  s->setObjectName(nombre);
  s->setProperty("cuerpoPanel", true);
  auto* rejilla = new QGridLayout(s);
  rejilla->setContentsMargins(6, 3, 6, 4);
  rejilla->setHorizontalSpacing(4);
  rejilla->setVerticalSpacing(2);
  auto* t = new QLabel(titulo, s);
  t->setObjectName(QString::fromLatin1(nombre) + "Titulo");
  t->setStyleSheet("font-weight: 600;");
  rejilla->addWidget(t, 0, 0, 1, 4);
  columna->addWidget(s);
  return s;
}

} // namespace

// However actualizar() ends, the panel takes the size and place of what it shows.
struct PanelMedidas::ColocarAlSalir {
  PanelMedidas* panel;
  ~ColocarAlSalir() { panel->colocar(); }
};

PanelMedidas::PanelMedidas(MeasuresHost& ventana, Host& host, QWidget& principal)
    : QWidget(&principal), ventana_(ventana), host_(host), principal_(principal) {
  setObjectName("PanelMedidas");
  setAccessibleName("Medidas exactas");
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet("#PanelMedidas { background: #17181b; border-bottom: 1px solid #4a4e56; }"
                " QLabel { color: #e4e6ea; background: transparent; }");
  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->setSpacing(2);

  // Two fields a row, so that the panel fits the width of the side bar.
  pared_ = seccion("SeccionPared", "Pared (cm, grados)", this, columna);
  longitud_ = campo("LongitudPared", "Largo", "Longitud de la pared", pared_, 1, 0);
  angulo_ = campo("AnguloPared", "Ángulo", "Ángulo de la pared", pared_, 1, 2);
  angulo_->setRange(0, 359.9);

  armario_ = seccion("SeccionArmario", "Armario (cm)", this, columna);
  ancho_ = campo("AnchoArmario", "Ancho", "Ancho del armario", armario_, 1, 0);
  alto_ = campo("AltoArmario", "Alto", "Alto del armario", armario_, 1, 2);
  fondo_ = campo("FondoArmario", "Fondo", "Fondo del armario", armario_, 2, 0);
  distancia_ =
      campo("DistanciaArmario", "Inicio", "Distancia al inicio de la pared", armario_, 2, 2);

  tablaSeccion_ = seccion("SeccionTabla", "Balda (cm)", this, columna);
  tabla_ = campo("PosicionTabla", "Altura", "Altura de la balda", tablaSeccion_, 1, 0);
  rotuloTabla_ = tablaSeccion_->findChild<QLabel*>("SeccionTablaTitulo");
  limitesTabla_ = new QLabel(tablaSeccion_);
  limitesTabla_->setObjectName("LimitesTabla");
  static_cast<QGridLayout*>(tablaSeccion_->layout())->addWidget(limitesTabla_, 1, 2, 1, 2);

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

void PanelMedidas::colocar() {
  if (!lateral_) {
    // In the side bar, under the product's captions: they stay in view, and what follows
    // makes room while the panel shows.
    lateral_ = principal_.findChild<QWidget*>("BLateral");
    auto* columna = lateral_ ? qobject_cast<QVBoxLayout*>(lateral_->layout()) : nullptr;
    QWidget* edicion = lateral_ ? lateral_->findChild<QWidget*>("editionLabel") : nullptr;
    if (columna && edicion) columna->insertWidget(columna->indexOf(edicion) + 1, this);
  }
  // Each section is shown or hidden once a paint: hiding the one being typed in, even for a
  // moment, would take the keyboard away from it.
  pared_->setVisible(verPared_);
  armario_->setVisible(verArmario_);
  tablaSeccion_->setVisible(verTabla_);
  const bool algo = verPared_ || verArmario_ || verTabla_;
  if (!lateral_ || !algo) {
    hide();
    return;
  }
  // As high as its tallest section whatever it shows, so that the buttons below stay put
  // while the selection changes.
  int alto = 0;
  for (const QWidget* s : {pared_, armario_, tablaSeccion_})
    alto = std::max(alto, s->sizeHint().height());
  setMinimumHeight(alto);
  show();
}

QDoubleSpinBox* PanelMedidas::campo(const char* nombre, const QString& rotulo,
                                    const QString& accesible, QWidget* s, int fila, int columna) {
  auto* rejilla = static_cast<QGridLayout*>(s->layout());
  auto* l = new QLabel(rotulo, s);
  l->setObjectName(QString::fromLatin1(nombre) + "Rotulo");
  l->setToolTip(accesible);
  auto* e = new CampoReal(s);
  e->setObjectName(nombre);
  e->setAccessibleName(accesible);
  e->setToolTip(accesible);
  e->setDecimals(1);
  e->setRange(0, kMaximo);
  // The value counts when the user presses Enter, leaves the field or steps it.
  e->setKeyboardTracking(false);
  // Narrower when the side bar's scroll bar takes its share of the width.
  e->setMinimumWidth(50);
  e->setMaximumWidth(62);
  l->setBuddy(e);
  rejilla->addWidget(l, fila, columna);
  rejilla->addWidget(e, fila, columna + 1);
  return e;
}

int PanelMedidas::paredSeleccionada() const {
  const Pagina& doc = ventana_.documento();
  if (!host_.tagOn(Accion::VerSuperior)) return -1;
  for (int i = 1; i < doc.numPuntos(); ++i)
    if (doc.puntos[i].seleccionado) return i;
  return -1;
}

void PanelMedidas::cargar(QDoubleSpinBox* s, double valor, double minimo, double maximo) {
  if (s->hasFocus()) return; // the user is typing there
  s->setRange(minimo, maximo);
  s->setValue(valor);
}

void PanelMedidas::actualizar() {
  const QScopedValueRollback<bool> cargando(cargando_, true);
  const Pagina& doc = ventana_.documento();

  const int k = paredSeleccionada();
  verPared_ = k > 0;
  // The wardrobe's fields in the top view while no wall is being edited, and in the front view.
  const bool superior = host_.tagOn(Accion::VerSuperior);
  const bool conArmario = doc.armario && ((superior && k < 0) || host_.tagOn(Accion::VerFrontal));
  verArmario_ = conArmario;
  verTabla_ = false;
  const ColocarAlSalir colocarAlSalir{this};
  if (k > 0) {
    cargar(longitud_, doc.puntos[k].longitud, 0.1, kMaximo);
    cargar(angulo_, std::fmod(std::round(doc.puntos[k].angulo * 10) / 10, 360.0), 0, 359.9);
  }

  if (!conArmario) {
    armarioVisto_.reset();
    return;
  }
  const bool frontal = host_.tagOn(Accion::VerFrontal);
  if (!frontal) {
    caminoTabla_.reset();
    caminoAccesorio_.reset();
  } else if (std::optional<CaminoHueco> c = caminoDeTablaSeleccionada(doc)) {
    caminoTabla_ = c;
    caminoAccesorio_.reset();
  } else if (std::optional<CaminoAccesorio> a = caminoDeAccesorioSeleccionado(doc)) {
    caminoAccesorio_ = a;
    caminoTabla_.reset();
  } else if (doc.seleccionFrontal >= 0) {
    // a click on something else
    caminoTabla_.reset();
    caminoAccesorio_.reset();
  }
  const bool mismo = armarioVisto_ && *armarioVisto_ == *doc.armario &&
                     puntosVistos_ == doc.puntos && alturaVista_ == doc.altura &&
                     frontalVisto_ == frontal && caminoVisto_ == caminoTabla_;
  if (!mismo) {
    armarioVisto_ = *doc.armario;
    puntosVistos_ = doc.puntos;
    alturaVista_ = doc.altura;
    frontalVisto_ = frontal;
    limites_ = limitesArmario(doc);
    caminoVisto_ = caminoTabla_;
    tablaVista_ = caminoTabla_ ? tablaEn(doc, *caminoTabla_) : std::nullopt;
    if (!tablaVista_) caminoTabla_.reset();
  }
  const Armario& a = *doc.armario;
  // Typed values past a limit are refused with a message that names it, not clamped by the
  // field; the tips tell the limits beforehand.
  const struct {
    QDoubleSpinBox* campo;
    double valor, minimo, maximo;
  } medidas[] = {{ancho_, a.size.x, limites_.anchoMin, limites_.anchoMax},
                 {alto_, a.size.y, limites_.altoMin, limites_.altoMax},
                 {fondo_, a.size.z, limites_.fondoMin, limites_.fondoMax},
                 {distancia_, 0, 0, limites_.distanciaMax}};
  const ParedDelArmario p = paredDelArmario(doc);
  distancia_->setEnabled(p.pared > 0);
  for (const auto& m : medidas) {
    if (m.campo == distancia_ && p.pared <= 0) continue;
    cargar(m.campo, m.campo == distancia_ ? p.distancia : m.valor, 0, kMaximo);
    const bool conTope = m.maximo < kMaximo;
    m.campo->setToolTip(m.campo->accessibleName() + ": " +
                        (conTope
                             ? QString("de %1 a %2 cm")
                                   .arg(QLocale().toString(m.minimo, 'f', 1))
                                   .arg(QLocale().toString(m.maximo, 'f', 1))
                             : QString("desde %1 cm").arg(QLocale().toString(m.minimo, 'f', 1))));
  }

  tabla_->setEnabled(true);
  if (!tablaVista_ && caminoAccesorio_) {
    const std::optional<AccesorioSeleccionado> s = accesorioEn(doc, *caminoAccesorio_);
    if (!s) {
      caminoAccesorio_.reset();
      return;
    }
    // The hanging bars of the library; the other accessories by the general word.
    const bool barra = s->modelo >= 8 && s->modelo <= 10;
    const QString rotulo = barra ? "Altura de la barra" : "Altura del accesorio";
    rotuloTabla_->setText(barra ? "Barra (cm)" : "Accesorio (cm)");
    tablaSeccion_->findChild<QLabel*>("PosicionTablaRotulo")->setText("Altura");
    tabla_->setAccessibleName(rotulo);
    tabla_->setToolTip(s->movible ? rotulo : rotulo + ": fija, sólo se mueve con lo de debajo");
    // A drawer or shoe rack stands where the stack puts it: its height shows, fixed.
    tabla_->setEnabled(s->movible);
    cargar(tabla_, s->valor, std::floor(s->minimo * 10) / 10, std::ceil(s->maximo * 10) / 10);
    limitesTabla_->setText(s->movible ? QString("de %1 a %2")
                                            .arg(QLocale().toString(s->minimo, 'f', 1))
                                            .arg(QLocale().toString(s->maximo, 'f', 1))
                                      : QString("fija"));
    verArmario_ = false;
    verTabla_ = true;
  }
  if (tablaVista_) {
    const TablaSeleccionada& t = *tablaVista_;
    const QString rotulo = t.esBalda ? "Altura de la balda" : "Posición de la división";
    rotuloTabla_->setText(t.esBalda ? "Balda (cm)" : "División (cm)");
    tablaSeccion_->findChild<QLabel*>("PosicionTablaRotulo")
        ->setText(t.esBalda ? "Altura" : "Desde izq.");
    tabla_->setAccessibleName(rotulo);
    tabla_->setToolTip(rotulo);
    cargar(tabla_, t.valor, std::floor(t.minimo * 10) / 10, std::ceil(t.maximo * 10) / 10);
    limitesTabla_->setText(QString("de %1 a %2")
                               .arg(QLocale().toString(t.minimo, 'f', 1))
                               .arg(QLocale().toString(t.maximo, 'f', 1)));
    // The board's fields take the wardrobe's place while a board is selected.
    verArmario_ = false;
    verTabla_ = true;
  }
}

void PanelMedidas::editarPared(bool esLongitud) {
  if (cargando_) return;
  const int k = paredSeleccionada();
  if (k < 0) return;
  {
    const CambioDiseno cambio(ventana_.cambios(),
                              esLongitud ? "Longitud de la pared" : "Ángulo de la pared");
    Pagina& doc = ventana_.documento();
    if (esLongitud)
      fijarLongitudPared(doc, k, longitud_->value());
    else
      fijarAnguloPared(doc, k, angulo_->value());
  }
  ventana_.repaintOGLP1();
  soltarTeclado({esLongitud ? longitud_ : angulo_});
}

void PanelMedidas::editarArmario() {
  if (cargando_) return;
  {
    const CambioDiseno cambio(ventana_.cambios(), "Medidas del armario");
    cambiarMedidasArmario(ventana_.documento(), host_, ancho_->value(), alto_->value(),
                          fondo_->value());
  }
  ventana_.repaintOGLP1();
  // A refused value goes back to the wardrobe's.
  armarioVisto_.reset();
  soltarTeclado({ancho_, alto_, fondo_});
  actualizar();
}

void PanelMedidas::editarDistancia() {
  if (cargando_) return;
  {
    const CambioDiseno cambio(ventana_.cambios(), "Distancia al inicio de la pared");
    cambiarDistanciaArmario(ventana_.documento(), host_, distancia_->value());
  }
  ventana_.repaintOGLP1();
  soltarTeclado({distancia_});
  actualizar();
}

void PanelMedidas::editarTabla() {
  if (cargando_) return;
  {
    const CambioDiseno cambio(ventana_.cambios(), "Mover");
    if (caminoTabla_)
      moverTablaA(ventana_.documento(), *caminoTabla_, tabla_->value());
    else if (caminoAccesorio_)
      moverAccesorioA(ventana_.documento(), *caminoAccesorio_, tabla_->value());
  }
  ventana_.repaintOGLP1();
  soltarTeclado({tabla_});
}

void PanelMedidas::soltarTeclado(std::initializer_list<QDoubleSpinBox*> campos) {
  // Once the key that set the value is through: Enter selects the field's text after the value
  // is told, and a field left with its text selected would look as if it still took the keys.
  for (QDoubleSpinBox* c : campos)
    QTimer::singleShot(0, c, [this, c] {
      if (!c->hasFocus()) return;
      c->clearFocus();
      // A value the design refused goes back to the design's.
      actualizar();
    });
}
