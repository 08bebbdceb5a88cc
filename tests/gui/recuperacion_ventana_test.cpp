// Crash recovery in the window: the copy is kept while there are unsaved changes, goes once
// they are saved or the exit is confirmed, and a program killed with a design unsaved has it
// offered by the next one, which recovers it as an unsaved design. Two programs running at
// once keep a copy each.
#include <QAction>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <cstring>

#include "files/proyecto_writer.h"
#include "files/recuperacion.h"
#include "tests/gui/cambios_fixture.h"
#include "tests/gui/ventana_hija.h"

bool esVentanaHija(int argc, char** argv) {
  return argc >= 2 && std::strcmp(argv[1], "--ventana-hija") == 0;
}

int ventanaHija(int, char**) {
  QCursor::setPos(0, 0);
  TForm1 form(OpcionesArranque{false});
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 2;
  raton::dibujarHabitacion(form);
  const Recuperacion& r = form.cambios().recuperacion();
  if (!QTest::qWaitFor([&] { return r.hayCopia(); }, 30000)) return 3;
  std::printf("copia %s\n", r.rutaCopia().c_str());
  std::fflush(stdout);
  return QApplication::exec();
}

namespace {

using namespace raton;

std::string leer(const std::string& ruta) {
  QFile f(QString::fromStdString(ruta));
  return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

std::string texto(const Pagina& doc) {
  std::string t;
  textoProyecto(doc, t);
  return t;
}

class RecuperacionVentanaTest : public CambiosTest {
protected:
  const Recuperacion& recuperacion() { return cambios().recuperacion(); }
  bool esperarCopia() {
    return QTest::qWaitFor([&] { return recuperacion().hayCopia(); }, 15000);
  }
};

TEST_F(RecuperacionVentanaTest, ACopyIsKeptWhileChangesAreUnsavedAndGoesWhenTheyAreNot) {
  EXPECT_FALSE(recuperacion().hayCopia()) << "a new design has nothing to keep";
  dibujarHabitacion(*form);
  ASSERT_TRUE(esperarCopia());
  EXPECT_EQ(leer(recuperacion().rutaCopia()), texto(doc()));

  elector.respuestas = {ruta("casa.qvp")};
  form->accion(Accion::ArchivoGuardarComo)->trigger();
  EXPECT_FALSE(recuperacion().hayCopia()) << "saved: the file holds it";

  pulsar("CrearPuertasBoton"); // no wardrobe: no change, no copy
  pulsar("SeleccionarBoton");
  mover(vista(), {200, 95});
  clic(vista(), {200, 95});
  pulsar("BorrarBoton");
  ASSERT_TRUE(esperarCopia());
  EXPECT_EQ(leer(recuperacion().rutaCopia()), texto(doc()));
  form->accion(Accion::EditarDeshacer)->trigger();
  EXPECT_FALSE(recuperacion().hayCopia()) << "undone back to the saved design";

  form->accion(Accion::EditarRehacer)->trigger();
  ASSERT_TRUE(esperarCopia());
  const std::string copia = recuperacion().rutaCopia();
  Respuestas modales({"NoGuardar"});
  form->accion(Accion::ArchivoSalir)->trigger();
  EXPECT_EQ(codigosSalida, std::vector<int>{0});
  EXPECT_FALSE(QFile::exists(QString::fromStdString(copia))) << "a confirmed exit removes it";
  EXPECT_FALSE(QFile::exists(QString::fromStdString(copia.substr(0, copia.size() - 4) + ".lock")));
}

TEST_F(RecuperacionVentanaTest, ADesignOfAKilledProgramIsOfferedAndComesBackUnsaved) {
  QProcess hijo;
  hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  hijo.start(QCoreApplication::applicationFilePath(), {"--ventana-hija"});
  ASSERT_TRUE(hijo.waitForStarted(20000));
  QByteArray salida;
  while (!salida.contains('\n') && hijo.waitForReadyRead(60000))
    salida += hijo.readAllStandardOutput();
  ASSERT_TRUE(salida.startsWith("copia ")) << salida.toStdString();
  const std::string copiaHijo = salida.mid(6).trimmed().toStdString();
  const std::string disenoHijo = leer(copiaHijo);
  ASSERT_FALSE(disenoHijo.empty());

  // Two programs at once: each keeps its own copy, and the running one's is not offered.
  pulsar("ParedBoton");
  clic(vista(), {50, 50});
  ASSERT_TRUE(QTest::qWaitFor([&] { return cambios().recuperacion().hayCopia(); }, 15000));
  EXPECT_NE(cambios().recuperacion().rutaCopia(), copiaHijo);
  EXPECT_EQ(leer(copiaHijo), disenoHijo);
  {
    Recuperacion tercero;
    EXPECT_FALSE(tercero.buscarHuerfana()) << "both programs are running";
    tercero.terminar();
  }

  hijo.kill();
  ASSERT_TRUE(hijo.waitForFinished(20000));
  ASSERT_TRUE(QFile::exists(QString::fromStdString(copiaHijo))) << "a kill leaves the copy";

  // As on the next start: a new design, and the offer.
  {
    Respuestas nuevo({"NoGuardar"});
    form->accion(Accion::ArchivoNuevo)->trigger();
    EXPECT_EQ(nuevo.vistos, QStringList{"PreguntaGuardar"});
  }
  Respuestas modales({"Recuperar"});
  form->alArrancar(std::nullopt);
  EXPECT_TRUE(modales.inesperados.isEmpty()) << modales.inesperados.join(",").toStdString();
  ASSERT_EQ(modales.vistos, QStringList{"OfertaRecuperacion"}) << "the design was new: no question";
  ASSERT_EQ(modales.textos.size(), 1);
  EXPECT_TRUE(modales.textos[0].startsWith("Se encontró un diseño sin guardar de "));
  EXPECT_TRUE(modales.textos[0].endsWith(". ¿Recuperarlo?"));

  EXPECT_EQ(texto(doc()), disenoHijo) << "the design of the killed program";
  EXPECT_EQ(titulo(), " Quarvel* ") << "modified, and in no file";
  EXPECT_FALSE(form->accion(Accion::EditarDeshacer)->isEnabled());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(copiaHijo))) << "it is this program's now";
  EXPECT_TRUE(recuperacion().hayCopia());
  EXPECT_EQ(leer(recuperacion().rutaCopia()), disenoHijo);

