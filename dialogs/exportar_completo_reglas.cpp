// The order form at work: reset and filling from the document, the rules between its
// controls, the door-panel check and storing on acceptance.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>
#include <algorithm>
#include <cstdio>

#include "dialogs/edits_pedido.h"
#include "dialogs/exportar_completo.h"
#include "dialogs/exportar_completo_tablas.h"
#include "document/alcance_pedido.h"
#include "document/pagina.h"
#include "order/paneles_pedido.h"
#include "wardrobe/armario.h"
#include "widgets/arte.h"
#include "widgets/selector_fecha.h"

namespace {

// Client edits: yellow asks for the detail, blue shows it is there.
constexpr int kColorClienteVacio = 9758459;
constexpr int kColorClienteLleno = 13007698;
// Items from here on are melamine boards rather than solid wood.
constexpr int kPrimeraMelamina = 15;

void colorCliente(QLineEdit* e, bool vacio) {
  const QColor fondo = colorDesdeValor(vacio ? kColorClienteVacio : kColorClienteLleno);
  e->setStyleSheet(QString("QLineEdit { background: %1; color: %2; }")
                       .arg(fondo.name(), vacio ? "#1a1a1a" : "#ffffff"));
}

// A date kept as d/m/yy; invalid when there is none ("0/0/00", empty) or it cannot be read.
QDate diaDeFecha(const std::string& dmy) {
  // Reads day, month and two-digit year; a trailing character makes sscanf return 4 and the text
  // counts as unreadable. For example, "5/3/24" gives 5 March 2024, while "0/0/00" reaches
  // QDate(2000, 0, 0), which is invalid.
  int d = 0, m = 0, a = 0;
  char resto = 0;
  if (std::sscanf(dmy.c_str(), "%d/%d/%d%c", &d, &m, &a, &resto) != 3 || a < 0 || a > 99) return {};
  return QDate(2000 + a, m, d);
}

// Measures in the default locale's decimal style, with no thousands separator and only as many
// decimals as the value needs, so 2400.0 shows as "2400".
QString medida(double v) {
  QLocale local;
  local.setNumberOptions(QLocale::OmitGroupSeparator);
  return local.toString(v, 'f', QLocale::FloatingPointShortest);
}

} // namespace

// An exclusive group keeps one button checked, so the exclusivity is switched off while both are
// unchecked and switched back on afterwards.
void TexportarCompleto::desmarcar(QButtonGroup* grupo) {
  grupo->setExclusive(false);
  for (QAbstractButton* b : grupo->buttons())
    b->setChecked(false);
  grupo->setExclusive(true);
}

void TexportarCompleto::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Events from the window system, such as a restore after minimising, skip the reset so the
  // user's unsaved edits survive; only a show the program asks for refills the form.
  if (e->spontaneous()) return;
  IniciaFormulario();
  ActualizarFormulario();
}

void TexportarCompleto::mostrarCliente() {
  AENombre_->setText(QString::fromStdString(doc_.nombre));
  AETelefono_->setText(QString::fromStdString(doc_.telefono));
  colorCliente(AENombre_, doc_.nombre.empty());
  colorCliente(AETelefono_, doc_.telefono.empty());
}

