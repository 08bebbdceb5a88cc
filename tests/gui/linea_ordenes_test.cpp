// The command line: what each set of arguments asks for, and help and version answered by
// the real program with no display at all.
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include "app/linea_ordenes.h"

namespace {

using Que = LineaDeOrdenes::Que;

TEST(LineaDeOrdenes, EachSetOfArgumentsAsksForOneThing) {
  struct Caso {
    QStringList argumentos;
    Que que;
    const char* archivo; // the project the window opens, for Ventana
  };
  const Caso casos[] = {
      {{"quarvel"}, Que::Ventana, nullptr},
      {{"quarvel", "/tmp/casa.qvp"}, Que::Ventana, "/tmp/casa.qvp"},
      {{"quarvel", "--", "-raro.qvp"}, Que::Ventana, "-raro.qvp"},
      {{"quarvel", "--help"}, Que::Ayuda, nullptr},
      {{"quarvel", "-h"}, Que::Ayuda, nullptr},
      {{"quarvel", "--version"}, Que::Version, nullptr},
      {{"quarvel", "-v", "casa.qvp"}, Que::Version, nullptr},
      {{"quarvel", "--desconocida"}, Que::Error, nullptr},
      {{"quarvel", "-raro.qvp"}, Que::Error, nullptr},
      {{"quarvel", "a.qvp", "b.qvp"}, Que::Error, nullptr},
  };
  for (const Caso& c : casos) {
    const LineaDeOrdenes l = leerLineaDeOrdenes(c.argumentos);
    const std::string que = c.argumentos.join(' ').toStdString();
    EXPECT_EQ(l.que, c.que) << que;
    if (c.archivo) {
      ASSERT_TRUE(l.archivo) << que;
      EXPECT_EQ(*l.archivo, QDir::current().absoluteFilePath(c.archivo).toStdString()) << que;
    } else {
      EXPECT_FALSE(l.archivo) << que;
    }
    if (c.que == Que::Error) {
      EXPECT_TRUE(l.texto.contains("Uso: quarvel")) << que;
    }
  }
}

// Help and version need no window: with no display at all they still answer, on standard
// output, and end well; an unknown option ends with status 2 and says why.
TEST(LineaDeOrdenes, HelpAndVersionAnswerWithoutADisplay) {
  struct Caso {
    const char* opcion;
    int estado;
    const char* salida;
    const char* error;
  };
  const Caso casos[] = {
      {"--help", 0, "Uso: quarvel", ""},
      {"--version", 0, "Quarvel 1.0", ""},
      {"--sin-esto", 2, "", "Opción desconocida"},
  };
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.remove("DISPLAY");
  entorno.remove("WAYLAND_DISPLAY");
  entorno.remove("QT_QPA_PLATFORM");
  for (const Caso& c : casos) {
    QProcess p;
    p.setProcessEnvironment(entorno);
    p.start(QUARVEL_BINARY, {c.opcion});
    ASSERT_TRUE(p.waitForFinished(20000)) << c.opcion;
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << c.opcion;
    EXPECT_EQ(p.exitCode(), c.estado) << c.opcion;
    EXPECT_TRUE(QString::fromLocal8Bit(p.readAllStandardOutput()).contains(c.salida)) << c.opcion;
    EXPECT_TRUE(QString::fromLocal8Bit(p.readAllStandardError()).contains(c.error)) << c.opcion;
  }
}

} // namespace
