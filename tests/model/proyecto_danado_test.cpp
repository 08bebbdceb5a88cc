// Damaged and hostile project files: each ends with the message and a clean new document,
// never with a hang, a crash, a huge allocation or a half-read design; the reader alone
// leaves the document it was given as it was.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document/pagina.h"
#include "files/formato_proyecto.h"
#include "files/proyecto_archivo.h"
#include "files/proyecto_reader.h"
#include "files/proyecto_writer.h"
#include "tests/fake_host.h"
#include "tests/model/proyecto_rico.h"

namespace {

// Splits at '\n'. A final '\n' adds no empty last element, and a last line without one is still
// kept.
std::vector<std::string> partir(const std::string& t) {
  std::vector<std::string> out;
  std::istringstream in(t);
  for (std::string l; std::getline(in, l);)
    out.push_back(l);
  return out;
}

// Adds '\n' after every line, the last one included, so unir(partir(t)) == t for any t that ends
// in a newline.
std::string unir(const std::vector<std::string>& lineas) {
  std::string t;
  for (const std::string& l : lineas)
    t += l + "\n";
  return t;
}

// Returns the index of the first line equal to cabecera. A header the sample lacks fails the test
// but still returns 0, so the table can be built and the other cases still run.
size_t indice(const std::vector<std::string>& l, const std::string& cabecera) {
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i] == cabecera) return i;
  ADD_FAILURE() << cabecera;
  return 0;
}

// The line with the first value of `linea` replaced.
std::string conPrimero(const std::string& linea, const std::string& valor) {
  // linea must hold a TAB: with none, find gives npos and substr throws std::out_of_range. For
  // example, "300\t250" with "nan" becomes "nan\t250".
  return valor + linea.substr(linea.find('\t'));
}

// Replaces value k (from 0) of a TAB-separated line.
std::string conValor(const std::string& linea, size_t k, const std::string& valor) {
  // getline drops an empty last field, so "a\tb\t" rejoins as "a\tb". v.at(k) throws when the line
  // has fewer than k+1 fields, so a layout that moved breaks the table loudly instead of quietly
  // leaving the case undamaged.
  std::vector<std::string> v;
  std::istringstream in(linea);
  for (std::string x; std::getline(in, x, '\t');)
    v.push_back(x);
  v.at(k) = valor;
  std::string out;
  for (size_t i = 0; i < v.size(); ++i)
    out += (i ? "\t" : "") + v[i];
  return out;
}

// nombre labels the case in SCOPED_TRACE, and texto is the whole file written to disk.
struct Caso {
  std::string nombre;
  std::string texto;
};

class ProyectoDanadoTest : public ::testing::Test {
protected:
  // Saves the rich design's text into rico, then resets doc. limpio is the new document that every
  // failed open must equal.
  void SetUp() override {
    doc.reiniciar(host);
    proyecto_rico::construir(doc);
    ASSERT_TRUE(textoProyecto(doc, rico));
    doc.reiniciar(host);
    limpio.reiniciar(host);
  }

