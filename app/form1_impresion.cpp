// The window side of printing: "Imprimir..." shows the print preview of the printed set,
// "Exportar PDF..." writes it to a PDF file. Both work on a copy of the design.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsView>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "app/form1.h"
#include "dialogs/juego_impresion.h"
#include "document/pagina.h"

namespace {

// The set takes a moment to draw: the pointer says so meanwhile.
class CursorEspera {
public:
  CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CursorEspera() { QApplication::restoreOverrideCursor(); }
  CursorEspera(const CursorEspera&) = delete;
  CursorEspera& operator=(const CursorEspera&) = delete;
};

// The printed set of what the window shows, drawn from a copy of its design.
JuegoImpresion juegoDe(TForm1& form) {
  AjustesImpresion ajustes;
  ajustes.escala = form.posicionEscala();
  ajustes.fuente = form.font();
  ajustes.carpetaDatos = form.carpetaDeDatos();
  CursorEspera espera;
  return JuegoImpresion(form.documento(), form.estado().accessoryModels, ajustes);
}

} // namespace

void TForm1::ArchivoImprimirExecute() {
  const JuegoImpresion juego = juegoDe(*this);
  if (!juego.valido()) {
    message("No se pudo preparar la impresión: " + juego.error());
    return;
  }
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setPageLayout(disenoHojaImpresa());
  impresora.setDocName(
      QString::fromStdString(juego.cliente().empty() ? "Quarvel" : "Quarvel - " + juego.cliente()));
  QPrintPreviewDialog vista(&impresora, this);
  vista.setObjectName("VistaPreviaImpresion");
  vista.setWindowTitle("Imprimir");
  vista.resize(1000, 760);
  // The preview fits its pages to its view. At some zooms a scroll bar that shows leaves the
  // pages room enough to do without it, it hides, they no longer fit, it shows again, without
  // end: the dialog stops answering. With both bars always there the view keeps its size.
  if (auto* previa = vista.findChild<QPrintPreviewWidget*>())
    for (QGraphicsView* v : previa->findChildren<QGraphicsView*>()) {
      v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
  connect(&vista, &QPrintPreviewDialog::paintRequested, this,
          [&juego](QPrinter* p) { juego.pintar(*p); });
  vista.exec();
}

void TForm1::ArchivoExportarPDFExecute() {
  // Saved like the other exports: the folder last used and the project's name offered.
  QFileDialog dialogo(this, "Exportar PDF");
  dialogo.setObjectName("exportarPDF");
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setFileMode(QFileDialog::AnyFile);
  dialogo.setDefaultSuffix("pdf");
  dialogo.setNameFilter("PDF (*.pdf)");
  const std::string ruta = elegirExportado(dialogo, "pdf");
  if (ruta.empty()) return;
  const JuegoImpresion juego = juegoDe(*this);
  std::string error;
  {
    CursorEspera espera;
    error = escribirPdf(juego, ruta);
  }
  if (!error.empty()) message(error);
}
