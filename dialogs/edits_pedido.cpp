// Count and unit edits of the order form.
#include "dialogs/edits_pedido.h"

#include <QFocusEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

// Example: 3 gives "3", while 0 and -2 both give "------".
QString cambiarToStr(int n) { return n > 0 ? QString::number(n) : QString(kSinCuenta); }

int cambiarToInt(const QLineEdit* edit) {
  const QString texto = edit->text();
  // The placeholder reads as no count. Any other text that toInt cannot read, the empty text
  // included, also gives 0.
  if (texto == kSinCuenta) return 0;
  bool ok = false;
  const int n = texto.toInt(&ok);
  return ok ? n : 0;
}

EditCuenta::EditCuenta(QWidget* parent) : QLineEdit(parent) {
  // The validator lets only up to four digits be typed, so a typed count runs from 0 to 9999 and
  // is never negative. The setText placeholder is set by code and is not checked against it.
  setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,4}"), this));
  setAlignment(Qt::AlignRight);
  setText(kSinCuenta);
}

void EditCuenta::AdvEditEnter() {
  // Only an empty edit or a bare "0" goes back to the placeholder. Other texts stay as typed.
  if (text() == "0" || text().isEmpty()) setText(kSinCuenta);
}

void EditCuenta::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  // "------" is not a number to edit: whatever is typed replaces it.
  if (!isReadOnly() && text() == kSinCuenta)
    QTimer::singleShot(0, this, [this] {
      if (hasFocus() && text() == kSinCuenta) selectAll();
    });
}

void EditCuenta::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  // Leaving the edit applies the same rule the form applies to its tallies.
  AdvEditEnter();
}

EditSufijo::EditSufijo(const QString& sufijo, QWidget* parent)
    : QLineEdit(parent), sufijo_(sufijo) {
  setReadOnly(true);
  setAlignment(Qt::AlignLeft);
}

void EditSufijo::paintEvent(QPaintEvent* e) {
  QLineEdit::paintEvent(e);
  QStyleOptionFrame opcion;
  initStyleOption(&opcion);
  // The content rectangle comes from the style, so the unit lines up with the text's own start.
  const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &opcion, this);
  const QMargins m = textMargins();
  // The unit starts 2 pixels past the end of the text as drawn, inside the content area and its
  // margins. Example: text "120" is followed by " cm" just to its right.
  const int x = area.left() + m.left() + 2 + fontMetrics().horizontalAdvance(text());
  QPainter p(this);
  // The unit is painted in the placeholder colour, from the disabled palette while the edit is
  // disabled.
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                           QPalette::PlaceholderText));
  p.drawText(QRect(x, area.top(), area.right() - x, area.height()),
             Qt::AlignLeft | Qt::AlignVCenter, sufijo_);
}