  // variante copies every line, replaces line i and rejoins them, so each such case differs from
  // the sound file in one line only.
  std::vector<Caso> casos() const {
    const std::vector<std::string> l = partir(rico);
    std::vector<Caso> c;
    auto variante = [&](const std::string& nombre, size_t i, const std::string& nueva) {
      std::vector<std::string> v = l;
      v.at(i) = nueva;
      c.push_back({nombre, unir(v)});
    };

    // Cut after every line: every prefix misses something the reader needs.
    for (size_t n = 0; n < l.size(); ++n)
      c.push_back({"cut after line " + std::to_string(n),
                   unir(std::vector<std::string>(l.begin(), l.begin() + n))});
    // Drops the last 4 bytes: the final newline and the last three characters before it.
    c.push_back({"cut inside the last line", rico.substr(0, rico.size() - 4)});

    // Counts no file could hold, and counts that are not counts.
    const size_t tabiques = indice(l, formato::kTabiques);
    // The replaced line holds the wall count. The values overflow 32 bits, overflow 64 bits, are
    // negative, use an exponent, or are merely too large.
    for (const char* n : {"4294967295", "99999999999999999999999", "-1", "1e9", "1000000"})
      variante(std::string("wall count ") + n, tabiques + 1, n);
    const size_t puertas = indice(l, formato::kPuertas);
    for (const char* n : {"2147483648", "-3", "400"})
      variante(std::string("door count ") + n, puertas + 1, n);
    const size_t armario = indice(l, formato::kArmario);
    // Starts after the wardrobe line (armario+2) and stops at the first non-empty line made only
    // of digits.
    size_t cuentaAccesorios = armario + 2;
    while (l[cuentaAccesorios].find_first_not_of("0123456789") != std::string::npos ||
           l[cuentaAccesorios].empty())
      ++cuentaAccesorios;
    variante("accessory count 10^9", cuentaAccesorios, "1000000000");
    variante("accessory count 18446744073709551615", cuentaAccesorios, "18446744073709551615");
    // The rich room has 5 points. The wall count sits at tabiques+1, the 5 walls at +2..+6, and
    // the cajeado count at +7. A count of 3 then meets only the 2 cajeados the design holds.
    variante("cajeado count past the end", tabiques + 2 + 5, "3");

    // Values that are not what their place needs.
    const size_t pared = indice(l, formato::kPared);
    // This line holds height, thickness and moulding, written "262\t12\t7" for the rich design, so
    // only the first field is damaged.
    variante("text for the room height", pared + 1, "alto\t12\t7");
    variante("real for the room height", pared + 1, "262.5\t12\t7");
    variante("integer overflow", pared + 1, "99999999999\t12\t7");
    // armario+1 is the wardrobe flag and armario+2 the wardrobe line. Only its first value
    // changes.
    variante("nan in the wardrobe size", armario + 2, conPrimero(l[armario + 2], "nan"));
    variante("infinity in the wardrobe size", armario + 2, conPrimero(l[armario + 2], "inf"));
    variante("1e999 in the wardrobe size", armario + 2, conPrimero(l[armario + 2], "1e999"));
    variante("decimal comma in the wardrobe size", armario + 2,
             conPrimero(l[armario + 2], "333,5"));
    const size_t completo = indice(l, formato::kCompleto);
    // completo+1 is the first line after the COMPLETO header, and field 3 of it must be 0 or 1.
    variante("boolean 2", completo + 1, conValor(l[completo + 1], 3, "2"));
    variante("boolean word", completo + 1, conValor(l[completo + 1], 3, "true"));
    // Cuts the first two bytes, the one-digit kind and its TAB, so every later field moves left by
    // one.
    variante("box kind missing", armario + 3, l[armario + 3].substr(2));
    variante("door panel texture text", puertas + 8, conValor(l[puertas + 8], 12, "roble"));

    c.push_back({"empty file", ""});
    c.push_back({"only the first header", l[0] + "\n"});
    // The explicit length keeps the embedded NUL, which the plain char* constructor would stop at.
    c.push_back({"binary", std::string("\x00\xFF\x7F\x01\n\n\n\n\n\n\n\n\x80\x81", 14)});
    // 100000 bytes with no newline: a single line that never matches the first header.
    c.push_back({"no line breaks at all", std::string(100000, '*')});

    // Trees nested deeper than any design, every record well formed.
    auto encabezado = [&] {
      // Everything up to and including the Armario header, so the trees below sit where the reader
      // expects the wardrobe.
      return unir(std::vector<std::string>(l.begin(), l.begin() + armario + 1));
    };
    const std::string caja = "5\t1\t1\t1\t0\t0\t0\t0\t0\t0\t14\t0\n";
    const std::string segunda = "1\t1\t1\t0\t0\t0\t0\t0\t0\t0\t1\t0\t0\t0\n";
    // After the flag, the wardrobe line and four boxes, each repetition adds a compartment whose
    // has-board flag is 1. Nesting therefore grows by one per repetition, and the final "0" closes
    // the innermost one.
    std::string hondo = encabezado() + "1\n1\t1\t1\t0\t0\t0\t0\t0\t0\t2\t8\n";
    for (int i = 0; i < 4; ++i)
      hondo += caja;
    for (int i = 0; i < 5000; ++i)
      hondo += "6\t1\n" + segunda + caja + caja;
    c.push_back({"has-board flags 5000 deep", hondo + "0\n"});
    std::string soloBanderas = encabezado() + "1\n1\t1\t1\t0\t0\t0\t0\t0\t0\t2\t8\n";
    for (int i = 0; i < 4; ++i)
      soloBanderas += caja;
    for (int i = 0; i < 20000; ++i)
      soloBanderas += "6\t1\n";
    // Flag lines only: the text ends with 20000 compartments still open and none of their records
    // read.
    c.push_back({"has-board flags alone 20000 deep", soloBanderas});

    const std::string cajaP = "10\t1\t1\t1\t0\t0\t0\t0\t0\t0\t0\n";
    // "0" after the Armario header leaves no wardrobe. Then comes one door with its line and four
    // frame pieces, and each repetition splits the last panel again, so the panel tree deepens by
    // one each time.
    std::string paneles =
        encabezado() + "0\n" + formato::kPuertas + "\n1\n12\t0\t1\t1\t1\t0\t0\t0\t0\t0\t0\n";
    for (int i = 0; i < 4; ++i)
      paneles += cajaP;
    for (int i = 0; i < 5000; ++i)
      paneles += "6\t1\n1\t1\t1\t0\t0\t0\t0\t0\t0\t0\t1\t0\t-1\t-1\n" + cajaP + "0\t" + cajaP;
    c.push_back({"has-rail flags 5000 deep", paneles});

    // Size is rico.size() + kBytesMaximos, past the limit whatever rico holds.
    c.push_back({"larger than any project", rico + std::string(formato::kBytesMaximos, ' ')});
    return c;
  }

