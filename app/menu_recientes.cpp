// The submenu of recent projects.
#include "app/menu_recientes.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include "app/form1.h"
#include "files/recientes.h"

MenuRecientes::MenuRecientes(TForm1& form) : form_(form) {
  auto* archivo = form_.menuBar()->findChild<QMenu*>("MenuArchivo");
  menu_ = new QMenu("&Recientes", archivo ? static_cast<QWidget*>(archivo) : &form_);
  menu_->setObjectName("MenuRecientes");
  menu_->setAccessibleName("Recientes");
  menu_->setToolTipsVisible(true);
  if (archivo) {
    // Right after "Abrir...", before the separator that follows it.
    const QList<QAction*> items = archivo->actions();
    const int abrir = static_cast<int>(items.indexOf(form_.accion(Accion::ArchivoAbrir)));
    QAction* antes = abrir >= 0 && abrir + 1 < items.size() ? items[abrir + 1] : nullptr;
    archivo->insertMenu(antes, menu_);
  }
  // Files come and go, and other programs add to the list: it is looked at each time the
  // "Archivo" menu opens.
  if (archivo) connect(archivo, &QMenu::aboutToShow, this, [this] { rellenar(); });
  rellenar();
}

void MenuRecientes::anadir(const std::string& ruta) {
  guardarRecientes(conReciente(leerRecientes(), ruta));
  rellenar();
}

void MenuRecientes::rellenar() {
  menu_->clear();
  const std::vector<std::string> lista = leerRecientes();
  int n = 0;
  for (const std::string& ruta : lista) {
    const QFileInfo info(QFile::decodeName(ruta.c_str()));
    const bool existe = info.isFile();
    QString texto = QStringLiteral("&%1 %2").arg(++n).arg(info.fileName());
    if (!existe) texto += QStringLiteral(" (no encontrado)");
    QAction* item = menu_->addAction(texto);
    item->setObjectName(QStringLiteral("Reciente%1").arg(n));
    item->setToolTip(info.absoluteFilePath());
    item->setStatusTip(info.absoluteFilePath());
    item->setEnabled(existe);
    connect(item, &QAction::triggered, this, [this, ruta] { abrir(ruta); });
  }
  menu_->setEnabled(!lista.empty());
}

void MenuRecientes::abrir(const std::string& ruta) {
  // Gone since the menu was opened: said, and dropped from the list; the design stays.
  if (!QFileInfo(QFile::decodeName(ruta.c_str())).isFile()) {
    form_.message("No se encuentra el archivo: " + ruta);
    guardarRecientes(sinReciente(leerRecientes(), ruta));
    rellenar();
    return;
  }
  form_.abrirProyecto(ruta);
}
