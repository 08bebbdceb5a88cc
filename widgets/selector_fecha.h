// The delivery-date picker: a date edit with a calendar whose text may also be empty.
#pragma once

#include <QColor>
#include <QDateEdit>

// A colour value with red in the low byte, as the stored colour numbers of the pickers are.
QColor colorDesdeValor(int valor);

// The background of the delivery date: with no day chosen, and with one.
inline constexpr int kColorFechaVacia = 8182519;
inline constexpr int kColorFechaElegida = 16771030;

class SelectorFecha : public QDateEdit {
  Q_OBJECT
public:
  explicit SelectorFecha(QWidget* parent = nullptr);

  // Empty text with the calendar on `dia` (the reset), or the text of a chosen day.
  void vaciar(const QDate& dia);
  void mostrarDia(const QDate& dia);
  QString texto() const { return text(); }
  // No day chosen: the text is empty, whatever day the calendar shows.
  bool vacio() const;
  void setColorFondo(int valor);
  QColor colorFondo() const;

signals:
  // A day was chosen in the calendar.
  void diaElegido(const QDate& dia);

protected:
  QString textFromDateTime(const QDateTime& dt) const override;

private:
  void refrescar();
  bool vacio_ = true;
};