  FakeHost host;
  Pagina doc;
  std::string rico;
  Pagina limpio; // a new document, as "Nuevo" and a failed open leave it
};

TEST_F(ProyectoDanadoTest, EveryDamagedFileEndsWithTheMessageAndACleanDocument) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // One path for all cases; trunc rewrites it every time.
  const std::string ruta = dir.path().toStdString() + "/danado.qvp";
  const std::vector<Caso> todos = casos();
  ASSERT_GT(todos.size(), 100u);
  for (const Caso& c : todos) {
    SCOPED_TRACE(c.nombre);
    {
      // The inner scope closes the stream, so every byte is on disk before the file is opened.
      std::ofstream out(ruta, std::ios::binary | std::ios::trunc);
      out << c.texto;
    }
    doc.reiniciar(host);
    // archivo is set to the damaged path first. The check below then shows that a failed open puts
    // back the new document's name.
    doc.archivo = ruta;
    host.messages.clear();
    EXPECT_FALSE(abrirArchivoProyecto(doc, ruta, host));
    EXPECT_EQ(host.messages, std::vector<std::string>{"Error al abrir el archivo: " + ruta});
    EXPECT_TRUE(doc == limpio) << "a clean new document, nothing half-read";
    EXPECT_EQ(doc.archivo, "ejemplo.qvp");

    // The reader alone leaves the document it was given untouched.
    Pagina dado = limpio;
    // leerProyecto is called with a stream and no file or host, on a copy of the clean document:
    // refusing must leave it equal to limpio.
    std::istringstream in(c.texto);
    EXPECT_FALSE(leerProyecto(dado, in));
    EXPECT_TRUE(dado == limpio) << "the reader changed the document it refused to fill";
  }
}

TEST_F(ProyectoDanadoTest, TheUndamagedFileOfTheTableOpens) {
  // The table's damage is what makes each case fail: the file it starts from is sound.
  QTemporaryDir dir;
  // Without this case, a reader that refused everything would pass the damaged-file test.
  const std::string ruta = dir.path().toStdString() + "/rico.qvp";
  // The temporary stream is flushed and closed at the end of the full expression, before the open
  // below.
  std::ofstream(ruta, std::ios::binary) << rico;
  EXPECT_TRUE(abrirArchivoProyecto(doc, ruta, host));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(doc.puertas.size(), 3u);
}

TEST_F(ProyectoDanadoTest, AMissingFileShowsTheMessageAndLeavesACleanDocument) {
  QTemporaryDir dir;
  const std::string ruta = dir.path().toStdString() + "/no_existe.qvp";
  // Both a path that does not exist and the temporary folder itself must fail with the same
  // message.
  for (const std::string& mala : {ruta, dir.path().toStdString()}) { // a folder is no file
    host.messages.clear();
    doc.reiniciar(host);
    doc.archivo = mala;
    EXPECT_FALSE(abrirArchivoProyecto(doc, mala, host)) << mala;
    EXPECT_EQ(host.messages, std::vector<std::string>{"Error al abrir el archivo: " + mala});
    EXPECT_TRUE(doc == limpio) << mala;
  }
}

} // namespace
