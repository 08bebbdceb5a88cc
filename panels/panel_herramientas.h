// A tool panel of the side bar: a caption bar that folds and unfolds a body of controls.
#pragma once

#include <QWidget>

class QToolButton;

class PanelHerramientas : public QWidget {
  Q_OBJECT
public:
  PanelHerramientas(const char* nombre, const QString& caption, QWidget* parent = nullptr);

  // Where the panel's controls go.
  QWidget* cuerpo() const { return cuerpo_; }
  bool plegado() const;

private:
  QToolButton* cabecera_;
  QWidget* cuerpo_;
};
