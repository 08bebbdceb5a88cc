// The manual window and the "Manual de uso" command (F1).
#include "app/ventana_manual.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/form1.h"

// Only joins the relative page path to the data folder. Whether the file exists is checked by
// AyudaManualExecute.
QString rutaManual(const std::string& carpetaDatos) {
  return QDir(QString::fromStdString(carpetaDatos)).filePath("manual/manual.html");
}

VentanaManual::VentanaManual(const QString& pagina, QWidget* parent) : QDialog(parent) {
  setObjectName("VentanaManual");
  setWindowTitle("Manual de uso - Quarvel");
  // A window of its own: the user reads it while working in the main one.
  setWindowFlags(Qt::Window);
  setModal(false);

  navegador_ = new QTextBrowser(this);
  navegador_->setObjectName("NavegadorManual");
  navegador_->setAccessibleName("Manual de uso");
  navegador_->setOpenExternalLinks(true);
  // Searching the first page's folder lets the relative links and pictures in the HTML pages
  // resolve.
  navegador_->setSearchPaths({QFileInfo(pagina).absolutePath()});
  navegador_->setSource(QUrl::fromLocalFile(pagina));

  auto* atras = new QPushButton("Atrás", this);
  atras->setObjectName("ManualAtras");
  // Back starts disabled. The backwardAvailable signal enables it once the history has a page to
  // return to, and disables it again when the history runs out.
  atras->setEnabled(false);
  auto* inicio = new QPushButton("Inicio", this);
  inicio->setObjectName("ManualInicio");
  auto* cerrar = new QPushButton("Cerrar", this);
  cerrar->setObjectName("ManualCerrar");
  connect(atras, &QPushButton::clicked, navegador_, &QTextBrowser::backward);
  connect(inicio, &QPushButton::clicked, navegador_, &QTextBrowser::home);
  // close only hides the window. It stays a child of the main window, which keeps its history and
  // lets findChild find it on the next F1.
  connect(cerrar, &QPushButton::clicked, this, &QDialog::close);
  connect(navegador_, &QTextBrowser::backwardAvailable, atras, &QPushButton::setEnabled);

  auto* botones = new QHBoxLayout;
  botones->addWidget(atras);
  botones->addWidget(inicio);
  botones->addStretch(1);
  botones->addWidget(cerrar);
  auto* columna = new QVBoxLayout(this);
  columna->addWidget(navegador_, 1);
  columna->addLayout(botones);

  // As large as reads comfortably, never larger than the screen.
  QSize tamano(760, 680);
  // Uses the parent's screen when there is a parent. The limit is 90% of the screen's free area:
  // on 1280 by 720 that is 1152 by 648, so the window becomes 760 by 648.
  if (const QScreen* s = parent ? parent->screen() : screen())
    tamano = tamano.boundedTo(s->availableGeometry().size() * 9 / 10);
  resize(tamano);
}

void TForm1::AyudaManualExecute() {
  const QString pagina = rutaManual(carpetaDeDatos());
  if (!QFileInfo::exists(pagina)) {
    message("No se encuentra el manual de uso en " +
            QDir::toNativeSeparators(pagina).toStdString());
    return;
  }
  // One manual window, brought forward when it is already open.
  auto* ventana = findChild<VentanaManual*>();
  if (!ventana) ventana = new VentanaManual(pagina, this);
  ventana->show();
  ventana->raise();
  ventana->activateWindow();
}
