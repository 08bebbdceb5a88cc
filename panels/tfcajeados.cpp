// The cajeado panel: six spin edits, a turn scroll bar and its progress bar.
#include "panels/tfcajeados.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "commands/entrada_medida.h"
#include "document/pagina.h"
#include "draw/view_host.h"
#include "widgets/campos_numero.h"

namespace {

QDoubleSpinBox* campo(QWidget* parent, const char* nombre) {
  auto* s = new CampoReal(parent);
  s->setObjectName(nombre);
  s->setAccessibleName(nombre);
  // Loaded values are whole numbers and show so; a typed "12,5" or "12.5" stays as typed.
  s->setDecimals(1);
  s->setSinCerosFinales(true);
  s->setRange(0, 9999);
  s->setSingleStep(1);
  s->setFixedSize(58, 22);
  // White bold on black like the labels, through the palette so that the style still draws
  // the frame and the spin buttons.
  QPalette p = s->palette();
  p.setColor(QPalette::Base, Qt::black);
  p.setColor(QPalette::Text, Qt::white);
  p.setColor(QPalette::Window, Qt::black);
  p.setColor(QPalette::Button, QColor(58, 63, 72));
  p.setColor(QPalette::ButtonText, Qt::white);
  s->setPalette(p);
  QFont f = s->font();
  f.setBold(true);
  s->setFont(f);
  return s;
}

QLabel* etiqueta(const QString& texto, QWidget* parent) {
  auto* l = new QLabel(texto, parent);
  l->setStyleSheet("color: white; font-weight: bold;");
  return l;
}

// The cajeado the panel edits, or none when the number is past the end of the list.
Pilar* cajeadoEditado(Pagina& doc) {
  const int k = doc.cajeadoSeleccionado;
  if (k < 0 || k >= doc.numCajeados()) return nullptr;
  return &doc.cajeados[k];
}

// The edit's text as a number, with either decimal mark; empty text means no change.
bool leer(const QDoubleSpinBox* s, double& valor) {
  const QString t = s->cleanText().trimmed();
  if (t.isEmpty()) return false;
  valor = leerNumero(t.toStdString()).value_or(0);
  return true;
}

} // namespace

TFCajeados::TFCajeados(Pagina& doc, ViewHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), doc_(doc), host_(host) {
  setObjectName("FCajeados");
  setWindowTitle("Cofiguración Cajeados");
  setAccessibleName("Cofiguración Cajeados");
  setModal(false);
  setStyleSheet("TFCajeados { background: black; } QLabel { color: white; }");
  setFixedSize(297, 201);

  PosX = campo(this, "PosX");
  PosY = campo(this, "PosY");
  PosZ = campo(this, "PosZ");
  Largo = campo(this, "Largo");
  Profundo = campo(this, "Profundo");
  Altura = campo(this, "Altura");
  // The position is the centre of the cajeado's base, in the coordinates of the plan. Rich
  // text, so that the tips wrap.
  PosX->setToolTip("<p><b>X</b> (cm): el centro del cajeado, desde el origen del plano hacia la "
                   "derecha. El origen (0, 0) es la esquina superior izquierda de la vista "
                   "Superior tal como se abre.</p>");
  PosY->setToolTip("<p><b>Y</b> (cm): la altura de la base del cajeado sobre el suelo.</p>");
  PosZ->setToolTip("<p><b>Z</b> (cm): el centro del cajeado, desde el origen del plano hacia "
                   "abajo en la vista Superior. El origen (0, 0) es su esquina superior izquierda "
                   "tal como se abre.</p>");

  pbRotY = new QProgressBar(this);
  pbRotY->setObjectName("pbRotY");
  pbRotY->setAccessibleName("pbRotY");
  pbRotY->setRange(0, 360);
  pbRotY->setValue(0);
  pbRotY->setTextVisible(false);
  pbRotY->setFixedHeight(19);
  rotacionY = new QScrollBar(Qt::Horizontal, this);
  rotacionY->setObjectName("rotacionY");
  rotacionY->setAccessibleName("Rotación");
  rotacionY->setRange(0, 360);
  rotacionY->setPageStep(0);
  rotacionY->setFixedHeight(12);

  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(8, 4, 8, 8);
  struct Seccion {
    const char* titulo;
    QDoubleSpinBox* campos[3];
    const char* rotulos[3];
  };
  const Seccion secciones[] = {{"Posición:", {PosX, PosY, PosZ}, {"X:", "Y:", "Z:"}},
                               {"Escala:", {Largo, Profundo, Altura}, {"L:", "P:", "H:"}}};
  for (const Seccion& s : secciones) {
    raiz->addWidget(etiqueta(s.titulo, this));
    auto* fila = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
      fila->addWidget(etiqueta(s.rotulos[i], this));
      fila->addWidget(s.campos[i]);
      s.campos[i]->installEventFilter(this);
    }
    raiz->addLayout(fila);
  }
  raiz->addWidget(etiqueta("Rotación:", this));
  raiz->addWidget(pbRotY);
  raiz->addWidget(rotacionY);

  connect(PosX, &QDoubleSpinBox::textChanged, this,
          [this] { editar("PosX", &TFCajeados::PosXChange); });
  connect(PosY, &QDoubleSpinBox::textChanged, this,
          [this] { editar("PosY", &TFCajeados::PosYChange); });
  connect(PosZ, &QDoubleSpinBox::textChanged, this,
          [this] { editar("PosZ", &TFCajeados::PosZChange); });
  connect(Largo, &QDoubleSpinBox::textChanged, this,
          [this] { editar("Largo", &TFCajeados::LargoChange); });
  connect(Profundo, &QDoubleSpinBox::textChanged, this,
          [this] { editar("Profundo", &TFCajeados::ProfundoChange); });
  connect(Altura, &QDoubleSpinBox::textChanged, this,
          [this] { editar("Altura", &TFCajeados::AlturaChange); });
  connect(rotacionY, &QScrollBar::valueChanged, this,
          [this] { editar("rotacionY", &TFCajeados::rotacionYChange); });
}

