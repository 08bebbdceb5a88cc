// quarvel --exportar and --exportar-piezas run by the real program with no display at all:
// the file of the project written, and a bad project or an unwritable target told in one line
// with status 1 and nothing half written.
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "app/linea_ordenes.h"
#include "document/pagina.h"
#include "files/pedido_q2t.h"
#include "files/piezas_csv.h"
#include "files/proyecto_archivo.h"
#include "order/lista_piezas.h"
#include "tests/fake_host.h"

namespace {

std::string leer(const QString& ruta) {
  std::ifstream in(QFile::encodeName(ruta).toStdString(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Salida {
  int estado = -1;
  QString error;
};

Salida ejecutar(const QStringList& argumentos) {
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.remove("DISPLAY");
  entorno.remove("WAYLAND_DISPLAY");
  entorno.remove("QT_QPA_PLATFORM");
  QProcess p;
  p.setProcessEnvironment(entorno);
  p.start(QUARVEL_BINARY, argumentos);
  EXPECT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

const QString kRico = QStringLiteral(QUARVEL_TEST_DATA_DIR "/proyectos/rico.qvp");

// What the program writes for rico.qvp, from the model itself.
std::string esperado(bool pedido) {
  FakeHost host;
  Pagina doc;
  doc.reiniciar(host);
  doc.archivo = kRico.toStdString();
  EXPECT_TRUE(abrirArchivoProyecto(doc, doc.archivo, host));
  return pedido ? textoPedidoQ2t(doc) : textoCsvPiezas(listaPiezas(doc));
}

TEST(OrdenExportar, EachTaskIsAnOptionWithItsTargetAndOneProject) {
  const LineaDeOrdenes l = leerLineaDeOrdenes({"quarvel", "--exportar", "p.q2t", "casa.qvp"});
  ASSERT_EQ(l.que, LineaDeOrdenes::Que::Orden);
  EXPECT_STREQ(l.orden->nombre, "exportar");
  EXPECT_FALSE(l.orden->dibujaVistas);
  EXPECT_EQ(l.valor, "p.q2t");
  EXPECT_EQ(l.archivos, QStringList{"casa.qvp"});
  const LineaDeOrdenes piezas =
      leerLineaDeOrdenes({"quarvel", "--exportar-piezas", "p.csv", "casa.qvp"});
  ASSERT_EQ(piezas.que, LineaDeOrdenes::Que::Orden);
  EXPECT_STREQ(piezas.orden->nombre, "exportar-piezas");
  EXPECT_FALSE(piezas.orden->dibujaVistas);
}

// Each case names its target and project inside a fresh folder; an existing target ("anterior")
// is kept whole when the export fails.
TEST(OrdenExportar, WritesTheFileOrSaysWhyInOneLine) {
  struct Caso {
    const char* que;
    const char* opcion;
    const char* destino;  // inside the folder; "archivo/..." lies inside a regular file
    const char* proyecto; // "rico" for the stored project, else a file of the folder
    int estado;
    const char* error; // the start of the one line on standard error
  };
  const Caso casos[] = {
      {"order", "--exportar", "pedido.q2t", "rico", 0, ""},
      {"cut list", "--exportar-piezas", "piezas.csv", "rico", 0, ""},
      {"accented target", "--exportar", "pedido de Núñez.q2t", "rico", 0, ""},
      {"damaged project", "--exportar", "anterior.q2t", "danado.qvp", 1,
       "Error al abrir el archivo: "},
      {"missing project", "--exportar-piezas", "anterior.q2t", "no_existe.qvp", 1,
       "Error al abrir el archivo: "},
      {"unwritable target", "--exportar", "archivo/pedido.q2t", "rico", 1,
       "Error al exportar el pedido: "},
      {"unwritable list", "--exportar-piezas", "archivo/piezas.csv", "rico", 1,
       "Error al exportar la lista de piezas: "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::ofstream(dir.filePath("archivo").toStdString()) << "no es una carpeta";
    std::ofstream(dir.filePath("anterior.q2t").toStdString()) << "anterior";
    // Reads up to the cajeados, then stops at a count it cannot read.
    std::ofstream(dir.filePath("danado.qvp").toStdString())
        << "*** Datos del Cliente ***\n\n\n\n\n\n5/3/09\n\n*** Pared ***\n250\t10\t0\n\n"
           "*** Armario configuraci\xF3n general ***\n5\t2\t6\t2\t64\t0\n*** Armario\n";
    const QStringList antes =
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    const QString destino = dir.filePath(QString::fromUtf8(c.destino));
    const QString proyecto =
        QString(c.proyecto) == "rico" ? kRico : dir.filePath(QString::fromUtf8(c.proyecto));

    const Salida s = ejecutar({c.opcion, destino, proyecto});
    EXPECT_EQ(s.estado, c.estado);
    const QStringList despues =
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    if (c.estado == 0) {
      EXPECT_TRUE(s.error.isEmpty()) << s.error.toStdString();
      EXPECT_EQ(leer(destino), esperado(QString(c.opcion) == "--exportar"));
      EXPECT_EQ(despues.size(), antes.size() + 1);
      continue;
    }
    EXPECT_TRUE(s.error.startsWith(QString::fromUtf8(c.error))) << s.error.toStdString();
    EXPECT_EQ(s.error.count('\n'), 1) << "one line";
    // It names the file it could not read or write.
    EXPECT_TRUE(s.error.contains(QString(c.error).contains("abrir") ? proyecto : destino));
    EXPECT_EQ(despues, antes) << "nothing written";
    EXPECT_EQ(leer(dir.filePath("anterior.q2t")), "anterior");
  }
}

// Without its project, or with two, the task says how it is used; status 2 as for any wrong
// command line.
TEST(OrdenExportar, WithoutOneProjectSaysHowItIsUsed) {
  for (const QStringList& argumentos :
       {QStringList{"--exportar", "/tmp/pedido.q2t"},
        QStringList{"--exportar", "/tmp/pedido.q2t", kRico, kRico}}) {
    const Salida s = ejecutar(argumentos);
    EXPECT_EQ(s.estado, 2);
    EXPECT_TRUE(s.error.startsWith("Uso: quarvel --exportar PEDIDO.q2t PROYECTO.qvp"))
        << s.error.toStdString();
  }
}

} // namespace
