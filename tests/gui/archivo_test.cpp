// "Guardar como...", "Guardar" and "Abrir..." in the window: a design comes back the same in
// every view, a cancelled dialog changes nothing, a failed save keeps the old file.
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

#include "app/linea_ordenes.h"
#include "files/proyecto_writer.h"
#include "tests/gui/ventana_fixture.h"
#include "tests/model/proyecto_rico.h"
#include "views/gl_panel_widget.h"
#include "widgets/selector_fecha.h"

namespace {

std::string leer(const std::string& ruta) {
  std::ifstream in(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The file chooser of the window answered with fixed paths; what it was asked is kept.
struct Elector {
  std::vector<PeticionArchivo> peticiones;
  std::string respuesta;
  void instalar(TForm1& form) {
    form.elegirArchivo = [this](const PeticionArchivo& p) {
      peticiones.push_back(p);
      return respuesta;
    };
  }
};

// Pixels that differ clearly between two pictures of a view. Values kept to six significant
// digits move an edge by a fraction of a pixel here and there, no more; a missing or moved
// piece changes thousands.
int pixelesDistintos(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > 32 || std::abs(qGreen(p) - qGreen(q)) > 32 ||
          std::abs(qBlue(p) - qBlue(q)) > 32)
        ++n;
    }
  return n;
}

// Runs `accion` and answers the message box it shows; returns the box's text.
QString mensajeDe(const std::function<void()>& accion) {
  QString texto;
  alAbrirseModal([&](QWidget* w) {
    auto* caja = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(caja, nullptr);
    texto = caja->text();
    caja->accept();
  });
  accion();
  return texto;
}

class ArchivoVentanaTest : public VentanaTest {
protected:
  void SetUp() override {
    VentanaTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    ruta = dir.path().toStdString() + "/casa.qvp";
    elector.instalar(*form);
  }

  // The main view as each of the four views shows it.
  std::vector<QImage> vistas() {
    std::vector<QImage> out;
    for (const char* boton : {"SuperiorBoton", "FrontalBoton", "PuertasBoton", "Ver3DBoton"}) {
      pulsar(boton);
      out.push_back(form->oglp1()->grabFramebuffer().convertToFormat(QImage::Format_RGB32));
    }
    pulsar("SuperiorBoton");
    return out;
  }