// Puts every control in its no-wardrobe state: sizes "0", the order lists on item 0 and disabled,
// counts showing kSinCuenta and no radio checked. ActualizarFormulario then enables and fills what
// the document allows.
void TexportarCompleto::IniciaFormulario() {
  mostrarCliente();
  entrega_->vaciar(QDate::currentDate());
  colorEntrega();
  sinArmario_->hide();
  for (QLineEdit* e : {static_cast<QLineEdit*>(AEAlto_), static_cast<QLineEdit*>(AEAncho_),
                       static_cast<QLineEdit*>(AEFondo_), AECajeado_})
    e->setText("0");
  for (QComboBox* c : {ACBMadera_, ACBTerminal_, ACBNumTerminal_}) {
    c->setCurrentIndex(0);
    c->setEnabled(false);
  }
  AEInterior_->setText(kSinCuenta);
  desmarcar(grupoColor_);
  desmarcar(grupoPerfil_);
  // Index -1 leaves both colour lists with no item chosen, unlike the other lists, which go back
  // to item 0.
  ACBLetraC_->setCurrentIndex(-1);
  ACBNumeroC_->setCurrentIndex(-1);
  for (QComboBox* c : {ACBPerfilMadera_, ACBAluminio_, ACBCostadoIzq_, ACBCostadoDer_})
    c->setCurrentIndex(0);
  for (EditCuenta* e : paneles_)
    e->setText(kSinCuenta);
  AENormal_->setText(kSinCuenta);
  AEExtraible_->setText(kSinCuenta);
  for (EditCuenta* e : recuentos_) {
    e->setText("0");
    e->AdvEditEnter();
  }
  ACBCostadoIzq_->setEnabled(false);
  ACBCostadoDer_->setEnabled(false);
  contarPaneles_->setEnabled(false);
  ACBMaderaMouseLeave();
}

void TexportarCompleto::ActualizarFormulario() {
  Pagina& doc = doc_;
  // The scope the design asks for, not one stored before its doors or interior were made.
  const int alcance = alcancePedido(doc);
  // Only a scope within the known range changes the caption and enables controls; any other value
  // leaves everything as the reset left it. The caption array is indexed by alcance - 1, in the
  // order of the scope constants.
  if (alcance >= kAlcanceCompleto && alcance <= kAlcanceFrente) {
    static const char* const kCaptions[] = {"Completo", "Interior", "Frente"};
    cabecera_->setText(kCaptions[alcance - 1]);
    const bool frente = alcance != kAlcanceInterior; // the order includes the doors
    const bool costados = alcance != kAlcanceFrente; // and the side panels
    ACBMadera_->setEnabled(true);
    ACBTerminal_->setEnabled(false);
    ACBNumTerminal_->setEnabled(false);
    RBColor_->setEnabled(true);
    RBMuestra_->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(CBPerfil_), static_cast<QWidget*>(RBMadera_),
                       static_cast<QWidget*>(RBAluminio_)})
      w->setEnabled(frente);
    for (EditCuenta* e : paneles_)
      e->setEnabled(frente);
    // Counting from the design needs doors to count, so the button stays off for a design without
    // doors even when the order includes the front.
    contarPaneles_->setEnabled(frente && !doc.puertas.empty());
    // A front-only order has no side panels, whatever the form is closed with.
    if (alcance == kAlcanceFrente) doc.costadoIzq = doc.costadoDer = 0;
    ACBCostadoIzq_->setEnabled(costados);
    ACBCostadoDer_->setEnabled(costados);
  }

  mostrarCliente();
  mostrarEntrega();
  cambiarColor();
  aplicarPerfil();
  sinArmario_->setVisible(!doc.armario);
  explicarDesactivadas(alcance);
  // Without a wardrobe the sizes, lists and counts keep their reset values, and the tool tips
  // already say why.
  if (!doc.armario) return;

  const Punto& t = doc.armario->size;
  AEAlto_->setText(medida(t.y));
  AEAncho_->setText(medida(t.x));
  AEFondo_->setText(medida(t.z));
  // With no cajeados the edit keeps the "0" written by the reset.
  if (doc.numCajeados() > 0) AECajeado_->setText(QString::number(doc.numCajeados()));

  ACBMadera_->setCurrentIndex(doc.madera);
  // A stored wood enables its list even when the scope block did not, so a saved choice can still
  // be seen and changed.
  if (doc.madera != 0) ACBMadera_->setEnabled(true);
  // The wood rule runs before the finish index is set so that the finish list is enabled first.
  // The finish rule proposes number 1, and the stored number is set after it on purpose so that
  // the proposal does not replace it.
  ACBMaderaChange();
  ACBTerminal_->setCurrentIndex(doc.terminal);
  ACBTerminalChange();
  AEInterior_->setText(QString::fromStdString(doc.interior));
  ACBNumTerminal_->setCurrentIndex(doc.numTerminal);
  RBColor_->setChecked(doc.conColor);
  ACBLetraC_->setCurrentIndex(doc.letraC);
  ACBNumeroC_->setCurrentIndex(doc.numeroC);
  RBMuestra_->setChecked(doc.muestra);
  RBMadera_->setChecked(doc.perfilEsMadera);
  ACBPerfilMadera_->setCurrentIndex(doc.perfilMadera);
  RBAluminio_->setChecked(doc.perfilEsAluminio);
  ACBAluminio_->setCurrentIndex(doc.perfilAluminio);
  // The letters and the profile lists follow the radios just set from the document.
  cambiarColor();
  aplicarPerfil();
  ACBMaderaMouseLeave();

  for (size_t i = 0; i < paneles_.size(); ++i)
    paneles_[i]->setText(cambiarToStr(doc.*cuentasPaneles()[i].campo));
  // Counts never typed start as the design has them; typed ones stay as they are.
  const bool sinCuentas = std::all_of(cuentasPaneles().begin(), cuentasPaneles().end(),
                                      [&](const CuentaPaneles& c) { return doc.*c.campo == 0; });
  // Counting from the design happens only when all ten stored counts are zero and the front is
  // part of the order; a document with any typed count keeps its own numbers.
  if (sinCuentas && paneles_[0]->isEnabled()) contarPanelesDelDiseno();
  ACBCostadoIzq_->setCurrentIndex(doc.costadoIzq);
  ACBCostadoDer_->setCurrentIndex(doc.costadoDer);
  AENormal_->setText(cambiarToStr(doc.recuentoA));
  AEExtraible_->setText(cambiarToStr(doc.recuentoB));
  for (size_t i = 0; i < recuentos_.size(); ++i) {
    recuentos_[i]->setText(QString::number(valorRecuento(doc, recuentosAccesorios()[i])));
    recuentos_[i]->AdvEditEnter();
  }
  // Runs again because the wood and finish rules above may have changed which lists are enabled,
  // and each tip depends on the enabled state.
  explicarDesactivadas(alcance);
}

