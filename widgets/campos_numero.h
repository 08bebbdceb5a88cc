// Spin boxes for typed numbers: "90.5" and "90,5" both read as ninety and a half, whatever
// the language of the desktop, the same way as a wall length typed in the plan.
#pragma once

#include <QDoubleSpinBox>
#include <QSpinBox>

// A field of real numbers.
class CampoReal : public QDoubleSpinBox {
  Q_OBJECT
public:
  using QDoubleSpinBox::QDoubleSpinBox;

  // Shows values without zeros after their last decimal ("90", "90,5"), for fields that
  // load whole numbers but take decimals typed.
  void setSinCerosFinales(bool sin) { sinCerosFinales_ = sin; }

  QValidator::State validate(QString& texto, int& pos) const override;
  double valueFromText(const QString& texto) const override;
  QString textFromValue(double valor) const override;

private:
  bool sinCerosFinales_ = false;
};

// A field of whole numbers. A number typed with decimals is taken by its whole part, as the
// program turns every real into a whole number.
class CampoEntero : public QSpinBox {
  Q_OBJECT
public:
  using QSpinBox::QSpinBox;

  QValidator::State validate(QString& texto, int& pos) const override;
  int valueFromText(const QString& texto) const override;
};
