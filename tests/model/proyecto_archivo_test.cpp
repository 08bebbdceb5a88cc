// Project files on disk: a save never destroys the previous version, failures are told, and
// the projects folder is one the user can write.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "document/pagina.h"
#include "files/carpeta_proyectos.h"
#include "files/proyecto_archivo.h"
#include "files/proyecto_writer.h"
#include "tests/fake_host.h"
#include "tests/model/proyecto_rico.h"

namespace {

std::string leer(const std::string& ruta) {
  std::ifstream in(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The reason a save message gives after "Error al guardar el archivo: " + ruta and a line
// break; empty, with a test failure, when the message is not of that form.
std::string motivo(const std::vector<std::string>& mensajes, const std::string& ruta) {
  const std::string cabeza = "Error al guardar el archivo: " + ruta + "\n";
  EXPECT_EQ(mensajes.size(), 1u);
  if (mensajes.size() != 1 || mensajes[0].rfind(cabeza, 0) != 0) {
    ADD_FAILURE() << "message: " << (mensajes.empty() ? std::string("none") : mensajes[0]);
    return {};
  }
  return mensajes[0].substr(cabeza.size());
}

QStringList contenido(const QTemporaryDir& dir) {
  return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

class ArchivoProyectoTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    doc.reiniciar(host);
    ruta = dir.path().toStdString() + "/casa.qvp";
  }

  FakeHost host;
  Pagina doc;
  QTemporaryDir dir;
  std::string ruta;
};

TEST_F(ArchivoProyectoTest, SaveWritesTheProjectAndLeavesNothingElseInTheFolder) {
  proyecto_rico::construir(doc);
  ASSERT_TRUE(guardarArchivoProyecto(doc, ruta, host));
  std::string esperado;
  ASSERT_TRUE(textoProyecto(doc, esperado));
  EXPECT_EQ(leer(ruta), esperado);
  EXPECT_EQ(contenido(dir), QStringList{"casa.qvp"});
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ArchivoProyectoTest, SaveOverAnOlderVersionReplacesItWhole) {
  proyecto_rico::construir(doc);
  ASSERT_TRUE(guardarArchivoProyecto(doc, ruta, host));
  doc.reiniciar(host);
  ASSERT_TRUE(guardarArchivoProyecto(doc, ruta, host));
  std::string esperado;
  ASSERT_TRUE(textoProyecto(doc, esperado));
  EXPECT_EQ(leer(ruta), esperado);
}

TEST_F(ArchivoProyectoTest, SaveWhereNoFileCanBeMadeShowsTheMessage) {
  // A folder that is a file stops root as well as anyone else, unlike a read-only folder.
  std::ofstream(dir.path().toStdString() + "/carpeta") << "x";
  std::vector<std::string> motivos;
  for (const std::string& mala :
       {dir.path().toStdString() + "/carpeta/casa.qvp", dir.path().toStdString(), std::string()}) {
    host.messages.clear();
    EXPECT_FALSE(guardarArchivoProyecto(doc, mala, host)) << mala;
    // The name, then on the next line why it failed.
    motivos.push_back(motivo(host.messages, mala));
    EXPECT_FALSE(motivos.back().empty()) << mala;
  }
  EXPECT_NE(motivos[0], motivos[1]) << "a folder that is a file is not a name that is a folder";
  EXPECT_EQ(contenido(dir), QStringList{"carpeta"});
}

TEST_F(ArchivoProyectoTest, SaveThatFailsWhileWritingLeavesTheOldFileAsItWas) {
  std::ofstream(ruta, std::ios::binary) << "the previous version";
  proyecto_rico::construir(doc);
  // Files may grow to 64 bytes only, as on a full disk: the write itself fails.
  rlimit antes{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
  const auto anteriorSenal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit corto = antes;
  corto.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &corto), 0);
  const bool guardado = guardarArchivoProyecto(doc, ruta, host);
  setrlimit(RLIMIT_FSIZE, &antes);
  std::signal(SIGXFSZ, anteriorSenal);

  EXPECT_FALSE(guardado);
  // The reason is the write's, not the one of a file that cannot be made.
  const std::string porque = motivo(host.messages, ruta);
  EXPECT_FALSE(porque.empty());
  host.messages.clear();
  std::ofstream(dir.path().toStdString() + "/carpeta") << "x";
  guardarArchivoProyecto(doc, dir.path().toStdString() + "/carpeta/casa.qvp", host);
  EXPECT_NE(porque, motivo(host.messages, dir.path().toStdString() + "/carpeta/casa.qvp"));
  std::remove((dir.path().toStdString() + "/carpeta").c_str());
  EXPECT_EQ(leer(ruta), "the previous version");
  EXPECT_EQ(contenido(dir), QStringList{"casa.qvp"}) << "no temporary file left behind";
}

TEST_F(ArchivoProyectoTest, SaveChangesNothingInTheDocument) {
  proyecto_rico::construir(doc);
  proyecto_rico::marcarSeleccion(doc);
  std::string antes;
  ASSERT_TRUE(textoProyecto(doc, antes));
  ASSERT_TRUE(guardarArchivoProyecto(doc, ruta, host));
  EXPECT_TRUE(doc.puntos[2].seleccionado) << "flags are written as 0, not cleared";
  std::string despues;
  ASSERT_TRUE(textoProyecto(doc, despues));
  EXPECT_EQ(despues, antes);
}

TEST(CarpetaProyectos, BesideTheProgramWhenItIsThereOtherwiseTheUsersOwnMadeWhenMissing) {
  QTemporaryDir programa, usuario;
  const std::string app = programa.path().toStdString();
  const std::string propia = usuario.path().toStdString() + "/Documentos/Quarvel";

  EXPECT_EQ(carpetaProyectos(app, propia), propia) << "no proyectos folder";
  EXPECT_TRUE(QDir(QString::fromStdString(propia)).exists()) << "made when missing";

  std::ofstream(app + "/proyectos") << "a file, not a folder";
  EXPECT_EQ(carpetaProyectos(app, propia), propia);
  QFile::remove(QString::fromStdString(app + "/proyectos"));

  ASSERT_TRUE(QDir(programa.path()).mkdir("proyectos"));
  EXPECT_EQ(carpetaProyectos(app, propia), app + "/proyectos");
  EXPECT_EQ(carpetaProyectos("", propia), propia);
}

TEST(CarpetaProyectos, NameWithoutFolderIsTakenInTheProjectsFolder) {
  EXPECT_EQ(rutaProyecto("ejemplo.qvp", "/home/ana/Quarvel"), "/home/ana/Quarvel/ejemplo.qvp");
  EXPECT_EQ(rutaProyecto("/tmp/casa.qvp", "/home/ana/Quarvel"), "/tmp/casa.qvp");
  EXPECT_EQ(rutaProyecto("", "/home/ana/Quarvel"), "");
}

// The name offered for a client's project is a file of the folder it is saved in: nothing a
// file system refuses, nothing that climbs out of the folder or hides the file.
TEST(CarpetaProyectos, ClientsNameGivesAPlainFileName) {
  const struct {
    const char* nombre;
    const char* archivo;
  } casos[] = {
      {"RAMÓN GÓMEZ NÚÑEZ", "RAMÓN GÓMEZ NÚÑEZ.qvp"},
      {"  Ana   Pérez ", "Ana Pérez.qvp"},
      {"JUAN / GARCÍA", "JUAN GARCÍA.qvp"},
      {"../../etc/passwd", "etc passwd.qvp"},
      {"..\\..\\casa", "casa.qvp"},
      {"A:B*C?D\"E<F>G|H", "A B C D E F G H.qvp"},
      {"LÍNEA\tUNO\nDOS\x01", "LÍNEA UNO DOS.qvp"},
      {".oculto", "oculto.qvp"},
      {"REFORMAS S.L.", "REFORMAS S.L.qvp"},
      {"", ""},
      {" . / .. ", ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(nombreArchivoCliente(c.nombre), c.archivo) << c.nombre;
  // A name too long for some file systems is cut, never inside a character (here the cut
  // falls inside an emoji, two UTF-16 units).
  std::string largo;
  for (int i = 0; i < 59; ++i)
    largo += "Ñ";
  largo += "😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀";
  const QString cortado = QString::fromStdString(nombreArchivoCliente(largo));
  EXPECT_TRUE(cortado.endsWith(".qvp"));
  EXPECT_LE(cortado.size(), 84);
  EXPECT_FALSE(cortado.contains(QChar::ReplacementCharacter));
  EXPECT_EQ(cortado.toStdString(), nombreArchivoCliente(largo)) << "whole UTF-8 characters";
}

TEST(CarpetaProyectos, UsersOwnFolderIsNamedAfterTheProgram) {
  const std::string propia = carpetaProyectosUsuario();
  EXPECT_EQ(propia.substr(propia.size() - 8), "/Quarvel");
}

} // namespace
