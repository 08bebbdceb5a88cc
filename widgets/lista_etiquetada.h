// A drop-down list that screen readers announce by its label, then its value.
#pragma once

#include <QComboBox>

// Qt names a read-only combo box after its current item on Linux, so a reader says "Roble"
// where the user needs "Madera". This list is named after its accessible name or, without
// one, after the label whose buddy it is; its value stays the current item.
class ListaEtiquetada : public QComboBox {
  Q_OBJECT
public:
  explicit ListaEtiquetada(QWidget* parent = nullptr);
};
