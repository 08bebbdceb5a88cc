// A program killed while it saves never leaves a damaged project: the file on disk is always
// one of the designs it saved, whole, whatever moment the kill comes at.
#include <QAction>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "files/proyecto_reader.h"
#include "files/proyecto_writer.h"
#include "tests/fake_host.h"
#include "tests/gui/ventana_fixture.h"
#include "tests/gui/ventana_hija.h"

namespace {

// Two designs of different lengths, so that a file cut short, or one made of both, shows.
const std::string kNombreLargo(4000, 'x');

std::string leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

} // namespace

bool esHijaGuardando(int argc, char** argv) {
  return argc >= 3 && std::strcmp(argv[1], "--guardando") == 0;
}

// Opens the project, saves it once, says so, then saves it over and over, its client name
// switching between its own and a long one, until it is killed.
int hijaGuardando(int, char** argv) {
  QCursor::setPos(0, 0);
  TForm1 form(OpcionesArranque{false});
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 2;
  form.abrirProyecto(argv[2]);
  const std::string propio = form.documento().nombre;
  QAction* guardar = form.accion(Accion::ArchivoGuardar);
  guardar->trigger();
  std::printf("guardado\n");
  std::fflush(stdout);
  for (unsigned i = 1;; ++i) {
    form.documento().nombre = i % 2 ? kNombreLargo : propio;
    guardar->trigger();
    QCoreApplication::processEvents();
  }
}

namespace {

TEST(MatarAlGuardar, AKillDuringSavesLeavesOneWholeSavedDesign) {
  const std::string rico = QUARVEL_TEST_DATA_DIR "/proyectos/rico.qvp";
  // What the saves write: the project as read, then with the long name.
  FakeHost host;
  Pagina doc;
  doc.reiniciar(host);
  ASSERT_TRUE(leerProyecto(doc, leer(QString::fromStdString(rico))));
  std::string propio, largo;
  ASSERT_TRUE(textoProyecto(doc, propio));
  doc.nombre = kNombreLargo;
  ASSERT_TRUE(textoProyecto(doc, largo));
  ASSERT_NE(propio.size(), largo.size());

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString ruta = dir.path() + "/diseno.qvp";
  std::mt19937 azar(19);
  int vistos[2] = {0, 0};
  for (int prueba = 0; prueba < 30; ++prueba) {
    QFile::remove(ruta);
    ASSERT_TRUE(QFile::copy(QString::fromStdString(rico), ruta));
    QProcess hijo;
    hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    hijo.start(QCoreApplication::applicationFilePath(), {"--guardando", ruta});
    ASSERT_TRUE(hijo.waitForStarted(20000));
    QByteArray salida;
    while (!salida.contains('\n') && hijo.waitForReadyRead(60000))
      salida += hijo.readAllStandardOutput();
    ASSERT_EQ(salida.trimmed().toStdString(), "guardado") << "trial " << prueba;
    QTest::qWait(std::uniform_int_distribution<int>(0, 250)(azar));
    hijo.kill(); // SIGKILL: no handler, no flush, no clean-up
    ASSERT_TRUE(hijo.waitForFinished(20000));

    const std::string enDisco = leer(ruta);
    ASSERT_TRUE(enDisco == propio || enDisco == largo)
        << "trial " << prueba << ": the file holds " << enDisco.size() << " bytes, neither the "
        << propio.size() << " nor the " << largo.size() << " of a saved design";
    ++vistos[enDisco == largo];
  }
  std::printf("killed 30 times: %d with the short design on disk, %d with the long one\n",
              vistos[0], vistos[1]);
}

} // namespace