QPoint lugarPanelCajeados(const QRect& pantalla, const QRect& ventana, QSize marco) {
  const QRect habitual(QPoint(1098, 665), marco);
  if (pantalla.contains(habitual)) return habitual.topLeft();
  // Beside the window, level with its bottom edge as the usual place is.
  const int y = ventana.bottom() + 1 - marco.height();
  const int derecha = pantalla.right() - ventana.right(),
            izquierda = ventana.left() - pantalla.left();
  QPoint p;
  if (derecha >= marco.width())
    p = QPoint(ventana.right() + 1, y);
  else if (izquierda >= marco.width())
    p = QPoint(ventana.left() - marco.width(), y);
  else // as little over the window as the screen allows, on the side with more room
    p = QPoint(derecha >= izquierda ? pantalla.right() + 1 - marco.width() : pantalla.left(), y);
  p.setX(std::clamp(p.x(), pantalla.left(),
                    std::max(pantalla.left(), pantalla.right() + 1 - marco.width())));
  p.setY(std::clamp(p.y(), pantalla.top(),
                    std::max(pantalla.top(), pantalla.bottom() + 1 - marco.height())));
  return p;
}

void TFCajeados::colocarJuntoA(const QWidget& ventana) {
  // The title bar and borders are not known before the panel first shows: the main window's,
  // drawn by the same window manager, stand for them.
  const QSize bordes = ventana.frameGeometry().size() - ventana.geometry().size();
  const QSize marco = colocado_ ? frameGeometry().size() : size() + bordes;
  if (colocado_) {
    const QScreen* donde = QGuiApplication::screenAt(frameGeometry().center());
    if (donde && donde->availableGeometry().contains(QRect(frameGeometry().topLeft(), marco)))
      return;
  }
  const QScreen* pantalla = ventana.screen() ? ventana.screen() : QGuiApplication::primaryScreen();
  if (!pantalla) return;
  move(lugarPanelCajeados(pantalla->availableGeometry(), ventana.frameGeometry(), marco));
  colocado_ = true;
}

bool TFCajeados::eventFilter(QObject* obj, QEvent* ev) {
  // Enter moves to the next control.
  if (ev->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(ev)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(obj, ev);
}

void TFCajeados::editar(const char* campo, void (TFCajeados::*cambio)()) {
  if (cargando_ || !alEditar) {
    (this->*cambio)();
    return;
  }
  const Pagina antes = doc_;
  (this->*cambio)();
  alEditar(antes, campo);
}

void TFCajeados::cajeadoSelec(int k) {
  if (k < 0 || k >= doc_.numCajeados()) return;
  // What loading writes back is part of whatever made the panel load.
  const QScopedValueRollback<bool> cargando(cargando_, true);
  const Pilar p = doc_.cajeados[k];
  PosX->setValue(trunca(p.posicion.x));
  PosY->setValue(trunca(p.posicion.y));
  PosZ->setValue(trunca(p.posicion.z));
  Largo->setValue(trunca(p.tamano.x));
  Altura->setValue(trunca(p.tamano.y));
  Profundo->setValue(trunca(p.tamano.z));
  rotacionY->setValue(trunca(p.rotacion.y));
  repaint();
}

// The position edits act only while they have the focus, so loading the panel during a
// move writes nothing back; the size and turn edits store the loaded whole numbers.
void TFCajeados::PosXChange() {
  Pilar* c = cajeadoEditado(doc_);
  double v;
  if (!c || !PosX->hasFocus() || !leer(PosX, v)) return;
  c->posicion.x = trunca(v);
  host_.repaintOGLP1();
}

void TFCajeados::PosYChange() {
  Pilar* c = cajeadoEditado(doc_);
  double v;
  if (!c || !PosY->hasFocus() || !leer(PosY, v)) return;
  c->posicion.y = v;
  host_.repaintOGLP1();
}

void TFCajeados::PosZChange() {
  Pilar* c = cajeadoEditado(doc_);
  double v;
  if (!c || !PosZ->hasFocus() || !leer(PosZ, v)) return;
  c->posicion.z = v;
  host_.repaintOGLP1();
}

void TFCajeados::LargoChange() {
  Pilar* c = cajeadoEditado(doc_);
  double v;
  if (!c || !leer(Largo, v)) return;
  c->tamano.x = v;
  host_.repaintOGLP1();
}

void TFCajeados::AlturaChange() {
  Pilar* c = cajeadoEditado(doc_);
  double v;
  if (!c || !leer(Altura, v)) return;
  c->tamano.y = v;
  host_.repaintOGLP1();
}

void TFCajeados::ProfundoChange() {
  Pilar* c = cajeadoEditado(doc_);
  double v;
  if (!c || !leer(Profundo, v)) return;
  c->tamano.z = v;
  host_.repaintOGLP1();
}

void TFCajeados::rotacionYChange() {
  pbRotY->setValue(rotacionY->value());
  if (Pilar* c = cajeadoEditado(doc_)) {
    c->rotacion.y = rotacionY->value();
    host_.repaintOGLP1();
  }
}
