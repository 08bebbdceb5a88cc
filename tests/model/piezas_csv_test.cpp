// The cut list as a CSV file, read back with a CSV reader as a spreadsheet reads it, and the
// exports written whole or not at all.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>

#include "document/pagina.h"
#include "files/exportar_pedido.h"
#include "files/pedido_q2t.h"
#include "files/piezas_csv.h"
#include "files/proyecto_archivo.h"
#include "order/lista_piezas.h"
#include "tests/fake_host.h"

namespace {

std::string leer(const std::string& ruta) {
  std::ifstream in(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A reader of RFC 4180 CSV with ";" between fields: quoted fields may hold separators, line
// breaks and doubled quotes; records end with CR LF.
std::vector<std::vector<std::string>> leerCsv(const std::string& texto) {
  std::vector<std::vector<std::string>> filas;
  std::vector<std::string> fila;
  std::string campo;
  bool entreComillas = false;
  for (size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (entreComillas) {
      if (c != '"') {
        campo += c;
      } else if (i + 1 < texto.size() && texto[i + 1] == '"') {
        campo += '"';
        ++i;
      } else {
        entreComillas = false;
      }
    } else if (c == '"') {
      entreComillas = true;
    } else if (c == ';') {
      fila.push_back(campo);
      campo.clear();
    } else if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') {
      fila.push_back(campo);
      campo.clear();
      filas.push_back(fila);
      fila.clear();
      ++i;
    } else {
      campo += c;
    }
  }
  EXPECT_FALSE(entreComillas) << "a quote left open";
  EXPECT_TRUE(campo.empty() && fila.empty()) << "the last record has no line end";
  return filas;
}

class PiezasCsvTest : public ::testing::Test {
protected:
  void SetUp() override {
    doc.reiniciar(host);
    doc.archivo = std::string(QUARVEL_TEST_DATA_DIR) + "/proyectos/rico.qvp";
    ASSERT_TRUE(abrirArchivoProyecto(doc, doc.archivo, host));
    ASSERT_TRUE(dir.isValid());
  }

  FakeHost host;
  Pagina doc;
  QTemporaryDir dir;
};

// The file a spreadsheet opens: a byte order mark, the header, then every row of the list with
// its fields as the list gives them; a material holding the separator, quotes or a line break
// comes back whole, and accented letters survive.
TEST_F(PiezasCsvTest, ReadBackWithACsvReaderGivesTheListRowByRow) {
  doc.madera = 1; // "Castaño"
  doc.interior = "Pino \"A\"; barnizado\r\nmate";
  const std::string ruta = dir.filePath("piezas.csv").toStdString();
  ASSERT_TRUE(exportarListaPiezas(doc, ruta, host));
  EXPECT_TRUE(host.messages.empty());

  const std::string texto = leer(ruta);
  ASSERT_EQ(texto.rfind("\xEF\xBB\xBF", 0), 0u) << "UTF-8 byte order mark";
  const auto filas = leerCsv(texto.substr(3));
  const std::vector<Pieza> lista = listaPiezas(doc);
  ASSERT_EQ(filas.size(), lista.size() + 1);
  EXPECT_EQ(filas[0], (std::vector<std::string>{"Pieza", "Largo (mm)", "Ancho (mm)", "Grueso (mm)",
                                                "Material", "Cantidad"}));
  const std::vector<FilaPiezas> esperadas = filasPiezas(lista);
  for (size_t i = 0; i < lista.size(); ++i) {
    const std::vector<std::string>& f = filas[i + 1];
    SCOPED_TRACE(lista[i].nombre);
    EXPECT_EQ(f, std::vector<std::string>(esperadas[i].begin(), esperadas[i].end()));
  }
  // The plinth box of the project's 2.4 cm board: a 3.6 cm kickboard under the floor.
  EXPECT_EQ(filas[1], (std::vector<std::string>{"Zócalo", "3330", "36", "24", "Castaño", "1"}));
  const auto balda = std::find_if(filas.begin(), filas.end(), [](const auto& f) {
    return f[0] == "Balda extraíble 2 del hueco 2";
  });
  ASSERT_NE(balda, filas.end());
  EXPECT_EQ(*balda, (std::vector<std::string>{"Balda extraíble 2 del hueco 2", "1078", "515", "24",
                                              "Pino \"A\"; barnizado\r\nmate", "1"}));
  const auto travesanos = std::find_if(filas.begin(), filas.end(), [](const auto& f) {
    return f[0] == "Travesaños intermedios 1 y 2 de la puerta 1";
  });
  ASSERT_NE(travesanos, filas.end());
  // A profile is a length: between the slim door's stiles, 3 cm each, of a door 109.17 wide.
  EXPECT_EQ((*travesanos)[1], "1031,7");
  EXPECT_EQ((*travesanos)[2], "");
  EXPECT_EQ((*travesanos)[3], "");
}

// Both exports into a place that cannot be written (a folder that is a regular file, which
// even root cannot write into): the program's message, and no file left behind. Into a folder
// that can: the whole file, replacing an older one.
TEST_F(PiezasCsvTest, ExportsAreWrittenWholeOrNotAtAll) {
  const std::string archivo = dir.filePath("archivo").toStdString();
  std::ofstream(archivo) << "no es una carpeta";
  struct Caso {
    bool (*exportar)(const Pagina&, const std::string&, Host&);
    const char* nombre;
    const char* mensaje;
    std::string texto;
  };
  const Caso casos[] = {
      {&exportarPedido, "pedido.q2t", "Error al exportar el pedido: ", textoPedidoQ2t(doc)},
      {&exportarListaPiezas, "piezas.csv",
       "Error al exportar la lista de piezas: ", textoCsvPiezas(listaPiezas(doc))},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    host.messages.clear();
    const std::string imposible = archivo + "/" + c.nombre;
    EXPECT_FALSE(c.exportar(doc, imposible, host));
    EXPECT_EQ(host.messages, std::vector<std::string>{c.mensaje + imposible});

    const std::string ruta = dir.filePath(c.nombre).toStdString();
    std::ofstream(ruta) << "anterior";
    host.messages.clear();
    EXPECT_TRUE(c.exportar(doc, ruta, host));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(leer(ruta), c.texto);
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"archivo", "pedido.q2t", "piezas.csv"}))
      << "no temporary file left behind";
}

TEST(NombreExportado, OffersTheProjectsNameWithTheExportsExtension) {
  const std::tuple<const char*, const char*, const char*> casos[] = {
      {"/home/ana/casa.qvp", "q2t", "casa.q2t"},
      {"ejemplo.qvp", "csv", "ejemplo.csv"},
      {"/tmp/piso.2.qvp", "q2t", "piso.2.q2t"},
      {"/tmp/Peña", "q2t", "Peña.q2t"},
      {"", "q2t", "pedido.q2t"},
  };
  for (const auto& [archivo, extension, nombre] : casos)
    EXPECT_EQ(nombreExportado(archivo, extension), nombre) << archivo;
}

} // namespace
