// quarvel --comprobar run by the real program with no display at all: one line per problem
// and status 1, nothing and status 0 for a design without problems, status 2 for a project
// that cannot be read or a command line that names none or two.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

#include "checks/comprobaciones.h"
#include "document/pagina.h"
#include "files/proyecto_archivo.h"
#include "tests/fake_host.h"

namespace {

// Holds the result of one run of the program: its exit code and its standard output and standard
// error as text.
struct Salida {
  int estado = -1;
  QString salida, error;
};

Salida comprobar(const QStringList& argumentos) {
  // The display variables are removed from a copy of the environment, so only the child starts
  // without a display and the check must work with none.
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.remove("DISPLAY");
  entorno.remove("WAYLAND_DISPLAY");
  entorno.remove("QT_QPA_PLATFORM");
  QProcess p;
  p.setProcessEnvironment(entorno);
  p.start(QUARVEL_BINARY, QStringList{"--comprobar"} + argumentos);
  // A run that takes more than 20000 ms (20 seconds) fails this expectation, and a crash fails the
  // NormalExit check.
  EXPECT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

// Builds the path of a stored project under the test data folder, so "rico.qvp" becomes the
// proyectos/rico.qvp file there.
QString proyecto(const char* nombre) {
  return QStringLiteral(QUARVEL_TEST_DATA_DIR "/proyectos/") + QLatin1String(nombre);
}

TEST(OrdenComprobar, StoredProjectWithProblemsPrintsOneLinePerProblemAndExitsOne) {
  FakeHost host;
  Pagina doc;
  doc.reiniciar(host);
  ASSERT_TRUE(abrirArchivoProyecto(doc, proyecto("rico.qvp").toStdString(), host));
  // The expected lines come from running the checks in-process on the same file, so the program's
  // output is compared problem by problem, in the same order.
  const std::vector<Problema> problemas = comprobarDiseno(doc);
  ASSERT_FALSE(problemas.empty());

  const Salida s = comprobar({proyecto("rico.qvp")});
  EXPECT_EQ(s.estado, 1);
  EXPECT_TRUE(s.error.isEmpty()) << s.error.toStdString();
  ASSERT_TRUE(s.salida.endsWith('\n'));
  // Dropping the final newline before splitting keeps an empty last entry out, so "a\nb\n" gives
  // two lines and the count matches the problems.
  const QStringList lineas = s.salida.chopped(1).split('\n');
  ASSERT_EQ(lineas.size(), static_cast<qsizetype>(problemas.size()));
  for (qsizetype i = 0; i < lineas.size(); ++i) {
    const Problema& p = problemas[static_cast<size_t>(i)];
    const QStringList campos = lineas[i].split('\t');
    ASSERT_EQ(campos.size(), 3) << lineas[i].toStdString();
    // Each line has three tab-separated fields: "error" for Gravedad::Error and "aviso" for any
    // other severity, then the code, then the text.
    EXPECT_EQ(campos[0], p.gravedad == Gravedad::Error ? "error" : "aviso");
    EXPECT_EQ(campos[1].toStdString(), p.codigo);
    EXPECT_EQ(campos[2].toStdString(), p.texto);
  }
}

TEST(OrdenComprobar, DesignWithoutProblemsPrintsNothingAndExitsZero) {
  const Salida s = comprobar({proyecto("vacio.qvp")});
  EXPECT_EQ(s.estado, 0);
  EXPECT_TRUE(s.salida.isEmpty()) << s.salida.toStdString();
}

TEST(OrdenComprobar, UnreadableProjectOrWrongCommandLineExitsTwo) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  const QString falta = carpeta.filePath("no_existe.qvp");
  const QString basura = carpeta.filePath("basura.qvp");
  // The file exists but holds plain text, so the program can find it but cannot read it as a
  // project.
  std::ofstream(basura.toStdString()) << "esto no es un proyecto\n";
  const struct {
    const char* nombre;
    QStringList argumentos;
  } casos[] = {
      {"missing file", {falta}},
      {"not a project", {basura}},
      {"two projects", {proyecto("vacio.qvp"), proyecto("rico.qvp")}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const Salida s = comprobar(c.argumentos);
    EXPECT_EQ(s.estado, 2);
    EXPECT_TRUE(s.salida.isEmpty());
    EXPECT_FALSE(s.error.isEmpty());
  }
  // An empty argument list names no project at all and is checked apart from the cases that need
  // files.
  EXPECT_EQ(comprobar({}).estado, 2) << "no project";
}

} // namespace