  // "Guardar" asks where: the design was never saved by the user.
  elector.respuestas = {ruta("recuperado.qvp")};
  pulsar("GuardarBoton");
  ASSERT_EQ(elector.peticiones.size(), 1u);
  EXPECT_EQ(leer(ruta("recuperado.qvp")), disenoHijo);
  EXPECT_FALSE(form->isWindowModified());

  // Nothing is offered twice.
  Respuestas ninguna;
  form->alArrancar(std::nullopt);
  EXPECT_TRUE(ninguna.vistos.isEmpty());
}

TEST_F(RecuperacionVentanaTest, ACopyTurnedDownGoesAndOneLeftUnansweredStays) {
  // A window that ends without a confirmed exit (as when the session ends) keeps its copy.
  dibujarHabitacion(*form);
  ASSERT_TRUE(esperarCopia());
  const std::string copia = recuperacion().rutaCopia();
  form.reset();
  ASSERT_TRUE(QFile::exists(QString::fromStdString(copia)));

  VentanaTest::SetUp();
  {
    Respuestas sinRespuesta({"ninguno"}); // closed without an answer
    form->alArrancar(std::nullopt);
    EXPECT_EQ(sinRespuesta.vistos, QStringList{"OfertaRecuperacion"});
  }
  EXPECT_TRUE(QFile::exists(QString::fromStdString(copia))) << "offered again next time";
  EXPECT_TRUE(doc().puntos.empty());

  Respuestas descartar({"Descartar"});
  form->alArrancar(std::nullopt);
  EXPECT_EQ(descartar.vistos, QStringList{"OfertaRecuperacion"});
  EXPECT_FALSE(QFile::exists(QString::fromStdString(copia)));
  EXPECT_TRUE(doc().puntos.empty());
}

} // namespace