void TexportarCompleto::cambiarColor() {
  const bool letra = RBColor_->isChecked();
  ACBLetraC_->setVisible(letra);
  // The number list is shown only for letters below kPrimeraLetraSinNumero; index -1, which means
  // no letter chosen, also counts as below.
  ACBNumeroC_->setVisible(letra && ACBLetraC_->currentIndex() < kPrimeraLetraSinNumero);
}

void TexportarCompleto::ACBMaderaChange() {
  if (ACBMadera_->currentIndex() == 0) {
    ACBTerminal_->setEnabled(false);
    ACBTerminalChange();
  } else {
    ACBTerminal_->setEnabled(true);
  }
  explicarDesactivadas(alcancePedido(doc_));
}

void TexportarCompleto::ACBTerminalChange() {
  // A finish other than item 0, on an enabled list, enables the number list and proposes item 1.
  // Going back to item 0, or a disabled list, disables the number list but keeps its index.
  if (ACBTerminal_->currentIndex() != 0 && ACBTerminal_->isEnabled()) {
    ACBNumTerminal_->setEnabled(true);
    ACBNumTerminal_->setCurrentIndex(1);
  } else {
    ACBNumTerminal_->setEnabled(false);
  }
  explicarDesactivadas(alcancePedido(doc_));
}

void TexportarCompleto::ACBMaderaMouseLeave() {
  // Wood items from kPrimeraMelamina onwards are melamine, so index 15 shows "Melanima:" and index
  // 3 shows "Madera   :".
  GLMArmario_->setText(ACBMadera_->currentIndex() >= kPrimeraMelamina ? "Melanima:" : "Madera   :");
}