  QTemporaryDir dir;
  std::string ruta;
  Elector elector;
};

TEST_F(ArchivoVentanaTest, DesignSavedAsThenNuevoThenOpenedIsTheSameInEveryView) {
  proyecto_rico::construir(doc());
  const std::vector<QImage> antes = vistas();

  elector.respuesta = ruta;
  form->accion(Accion::ArchivoGuardarComo)->trigger();
  ASSERT_EQ(elector.peticiones.size(), 1u);
  EXPECT_TRUE(elector.peticiones[0].guardar);
  EXPECT_EQ(elector.peticiones[0].carpeta, form->carpetaProyectos());
  EXPECT_EQ(elector.peticiones[0].propuesto, "Ramón Gómez Núñez.qvp") << "the client's name";
  EXPECT_EQ(doc().archivo, ruta);
  std::string escrito;
  ASSERT_TRUE(textoProyecto(doc(), escrito));
  EXPECT_EQ(leer(ruta), escrito);

  form->accion(Accion::ArchivoNuevo)->trigger();
  ASSERT_EQ(doc().armario, nullptr);

  pulsar("AbrirBoton");
  ASSERT_EQ(elector.peticiones.size(), 2u);
  EXPECT_FALSE(elector.peticiones[1].guardar);
  EXPECT_EQ(elector.peticiones[1].carpeta, dir.path().toStdString()) << "where it was saved";

  std::string leido;
  ASSERT_TRUE(textoProyecto(doc(), leido));
  EXPECT_EQ(leido, escrito) << "every value the file keeps";
  EXPECT_EQ(doc().archivo, ruta);
  EXPECT_EQ(titulo(), " Quarvel - casa.qvp");
  EXPECT_FALSE(control<QToolButton>("ATBconfigCliente")->isChecked()) << "a client is named";
  auto* entrega = control<SelectorFecha>("PDPF_Entrega");
  EXPECT_EQ(entrega->texto(), "20/4/09");
  EXPECT_EQ(entrega->colorFondo(), colorDesdeValor(16771030));

  const std::vector<QImage> despues = vistas();
  for (size_t i = 0; i < antes.size(); ++i)
    EXPECT_LE(pixelesDistintos(antes[i], despues[i]), 100) << "view " << i;
}

TEST_F(ArchivoVentanaTest, OpeningAProjectWithoutDeliveryDateLeavesThePickerEmpty) {
  ASSERT_TRUE(form->guardarProyecto(ruta)); // a new document: no delivery date
  doc().nombre = "Otro";
  form->PDPF_EntregaDaySelect(QDate(2009, 3, 5));
  pulsarEnModal("NoGuardar"); // the date is a change: the window asks before dropping it
  form->abrirProyecto(ruta);
  auto* entrega = control<SelectorFecha>("PDPF_Entrega");
  EXPECT_TRUE(entrega->texto().isEmpty());
  EXPECT_EQ(entrega->colorFondo(), colorDesdeValor(8182519));
  EXPECT_TRUE(control<QToolButton>("ATBconfigCliente")->isChecked());
}

TEST_F(ArchivoVentanaTest, FileDialogsStartInTheProjectsFolderAndCancellingChangesNothing) {
  form->elegirArchivo = nullptr; // the real dialogs
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  proyecto_rico::construir(doc());
  doc().archivo = "casa.qvp";
  form->setWindowTitle(" Quarvel - casa.qvp");
  std::string antes;
  ASSERT_TRUE(textoProyecto(doc(), antes));

  for (const char* boton : {"AbrirBoton", "GuardarComo"}) {
    SCOPED_TRACE(boton);
    QString nombre, carpeta, sufijo, propuesto;
    QStringList filtros;
    QFileDialog::AcceptMode modo{};
    alAbrirseModal([&](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(d, nullptr);
      nombre = d->objectName();
      carpeta = d->directory().absolutePath();
      filtros = d->nameFilters();
      sufijo = d->defaultSuffix();
      modo = d->acceptMode();
      propuesto = d->selectedFiles().value(0);
      d->reject();
    });
    if (std::string(boton) == "AbrirBoton")
      pulsar(boton);
    else
      form->accion(Accion::ArchivoGuardarComo)->trigger();
    EXPECT_EQ(nombre, std::string(boton) == "AbrirBoton" ? "AbrirDatos" : "GuardarDatos");
    EXPECT_EQ(modo, std::string(boton) == "AbrirBoton" ? QFileDialog::AcceptOpen
                                                       : QFileDialog::AcceptSave);
    EXPECT_EQ(carpeta.toStdString(), form->carpetaProyectos());
    EXPECT_EQ(filtros, QStringList{"Quarvel(*.qvp)"});
    EXPECT_EQ(sufijo, "qvp");
    EXPECT_EQ(QFileInfo(propuesto).fileName(), "casa.qvp");

    std::string ahora;
    ASSERT_TRUE(textoProyecto(doc(), ahora));
    EXPECT_EQ(ahora, antes) << "the design is still there";
    EXPECT_EQ(doc().archivo, "casa.qvp");
    EXPECT_EQ(titulo(), " Quarvel - casa.qvp");
  }
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(form->carpetaProyectos() + "/casa.qvp")));
}

