// The save dialogs of the exports.
#include "app/dialogo_exportar.h"

#include <QFile>
#include <QFileDialog>

// Runs a dialog the caller has already configured, such as the one from dialogoListaPiezas; only
// its folder and offered name change, so its filter and suffix are kept.
std::string elegirDestino(QFileDialog& dialogo, const std::string& carpeta,
                          const std::string& propuesto) {
  dialogo.setDirectory(QFile::decodeName(carpeta.c_str()));
  dialogo.selectFile(QFile::decodeName(propuesto.c_str()));
  // Cancel or an empty selection returns an empty string.
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return QFile::encodeName(dialogo.selectedFiles().first()).toStdString();
}

// Built on the heap with padre as its Qt parent, so it is deleted along with padre; it is only
// configured here and is shown later through elegirDestino.
QFileDialog* dialogoListaPiezas(QWidget* padre) {
  auto* dialogo = new QFileDialog(padre, "Exportar lista de piezas");
  dialogo->setObjectName("exportarPiezas");
  dialogo->setAcceptMode(QFileDialog::AcceptSave);
  dialogo->setFileMode(QFileDialog::AnyFile);
  dialogo->setDefaultSuffix("csv");
  dialogo->setNameFilter("Lista de piezas (*.csv)");
  return dialogo;
}
