// The accessible side of ListaEtiquetada: its name, its value, its list and its actions.
#include "widgets/lista_etiquetada.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLabel>
#include <QRegularExpression>

namespace {

// What a reader needs of a combo box, as Qt's own gives it, but with the label as name.
class ListaAccesible : public QAccessibleWidget {
public:
  explicit ListaAccesible(QComboBox* lista) : QAccessibleWidget(lista, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return nombre();
    if (t == QAccessible::Value) return lista()->currentText();
    return QAccessibleWidget::text(t);
  }

  // The popup list, as the reader walks into it.
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int indice) const override {
    return indice == 0 ? QAccessible::queryAccessibleInterface(lista()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* hijo) const override {
    return hijo && hijo->object() == lista()->view() ? 0 : -1;
  }

  QStringList actionNames() const override {
    return {showMenuAction(), pressAction(), setFocusAction()};
  }
  void doAction(const QString& accion) override {
    if (accion != showMenuAction() && accion != pressAction()) {
      QAccessibleWidget::doAction(accion);
      return;
    }
    if (lista()->view()->isVisible())
      lista()->hidePopup();
    else
      lista()->showPopup();
  }

private:
  QComboBox* lista() const { return static_cast<QComboBox*>(widget()); }

  QString nombre() const {
    if (!lista()->accessibleName().isEmpty()) return lista()->accessibleName();
    // The label's text as it reads: no mnemonic, no padding before its colon.
    for (const QLabel* l : lista()->window()->findChildren<QLabel*>())
      if (l->buddy() == lista()) {
        QString texto = l->text().remove('&').simplified();
        return texto.replace(QRegularExpression(QStringLiteral("\\s+:")), QStringLiteral(":"));
      }
    return lista()->currentText();
  }
};

QAccessibleInterface* fabricaListas(const QString& clase, QObject* objeto) {
  if (clase == QLatin1String("ListaEtiquetada") && objeto && objeto->isWidgetType())
    return new ListaAccesible(static_cast<QComboBox*>(objeto));
  return nullptr;
}

} // namespace

ListaEtiquetada::ListaEtiquetada(QWidget* parent) : QComboBox(parent) {
  // Qt keeps one copy of each factory however often it is installed.
  QAccessible::installFactory(fabricaListas);
}