void TexportarCompleto::aplicarPerfil() {
  ACBPerfilMadera_->setEnabled(RBMadera_->isChecked());
  ACBAluminio_->setEnabled(RBAluminio_->isChecked());
}

// Choosing the wood profile puts the aluminium list back on item 0, so only the chosen kind of
// profile carries a value when guardar stores both.
void TexportarCompleto::RBMaderaClick() {
  aplicarPerfil();
  ACBAluminio_->setCurrentIndex(0);
}

void TexportarCompleto::RBAluminioClick() {
  aplicarPerfil();
  ACBPerfilMadera_->setCurrentIndex(0);
}

void TexportarCompleto::explicarDesactivadas(int alcance) {
  const QString sinArmario = "Cree primero el armario: el pedido es de lo que el diseño tiene.";
  const auto tip = [](QWidget* w, const QString& porque) {
    w->setToolTip(w->isEnabled() ? QString() : porque);
  };
  // When the scope is outside the known range, every disabled control gives the
  // create-the-wardrobe reason, whatever its own rule would be.
  const bool sinAlcance = alcance < kAlcanceCompleto || alcance > kAlcanceFrente;
  tip(ACBMadera_, sinArmario);
  tip(ACBTerminal_, sinAlcance ? sinArmario : QString("Elija primero la madera."));
  tip(ACBNumTerminal_, sinAlcance ? sinArmario : QString("Elija primero el acabado."));
  const QString sinPuertas = sinAlcance ? sinArmario
                                        : QString("El pedido es del interior: el diseño no tiene "
                                                  "puertas.");
  for (EditCuenta* e : paneles_)
    tip(e, sinPuertas);
  tip(contarPaneles_, sinPuertas);
  const QString sinCostados = sinAlcance ? sinArmario
                                         : QString("El pedido es del frente: el interior del "
                                                   "diseño está vacío y no lleva costados.");
  tip(ACBCostadoIzq_, sinCostados);
  tip(ACBCostadoDer_, sinCostados);
}

// Overwrites all ten counts, including ones the user typed, in the order of cuentasPaneles().
void TexportarCompleto::contarPanelesDelDiseno() {
  const std::array<int, 10> cuentas = panelesDelDiseno(doc_);
  for (size_t i = 0; i < paneles_.size(); ++i)
    paneles_[i]->setText(cambiarToStr(cuentas[i]));
}

void TexportarCompleto::mostrarEntrega() {
  const QDate dia = diaDeFecha(doc_.fechaEntrega);
  // A missing or unreadable date shows the picker empty, with today as the day it opens on.
  if (dia.isValid())
    entrega_->mostrarDia(dia);
  else
    entrega_->vaciar(QDate::currentDate());
  colorEntrega();
}

void TexportarCompleto::colorEntrega() {
  // As the window's picker: orange asks for the date, blue shows it is there; drawn by a
  // style sheet, since the form's own would hide a palette colour.
  const bool vacio = entrega_->vacio();
  entrega_->setStyleSheet(
      QString("QDateEdit { background: %1; color: #1a1a1a; border: 1px solid #474b53; "
              "border-radius: 3px; padding: 1px 4px; }")
          .arg(colorDesdeValor(vacio ? kColorFechaVacia : kColorFechaElegida).name()));
  // "Quitar" is useful only while there is a date to remove.
  quitarEntrega_->setEnabled(!vacio);
}

void TexportarCompleto::clienteClick() {
  if (configurar_) configurar_();
  mostrarCliente();
}

// A left-button release on the client's name or phone opens the configuration and consumes the
// event, so the edit does not handle the click. Leaving the wood list updates its label, and every
// event then continues to the base filter.
bool TexportarCompleto::eventFilter(QObject* o, QEvent* e) {
  if ((o == AENombre_ || o == AETelefono_) && e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    clienteClick();
    return true;
  }
  if (o == ACBMadera_ && e->type() == QEvent::Leave) ACBMaderaMouseLeave();
  return QDialog::eventFilter(o, e);
}

