// Recovery copies on disk: written whole, read back as the same design, removed when asked;
// one per running program, never offered while its program runs, offered once it is gone.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "document/pagina.h"
#include "files/proyecto_writer.h"
#include "files/recuperacion.h"
#include "tests/fake_host.h"
#include "tests/model/proyecto_rico.h"

namespace {

QStringList archivos(const QTemporaryDir& dir) {
  QStringList l = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  l.sort();
  return l;
}

class RecuperacionTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    doc.reiniciar(host);
    proyecto_rico::construir(doc);
  }

  std::string carpeta() const { return dir.path().toStdString(); }

  // A program that takes its place, writes its copy and dies without letting go of
  // anything: the copy and a lock that names a process that is gone stay behind.
  void copiaDeUnProgramaMuerto(const std::string& archivo) {
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
      auto* r = new Recuperacion(carpeta());
      const bool ok = r->guardar(doc, archivo);
      _exit(ok ? 0 : 1); // no destructor runs: the lock stays as a crash leaves it
    }
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFEXITED(estado));
    ASSERT_EQ(WEXITSTATUS(estado), 0);
  }

  FakeHost host;
  Pagina doc;
  QTemporaryDir dir;
};

TEST_F(RecuperacionTest, ACopyReadsBackAsTheSameDesignAndGoesWhenRemoved) {
  Recuperacion r(carpeta());
  ASSERT_TRUE(r.activa());
  EXPECT_FALSE(r.hayCopia());
  ASSERT_TRUE(r.guardar(doc, "/home/ana/casa.qvp"));
  ASSERT_TRUE(r.hayCopia());
  // Written through a temporary file renamed over the copy: nothing else is left about.
  EXPECT_EQ(archivos(dir).size(), 3u) << archivos(dir).join(" ").toStdString();

  Pagina leido;
  leido.reiniciar(host);
  CopiaHuerfana c{r.rutaCopia().substr(0, r.rutaCopia().size() - 4), "", 0};
  ASSERT_TRUE(r.leer(c, leido));
  std::string a, b;
  ASSERT_TRUE(textoProyecto(doc, a));
  ASSERT_TRUE(textoProyecto(leido, b));
  EXPECT_EQ(a, b);

  r.borrar();
  EXPECT_FALSE(r.hayCopia());
  EXPECT_EQ(archivos(dir).size(), 1u) << "the lock stays while the program runs";
  r.terminar();
  EXPECT_TRUE(archivos(dir).isEmpty()) << "a confirmed exit leaves nothing";
}

TEST_F(RecuperacionTest, TwoRunningProgramsKeepACopyEachAndOfferNeitherToTheOther) {
  Recuperacion uno(carpeta());
  Recuperacion otro(carpeta());
  ASSERT_TRUE(uno.guardar(doc, "uno.qvp"));
  Pagina vacio;
  vacio.reiniciar(host);
  ASSERT_TRUE(otro.guardar(vacio, "otro.qvp"));
  EXPECT_NE(uno.rutaCopia(), otro.rutaCopia());
  EXPECT_FALSE(uno.buscarHuerfana()) << "the other program is running";
  EXPECT_FALSE(otro.buscarHuerfana());
  // A third program started meanwhile offers nothing either.
  Recuperacion tercero(carpeta());
  EXPECT_FALSE(tercero.buscarHuerfana());
}

TEST_F(RecuperacionTest, TheCopyOfAProgramThatDiedIsOfferedOnceAndReadsBack) {
  copiaDeUnProgramaMuerto("/home/ana/casa.qvp");
  Recuperacion r(carpeta());
  const std::optional<CopiaHuerfana> c = r.buscarHuerfana();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->archivo, "/home/ana/casa.qvp");
  EXPECT_GT(c->hora, 0);
  // While it is being offered here, another program starting does not offer it too.
  Recuperacion otro(carpeta());
  EXPECT_FALSE(otro.buscarHuerfana());

  Pagina leido;
  leido.reiniciar(host);
  ASSERT_TRUE(r.leer(*c, leido));
  std::string a, b;
  ASSERT_TRUE(textoProyecto(doc, a));
  ASSERT_TRUE(textoProyecto(leido, b));
  EXPECT_EQ(a, b);

  r.descartar(*c);
  EXPECT_FALSE(r.buscarHuerfana());
  EXPECT_FALSE(otro.buscarHuerfana());
  r.terminar();
  otro.terminar();
  EXPECT_TRUE(archivos(dir).isEmpty());
}

TEST_F(RecuperacionTest, ACopyLeftForLaterIsOfferedAgainOnTheNextStart) {
  copiaDeUnProgramaMuerto("");
  {
    Recuperacion r(carpeta());
    const std::optional<CopiaHuerfana> c = r.buscarHuerfana();
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->archivo.empty()) << "a design never saved";
    r.soltar(*c);
    r.terminar();
  }
  Recuperacion r(carpeta());
  EXPECT_TRUE(r.buscarHuerfana());
}

TEST_F(RecuperacionTest, OfTwoCopiesLeftBehindTheNewestIsOfferedFirst) {
  copiaDeUnProgramaMuerto("viejo.qvp");
  // The first copy is made older than the second by its date on disk.
  for (const QFileInfo& f : QDir(dir.path()).entryInfoList({"*.qvp"}, QDir::Files)) {
    QFile q(f.absoluteFilePath());
    ASSERT_TRUE(q.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        q.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
  }
  copiaDeUnProgramaMuerto("nuevo.qvp");
  Recuperacion r(carpeta());
  const std::optional<CopiaHuerfana> primera = r.buscarHuerfana();
  ASSERT_TRUE(primera);
  EXPECT_EQ(primera->archivo, "nuevo.qvp");
  r.descartar(*primera);
  const std::optional<CopiaHuerfana> segunda = r.buscarHuerfana();
  ASSERT_TRUE(segunda);
  EXPECT_EQ(segunda->archivo, "viejo.qvp");
}

TEST_F(RecuperacionTest, WithoutAFolderItCanWriteNothingIsKeptAndNothingOffered) {
  std::ofstream(carpeta() + "/archivo") << "x"; // a file where the folder should be
  Recuperacion r(carpeta() + "/archivo/recuperacion");
  EXPECT_FALSE(r.activa());
  EXPECT_FALSE(r.guardar(doc, ""));
  EXPECT_FALSE(r.buscarHuerfana());
}

} // namespace
