// "Exportar" and "Exportar lista de piezas...": the order file and the cut list of the design,
// each saved where the user chooses, the folder last used and the project's name offered.
#include <QFileDialog>
#include <memory>

#include "app/dialogo_exportar.h"
#include "app/form1.h"
#include "dialogs/exportar_completo.h"
#include "files/exportar_pedido.h"

void TForm1::ArchivoExportarExecute() {
  TexportarCompleto& pedido =
      exportarCompletoDe(*this, documento_, [this] { ArchivoConfigurarExecute(); });
  const std::string ruta = elegirExportado(*pedido.exportar(), "q2t");
  // A failure has been shown; the design is untouched either way.
  if (!ruta.empty()) exportarPedido(documento_, ruta, *this);
}

void TForm1::ArchivoExportarPiezasExecute() {
  std::unique_ptr<QFileDialog> dialogo(dialogoListaPiezas(this));
  const std::string ruta = elegirExportado(*dialogo, "csv");
  if (!ruta.empty()) exportarListaPiezas(documento_, ruta, *this);
}