int TexportarCompleto::panelesContados() const {
  int total = 0;
  // Edits showing kSinCuenta add nothing. For example, counts 2 and 1 with the rest empty give 3,
  // which satisfies a design with three doors.
  for (const EditCuenta* e : paneles_)
    if (e->text() != kSinCuenta) total += cambiarToInt(e);
  return total;
}

bool TexportarCompleto::verificarPuertas() const {
  return panelesContados() == static_cast<int>(doc_.puertas.size());
}

void TexportarCompleto::ATBAcepConfigClick() {
  // On a mismatch the form stays open with tag unchanged, so nothing is stored.
  if (!verificarPuertas()) {
    QMessageBox caja(QMessageBox::NoIcon, "Quarvel", "El número total de puertas es incorrecto",
                     QMessageBox::Ok, this);
    // The two numbers that disagree, so the user knows which way to correct the counts.
    caja.setInformativeText(
        QString("Puertas del diseño: %1. Paneles contados en el formulario: %2.")
            .arg(doc_.puertas.size())
            .arg(panelesContados()));
    caja.setObjectName("MensajeQuarvel");
    caja.exec();
    return;
  }
  // tag is set before accept because accept reaches done, and FormClose stores only when tag is 1.
  tag = 1;
  QDialog::accept();
}

void TexportarCompleto::ATBCancelConfigClick() {
  tag = 0;
  QDialog::reject();
}

// Escape and the window's close button also go through the cancel path, which leaves tag at 0 so
// that FormClose stores nothing.
void TexportarCompleto::reject() { ATBCancelConfigClick(); }

void TexportarCompleto::done(int resultado) {
  // Storing happens here, before the dialog closes, so the document already holds the choices when
  // exec returns in abrir.
  FormClose();
  QDialog::done(resultado);
}

void TexportarCompleto::FormClose() {
  if (tag == 1) guardar();
}

void TexportarCompleto::guardar() {
  Pagina& doc = doc_;
  doc.interior = AEInterior_->text().toStdString();
  doc.madera = ACBMadera_->currentIndex();
  doc.terminal = ACBTerminal_->currentIndex();
  doc.numTerminal = ACBNumTerminal_->currentIndex();
  doc.conColor = RBColor_->isChecked();
  doc.letraC = ACBLetraC_->currentIndex();
  doc.numeroC = ACBNumeroC_->currentIndex();
  doc.muestra = RBMuestra_->isChecked();
  doc.perfilEsMadera = RBMadera_->isChecked();
  doc.perfilMadera = ACBPerfilMadera_->currentIndex();
  doc.perfilEsAluminio = RBAluminio_->isChecked();
  doc.perfilAluminio = ACBAluminio_->currentIndex();
  // Each count goes to the document field in the same position of cuentasPaneles() that the edit
  // was filled from.
  for (size_t i = 0; i < paneles_.size(); ++i)
    doc.*cuentasPaneles()[i].campo = cambiarToInt(paneles_[i]);
  doc.costadoIzq = ACBCostadoIzq_->currentIndex();
  doc.costadoDer = ACBCostadoDer_->currentIndex();
  // The date is written only when it changed, so an untouched one keeps its text.
  const QDate antes = diaDeFecha(doc.fechaEntrega);
  // An empty picker counts as no date. An invalid date equals the invalid value read from "0/0/00"
  // or an empty text, so a date left empty keeps whichever of those texts it had.
  const QDate ahora = entrega_->vacio() ? QDate() : entrega_->date();
  if (ahora != antes)
    doc.fechaEntrega = ahora.isValid() ? fechaCorta(ahora.day(), ahora.month(), ahora.year()) : "";
}

// Returns exec's result; tag tells which button closed the form.
int TexportarCompleto::abrir() {
  centrarSobre(this, parentWidget());
  return exec();
}
