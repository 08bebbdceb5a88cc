// "Exportar" and "Exportar lista de piezas..." in the window: each opens its save dialog in
// the folder last used (the projects folder at first) offering the project's name, writes what the
// design gives, and a cancelled or failed export leaves nothing behind.
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>

#include "dialogs/exportar_completo.h"
#include "files/pedido_q2t.h"
#include "files/piezas_csv.h"
#include "order/lista_piezas.h"
#include "tests/gui/ventana_fixture.h"
#include "tests/model/proyecto_rico.h"

namespace {

std::string leer(const QString& ruta) {
  std::ifstream in(ruta.toStdString(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// What a save dialog showed when it opened.
struct Dialogo {
  QFileDialog* dialogo = nullptr;
  QString nombre, carpeta, propuesto, titulo;
  QStringList filtros;
  QString extension;
};

class ExportarTest : public VentanaTest {
protected:
  void SetUp() override {
    VentanaTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    proyecto_rico::construir(doc());
    doc().archivo = dir.filePath("casa.qvp").toStdString();
  }

  // Answers the next save dialog with `ruta`, or cancels it when `ruta` is empty; keeps what it
  // showed in `visto`.
  void responder(Dialogo& visto, const QString& ruta) {
    alAbrirseModal([&visto, ruta](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(d, nullptr) << w->objectName().toStdString();
      visto = {d,
               d->objectName(),
               d->directory().absolutePath(),
               d->selectedFiles().value(0),
               d->windowTitle(),
               d->nameFilters(),
               d->defaultSuffix()};
      if (ruta.isEmpty()) {
        d->reject();
      } else {
        d->selectFile(ruta);
        static_cast<QDialog*>(d)->accept(); // as the dialog's own button does
      }
    });
  }

  // The item of the "Archivo" menu that reads `texto` (its letter's mark aside).
  QAction* itemArchivo(const QString& texto) {
    for (QAction* menu : form->menuBar()->actions())
      if (menu->menu() && menu->menu()->objectName() == "MenuArchivo")
        for (QAction* a : menu->menu()->actions())
          if (QString(a->text()).remove('&') == texto) return a;
    ADD_FAILURE() << texto.toStdString();
    return nullptr;
  }

  QStringList escritos() const {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir dir;
};

// The button opens the order form's own save dialog in the projects folder offering
// "casa.q2t"; a name typed without extension gets ".q2t" and holds the order of the design.
TEST_F(ExportarTest, ExportarOpensTheOrderFormsDialogAndWritesTheOrder) {
  Dialogo visto;
  responder(visto, dir.filePath("pedido"));
  pulsar("ExportarBoton");
  auto* pedido = form->findChild<TexportarCompleto*>("exportarCompleto");
  ASSERT_NE(pedido, nullptr);
  EXPECT_EQ(visto.dialogo, pedido->exportar());
  EXPECT_EQ(visto.nombre, "exportar");
  EXPECT_EQ(visto.titulo, "Exportar");
  EXPECT_EQ(visto.carpeta, QDir(QString::fromStdString(form->carpetaProyectos())).absolutePath());
  EXPECT_EQ(QFileInfo(visto.propuesto).fileName(), "casa.q2t");
  EXPECT_EQ(visto.filtros, QStringList{"\"q2t\" (*.q2t)"});
  EXPECT_EQ(escritos(), QStringList{"pedido.q2t"});
  EXPECT_EQ(leer(dir.filePath("pedido.q2t")), textoPedidoQ2t(doc()));
}

// "Archivo" -> "Exportar lista de piezas..." saves the cut list as CSV, offering "casa.csv".
TEST_F(ExportarTest, CutListMenuItemWritesTheCsv) {
  Dialogo visto;
  responder(visto, dir.filePath("lista"));
  QAction* item = itemArchivo("Exportar lista de piezas...");
  ASSERT_NE(item, nullptr);
  item->trigger();
  EXPECT_EQ(visto.nombre, "exportarPiezas");
  EXPECT_EQ(visto.titulo, "Exportar lista de piezas");
  EXPECT_EQ(visto.carpeta, QDir(QString::fromStdString(form->carpetaProyectos())).absolutePath());
  EXPECT_EQ(QFileInfo(visto.propuesto).fileName(), "casa.csv");
  EXPECT_EQ(visto.filtros, QStringList{"Lista de piezas (*.csv)"});
  EXPECT_EQ(escritos(), QStringList{"lista.csv"});
  EXPECT_EQ(leer(dir.filePath("lista.csv")), textoCsvPiezas(listaPiezas(doc())));
}

// An export saved in a folder of the user's choosing: the next export and the project
// dialogs start there; a new design offers its client's name.
TEST_F(ExportarTest, NextDialogStartsInTheFolderLastUsed) {
  Dialogo lista;
  responder(lista, dir.filePath("lista"));
  form->accion(Accion::ArchivoExportarPiezas)->trigger();
  ASSERT_EQ(escritos(), QStringList{"lista.csv"});
  doc().archivo = kArchivoNuevo;
  doc().nombre = "ANA PÉREZ";
  Dialogo pedido;
  responder(pedido, QString());
  form->accion(Accion::ArchivoExportar)->trigger();
  EXPECT_EQ(pedido.carpeta, dir.path());
  EXPECT_EQ(QFileInfo(pedido.propuesto).fileName(), "ANA PÉREZ.q2t");
  PeticionArchivo proyecto;
  form->elegirArchivo = [&](const PeticionArchivo& p) {
    proyecto = p;
    return std::string();
  };
  form->accion(Accion::ArchivoGuardarComo)->trigger();
  EXPECT_EQ(proyecto.carpeta, dir.path().toStdString());
}

// Cancelling either dialog writes nothing and changes nothing.
TEST_F(ExportarTest, CancelledExportWritesNothing) {
  const Pagina antes = doc();
  for (Accion a : {Accion::ArchivoExportar, Accion::ArchivoExportarPiezas}) {
    Dialogo visto;
    responder(visto, QString());
    form->accion(a)->trigger();
    EXPECT_NE(visto.dialogo, nullptr) << "a dialog was shown";
  }
  EXPECT_TRUE(escritos().isEmpty());
  EXPECT_TRUE(doc() == antes);
}

// A place that cannot be written (inside a regular file): the program's message, no file.
TEST_F(ExportarTest, FailedExportTellsTheUser) {
  const QString archivo = dir.filePath("archivo");
  std::ofstream(archivo.toStdString()) << "no es una carpeta";
  const QString imposible = archivo + "/pedido.q2t";
  Dialogo visto;
  QString mensaje;
  alAbrirseModal([&](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    visto.dialogo = d;
    // Chosen as the dialog would return it: its own check of the folder is not what is tested.
    alAbrirseModal([&](QWidget* caja) {
      auto* m = qobject_cast<QMessageBox*>(caja);
      ASSERT_NE(m, nullptr) << caja->objectName().toStdString();
      mensaje = m->text();
      m->accept();
    });
    d->selectFile(imposible);
    static_cast<QDialog*>(d)->accept();
  });
  pulsar("ExportarBoton");
  ASSERT_NE(visto.dialogo, nullptr);
  EXPECT_EQ(mensaje, "Error al exportar el pedido: " + imposible);
  EXPECT_EQ(escritos(), QStringList{"archivo"});
}

} // namespace
