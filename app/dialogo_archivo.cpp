// The open dialog AbrirDatos and the dialog of "Guardar como...".
#include "app/dialogo_archivo.h"

#include <QFile>
#include <QFileDialog>

// One stack dialog serves both opening and saving: title, object name, accept mode and file mode
// all follow peticion.guardar, and exec() blocks until the user answers.
std::string dialogoArchivo(QWidget* padre, const PeticionArchivo& peticion) {
  QFileDialog dialogo(padre, peticion.guardar ? "Guardar como" : "Abrir",
                      QFile::decodeName(peticion.carpeta.c_str()));
  dialogo.setObjectName(peticion.guardar ? "GuardarDatos" : "AbrirDatos");
  dialogo.setAcceptMode(peticion.guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Opening accepts only a file that already exists; saving accepts any name, new or not.
  dialogo.setFileMode(peticion.guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialogo.setNameFilter("Quarvel(*.qvp)");
  dialogo.setDefaultSuffix("qvp");
  if (!peticion.propuesto.empty())
    dialogo.selectFile(QFile::decodeName(peticion.propuesto.c_str()));
  // Cancel, or an accept with nothing selected, both give an empty string.
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  // encodeName turns the path back into local file-name bytes, mirroring the decodeName used on
  // the folder and name going in.
  return QFile::encodeName(dialogo.selectedFiles().first()).toStdString();
}