// A design not saved yet is offered under its client's name, made into a plain file name;
// without a name, as "ejemplo.qvp". A design with a file of its own keeps its name.
TEST_F(ArchivoVentanaTest, NewDesignIsOfferedUnderTheClientsName) {
  elector.respuesta.clear(); // every dialog is cancelled
  const struct {
    const char* nombre;
    const char* propuesto;
  } casos[] = {{"ANA PÉREZ / REFORMAS", "ANA PÉREZ REFORMAS.qvp"}, {"", "ejemplo.qvp"}};
  for (const auto& c : casos) {
    doc().nombre = c.nombre;
    form->accion(Accion::ArchivoGuardarComo)->trigger();
    pulsar("AbrirBoton");
    ASSERT_EQ(elector.peticiones.size(), 2u);
    EXPECT_EQ(elector.peticiones[0].propuesto, c.propuesto) << "Guardar como";
    EXPECT_EQ(elector.peticiones[1].propuesto, c.propuesto) << "Abrir";
    elector.peticiones.clear();
  }
  doc().nombre = "ANA";
  elector.respuesta = ruta;
  form->accion(Accion::ArchivoGuardarComo)->trigger();
  elector.respuesta.clear();
  form->accion(Accion::ArchivoGuardarComo)->trigger();
  ASSERT_EQ(elector.peticiones.size(), 2u);
  EXPECT_EQ(elector.peticiones[1].propuesto, ruta);
}

// The dialogs start in the folder one of them was last used in, also after a restart; once
// that folder is gone, in the projects folder again.
TEST_F(ArchivoVentanaTest, DialogsStartInTheFolderLastUsedAlsoAfterARestart) {
  EXPECT_EQ(form->carpetaDialogos(), form->carpetaProyectos());
  elector.respuesta = ruta;
  form->accion(Accion::ArchivoGuardarComo)->trigger();
  form->accion(Accion::ArchivoNuevo)->trigger();
  elector.respuesta.clear();
  pulsar("AbrirBoton");
  ASSERT_EQ(elector.peticiones.size(), 2u);
  EXPECT_EQ(elector.peticiones[1].carpeta, dir.path().toStdString());

  form.reset();
  form = std::make_unique<TForm1>(OpcionesArranque{false});
  EXPECT_EQ(form->carpetaDialogos(), dir.path().toStdString()) << "the next start";
  ASSERT_TRUE(dir.remove());
  EXPECT_EQ(form->carpetaDialogos(), form->carpetaProyectos());
}

TEST_F(ArchivoVentanaTest, SaveWhereNoFileCanBeMadeShowsTheMessage) {
  // A folder that is a file: root, who runs the tests in CI, is stopped by it, whereas a
  // read-only folder would not stop root.
  std::ofstream(dir.path().toStdString() + "/carpeta") << "x";
  const std::string mala = dir.path().toStdString() + "/carpeta/casa.qvp";
  elector.respuesta = mala;
  const QString texto = mensajeDe([&] { form->accion(Accion::ArchivoGuardarComo)->trigger(); });
  // The name, then on the next line the reason the system gave.
  EXPECT_EQ(texto.section('\n', 0, 0).toStdString(), "Error al guardar el archivo: " + mala);
  EXPECT_FALSE(texto.section('\n', 1).isEmpty());
}

TEST_F(ArchivoVentanaTest, GuardarThatFailsWhileWritingShowsTheMessageAndKeepsTheOldFile) {
  // The design is built first: its "Armario" starts a fresh order form, file name included.
  proyecto_rico::construir(doc());
  elector.respuesta = ruta;
  form->accion(Accion::ArchivoGuardarComo)->trigger();
  const std::string viejo = leer(ruta);
  ASSERT_FALSE(viejo.empty());

  pulsar("BorrarPuertaBoton"); // the design changes after it was saved
  // The disk fills up during the write: files may not grow beyond 64 bytes.
  rlimit antes{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
  const auto senal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit corto = antes;
  corto.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &corto), 0);
  const QString texto = mensajeDe([&] { pulsar("GuardarBoton"); });
  setrlimit(RLIMIT_FSIZE, &antes);
  std::signal(SIGXFSZ, senal);

  EXPECT_EQ(texto.section('\n', 0, 0).toStdString(), "Error al guardar el archivo: " + ruta);
  EXPECT_FALSE(texto.section('\n', 1).isEmpty());
  EXPECT_EQ(leer(ruta), viejo);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"casa.qvp"});
  EXPECT_EQ(elector.peticiones.size(), 1u) << "Guardar asks for no file name";
}

