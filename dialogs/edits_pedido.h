// The edits of the order form: counts shown as "------" when empty, and sizes with a unit.
#pragma once

#include <QLineEdit>

// What a count edit shows for nothing.
inline constexpr const char* kSinCuenta = "------";

// A positive count as its digits, zero or less as "------".
QString cambiarToStr(int n);
// "------" (or an empty or unreadable text) reads as 0, anything else as its integer.
int cambiarToInt(const QLineEdit* edit);

// A count of door panels or a tally: at most four digits; leaving it with "0" shows
// "------" instead.
class EditCuenta : public QLineEdit {
  Q_OBJECT
public:
  explicit EditCuenta(QWidget* parent = nullptr);
  // The exit rule, also run by the form on its tallies.
  void AdvEditEnter();

protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
};

// A read-only edit that shows a unit after its text, the unit not being part of the text.
class EditSufijo : public QLineEdit {
  Q_OBJECT
public:
  EditSufijo(const QString& sufijo, QWidget* parent = nullptr);
  QString sufijo() const { return sufijo_; }

protected:
  void paintEvent(QPaintEvent* e) override;

private:
  QString sufijo_;
};
