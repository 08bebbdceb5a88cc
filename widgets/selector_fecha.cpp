// The delivery-date picker.
#include "widgets/selector_fecha.h"

#include <QCalendarWidget>
#include <QLineEdit>

// Red comes from bits 0 to 7, green from 8 to 15 and blue from 16 to 23, and higher bits are
// ignored: 0x123456 gives red 0x56, green 0x34, blue 0x12.
QColor colorDesdeValor(int valor) {
  return QColor(valor & 0xFF, (valor >> 8) & 0xFF, (valor >> 16) & 0xFF);
}

SelectorFecha::SelectorFecha(QWidget* parent) : QDateEdit(parent) {
  setCalendarPopup(true);
  // d/m/yy without leading zeros, as the order date is written.
  setDisplayFormat("d/M/yy");
  connect(calendarWidget(), &QCalendarWidget::clicked, this,
          [this](const QDate& d) { emit diaElegido(d); });
  // Return on a day of the calendar chooses it as a click does.
  connect(calendarWidget(), &QCalendarWidget::activated, this,
          [this](const QDate& d) { emit diaElegido(d); });
}

void SelectorFecha::vaciar(const QDate& dia) {
  // vacio_ changes before setDate and refrescar because textFromDateTime reads it to choose
  // between empty text and the formatted day.
  vacio_ = true;
  setDate(dia);
  calendarWidget()->setSelectedDate(dia);
  refrescar();
}

void SelectorFecha::mostrarDia(const QDate& dia) {
  vacio_ = false;
  setDate(dia);
  refrescar();
}

bool SelectorFecha::vacio() const { return vacio_; }

void SelectorFecha::setColorFondo(int valor) {
  QPalette pal = palette();
  pal.setColor(QPalette::Base, colorDesdeValor(valor));
  setPalette(pal);
}

QColor SelectorFecha::colorFondo() const { return palette().color(QPalette::Base); }

QString SelectorFecha::textFromDateTime(const QDateTime& dt) const {
  return vacio_ ? QString() : QDateEdit::textFromDateTime(dt);
}

// The text is rewritten through the override so it follows vacio_ even when the date itself did
// not change.
void SelectorFecha::refrescar() { lineEdit()->setText(textFromDateTime(dateTime())); }