// A design never saved nor opened has no file yet: "Guardar" asks, offering "ejemplo.qvp",
// and an "ejemplo.qvp" already in the projects folder is never written over without a word.
// Once saved, "Guardar" writes to the chosen file without asking again.
TEST_F(ArchivoVentanaTest, FirstGuardarOfANewDesignAsksForTheNameOfferingEjemplo) {
  // The program's folder is a temporary one here, so nothing lands in the build's.
  const std::string programa = form->estado().appDir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("proyectos"));
  form->estado().appDir = dir.path().toStdString();
  const std::string ejemplo = dir.path().toStdString() + "/proyectos/ejemplo.qvp";
  std::ofstream(ejemplo, std::ios::binary) << "another client's design";

  elector.respuesta.clear(); // the dialog is cancelled
  pulsar("GuardarBoton");
  ASSERT_EQ(elector.peticiones.size(), 1u);
  EXPECT_TRUE(elector.peticiones[0].guardar);
  EXPECT_EQ(elector.peticiones[0].propuesto, "ejemplo.qvp");
  EXPECT_EQ(elector.peticiones[0].carpeta, form->carpetaProyectos());
  EXPECT_EQ(leer(ejemplo), "another client's design");

  elector.respuesta = ruta;
  pulsar("GuardarBoton");
  ASSERT_EQ(elector.peticiones.size(), 2u);
  std::string escrito;
  ASSERT_TRUE(textoProyecto(doc(), escrito));
  EXPECT_EQ(leer(ruta), escrito);
  EXPECT_EQ(titulo(), " Quarvel - casa.qvp");

  doc().nombre = "ANA";
  pulsar("GuardarBoton");
  form->estado().appDir = programa;
  EXPECT_EQ(elector.peticiones.size(), 2u) << "a saved design is saved again without asking";
  ASSERT_TRUE(textoProyecto(doc(), escrito));
  EXPECT_EQ(leer(ruta), escrito);
  EXPECT_EQ(leer(ejemplo), "another client's design");
}

TEST_F(ArchivoVentanaTest, GuardarWithoutAFileNameAsksForOne) {
  doc().archivo.clear();
  elector.respuesta = ruta;
  pulsar("GuardarBoton");
  ASSERT_EQ(elector.peticiones.size(), 1u);
  EXPECT_TRUE(elector.peticiones[0].guardar);
  EXPECT_EQ(doc().archivo, ruta);
  EXPECT_FALSE(leer(ruta).empty());
}

TEST_F(ArchivoVentanaTest, DamagedFileShowsTheMessageAndLeavesANewDocument) {
  proyecto_rico::construir(doc());
  std::ofstream(ruta, std::ios::binary) << "*** Datos del Cliente ***\nAna\n";
  elector.respuesta = ruta;
  const QString texto = mensajeDe([&] { pulsar("AbrirBoton"); });
  EXPECT_EQ(texto.toStdString(), "Error al abrir el archivo: " + ruta);
  EXPECT_EQ(doc().armario, nullptr);
  EXPECT_TRUE(doc().puntos.empty());
  EXPECT_TRUE(doc().nombre.empty());
  EXPECT_EQ(doc().archivo, "ejemplo.qvp");
  EXPECT_EQ(titulo(), " Quarvel ");
}

TEST_F(ArchivoVentanaTest, FileNamedOnTheCommandLineIsTheOneOpened) {
  EXPECT_FALSE(archivoDeLineaDeOrdenes({"quarvel"}));
  EXPECT_EQ(archivoDeLineaDeOrdenes({"quarvel", "/tmp/casa.qvp"}), "/tmp/casa.qvp");
  EXPECT_EQ(archivoDeLineaDeOrdenes({"quarvel", "casa.qvp"}),
            QDir::current().absoluteFilePath("casa.qvp").toStdString())
      << "a relative name is taken in the current folder, not the projects folder";

  proyecto_rico::construir(doc());
  ASSERT_TRUE(form->guardarProyecto(ruta));
  form->accion(Accion::ArchivoNuevo)->trigger();
  form->abrirProyecto(*archivoDeLineaDeOrdenes({"quarvel", QString::fromStdString(ruta)}));
  EXPECT_EQ(titulo(), " Quarvel - casa.qvp");
  EXPECT_EQ(doc().puertas.size(), 3u);
}

} // namespace
