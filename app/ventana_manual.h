// The user's manual: the HTML pages installed with the program, read without a network.
#pragma once

#include <QDialog>
#include <QString>
#include <string>

class QTextBrowser;

// The manual's first page in the data folder `carpetaDatos`.
QString rutaManual(const std::string& carpetaDatos);

// A window of its own beside the main one: the manual, with back and home buttons.
class VentanaManual : public QDialog {
  Q_OBJECT
public:
  VentanaManual(const QString& pagina, QWidget* parent);
  QTextBrowser* navegador() const { return navegador_; }

private:
  QTextBrowser* navegador_;
};
