// The text of a project file: the layout line by line, code page 1252, and numbers that do
// not change with the locale of the process.
#include <gtest/gtest.h>

#include <QStringDecoder>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "base/numeros.h"
#include "document/pagina.h"
#include "files/cp1252.h"
#include "files/proyecto_reader.h"
#include "files/proyecto_writer.h"
#include "tests/fake_host.h"
#include "tests/locale_espanol.h"
#include "tests/model/proyecto_rico.h"

namespace {

class FormatoProyectoTest : public ::testing::Test {
protected:
  // FakeHost gives the date the new document writes, "5/3/09" in the expected text.
  void SetUp() override { doc.reiniciar(host); }

  // Leaves t empty if textoProyecto fails, and the EXPECT records the failure.
  std::string texto() {
    std::string t;
    EXPECT_TRUE(textoProyecto(doc, t));
    return t;
  }
  static std::vector<std::string> lineas(const std::string& t) {
    std::vector<std::string> out;
    std::istringstream in(t);
    for (std::string l; std::getline(in, l);)
      out.push_back(l);
    return out;
  }

  FakeHost host; // 5 March 2009
  Pagina doc;
};

TEST_F(FormatoProyectoTest, NewDocumentWritesTheExampleFileByteForByte) {
  const std::string esperado = "*** Datos del Cliente ***\n"
                               "\n\n\n\n\n"
                               "5/3/09\n"
                               "\n"
                               "*** Pared ***\n"
                               "250\t10\t0\n"
                               "\n"
                               "*** Armario configuraci\xF3n general ***\n"
                               "5\t2\t6\t2\t64\t0\n"
                               "*** Armario configuraci\xF3n COMPLETO ***\n"
                               "0\t0\t0\t0\t-1\t-1\t0\t0\t0\t0\t0\t0\n"
                               "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
                               "*** Tabiques ***\n"
                               "0\n"
                               "0\n"
                               "*** Armario ***\n"
                               "0\n"
                               "*** Puertas ***\n"
                               "0\n"
                               "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n";
  // 24 lines: header, five client lines, date, then the sections as listed, with no empty line
  // after the empty wardrobe.
  const std::string t = texto();
  EXPECT_EQ(t, esperado);
  const auto l = lineas(t);
  ASSERT_EQ(l.size(), 24u);
  EXPECT_EQ(l[6], "5/3/09");
  // "*** Armario configuraci" is 23 bytes, then the accented letter at index 23, then "n general
  // ***" is 13 bytes: 23+1+13 = 37. A two-byte encoding would give 38.
  EXPECT_EQ(l[11].size(), 37u) << "\"ó\" is one byte";
  EXPECT_EQ(static_cast<unsigned char>(l[11][23]), 0xF3);
}

TEST_F(FormatoProyectoTest, WardrobeIsFollowedByOneEmptyLineAndAccessoryCountIsWrittenTwice) {
  // The third value, 64, matches the fifth field of the general-configuration line above.
  doc.armario = std::make_unique<Armario>(doc, 300, 250, 64, 2, 8);
  // Two drawers of 24 and one of 17, fixed and without a gap.
  for (int modelo : {0, 1, 2})
    proyecto_rico::apilar(doc, host, *doc.armario->rootCompartment, modelo);
  const auto l = lineas(texto());
  // Header, flag, wardrobe line, four boxes, compartment: two lines, box, count, 3 accessories.
  ASSERT_EQ(l[19], "*** Armario ***");
  EXPECT_EQ(l[20], "1");
  EXPECT_EQ(l[26], "6\t0");
  const std::string segunda = l[27];
  EXPECT_EQ(segunda.substr(segunda.rfind("\t0\t")), "\t0\t239\t3\t65\t65")
      << "selected, height, instanceCount, usedHeight, fixedHeight";
  EXPECT_EQ(l[29], "3");
  EXPECT_EQ(l[33], "") << "the empty line after the wardrobe";
  EXPECT_EQ(l[34], "*** Puertas ***");
}

TEST_F(FormatoProyectoTest, DoorFrameIsStoredBottomLeftRightTopAndReadBackIntoTheSamePieces) {
  doc.armario = std::make_unique<Armario>(doc, 200, 250, 64, 2, 8);
  layDoors(doc, 1);
  Puerta& p = doc.puertas[0];
  toggleDoorType(doc, p); // wide frame: four pieces of different sizes
  const auto l = lineas(texto());
  size_t i = 0;
  while (l[i] != "*** Puertas ***")
    ++i;
  // From the header, i+1 is the door count, i+2 the door line and i+3..i+6 the four frame pieces,
  // each starting with its kind.
  std::vector<std::string> tipos;
  for (size_t k = i + 3; k < i + 7; ++k)
    tipos.push_back(l[k].substr(0, l[k].find('\t')));
  EXPECT_EQ(tipos, (std::vector<std::string>{"1", "3", "4", "2"}));

  Pagina leido;
  leido.reiniciar(host);
  ASSERT_TRUE(leerProyecto(leido, texto()));
  const Puerta& q = leido.puertas[0];
  EXPECT_EQ(q.bottomRail->kind, 1);
  EXPECT_EQ(q.leftStile->kind, 3);
  EXPECT_EQ(q.rightStile->kind, 4);
  EXPECT_EQ(q.topRail->kind, 2);
  // Frame positions are compared as the test reads them, not rounded to six digits.
  EXPECT_EQ(q.topRail->position.y, p.topRail->position.y);
  EXPECT_EQ(q.rightStile->position.x, p.rightStile->position.x);
}

TEST_F(FormatoProyectoTest, ClientTextsWithAccentsAreStoredInCodePage1252AndReadBackUnchanged) {
  doc.nombre = "Ramón Muñoz";
  doc.direccion = "Plaza de España, 3º — «bajo» €";
  doc.localidad = "A Coruña";
  doc.interior = "Roble Ñ";
  const std::string t = texto();
  const auto l = lineas(t);
  // Each accented letter becomes one byte, so the line is as long as the text has letters.
  EXPECT_EQ(l[1], "Ram\xF3n Mu\xF1oz");
  EXPECT_EQ(l[2], "Plaza de Espa\xF1"
                  "a, 3\xBA \x97 \xAB"
                  "bajo\xBB \x80");
  Pagina leido;
  leido.reiniciar(host);
  ASSERT_TRUE(leerProyecto(leido, t));
  EXPECT_EQ(leido.nombre, doc.nombre);
  EXPECT_EQ(leido.direccion, doc.direccion);
  EXPECT_EQ(leido.localidad, doc.localidad);
  EXPECT_EQ(leido.interior, doc.interior);
}

TEST_F(FormatoProyectoTest, TextsCannotBreakTheirLine) {
  doc.nombre = "Ana\nPérez\r";
  const auto l = lineas(texto());
  EXPECT_EQ(l[1], "Ana P\xE9rez ");
  EXPECT_EQ(l.size(), 24u);
}

// This passes only if bytes the code page leaves undefined also survive both directions, as 0x81
// does below.
TEST(Cp1252, EveryByteReadsBackToItself) {
  std::string todos;
  for (int b = 0; b < 256; ++b)
    todos += static_cast<char>(b);
  EXPECT_EQ(utf8ACp1252(cp1252AUtf8(todos)), todos);
}

TEST(Cp1252, TableAgreesWithTheSystemConverter) {
  QStringDecoder sistema("windows-1252");
  // Without ICU there is nothing to compare against, so the test is skipped instead of failing.
  if (!sistema.isValid()) GTEST_SKIP() << "Qt has no code page 1252 here (built without ICU)";
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    const QString esperado = sistema(QByteArray(&c, 1));
    EXPECT_EQ(QString::fromStdString(cp1252AUtf8(std::string(1, c))), esperado) << b;
  }
}

TEST(Cp1252, WhatTheCodePageCannotHoldBecomesAQuestionMark) {
  struct Caso {
    std::string utf8, cp1252;
  };
  for (const Caso& c : std::vector<Caso>{{"中", "?"},
                                         {"a😀b", "a?b"},
                                         {"\xC3", "?"},           // cut sequence
                                         {"\xC0\xAF", "??"},      // overlong
                                         {"\xED\xA0\x80", "???"}, // surrogate
                                         {"\xC2\x85", "?"},       // C1 control the page maps away
                                         {"\xC2\x81", "\x81"},    // one it leaves undefined
                                         {"Ÿž", "\x9F\x9E"}})
    EXPECT_EQ(utf8ACp1252(c.utf8), c.cp1252) << c.utf8;
}

// A value and the exact text the writer must give for it.
struct CasoNumero {
  double valor;
  const char* texto;
};
// Six significant digits, with an exponent past them: 1234567 gives "1.23457e+06". 999999.5 rounds
// up to 1000000, which needs seven digits, so it gives "1e+06".
const CasoNumero kNumeros[] = {
    {64, "64"},
    {233.4, "233.4"},
    {1234.5678, "1234.57"},
    {0.0000001, "1e-07"},
    {1234567, "1.23457e+06"},
    {-1, "-1"},
    {-12.25, "-12.25"},
    {-0.5, "-0.5"},
    {-1234567, "-1.23457e+06"},
    {0, "0"},
    {0.0001, "0.0001"},
    {0.00001234, "1.234e-05"},
    {100000, "100000"},
    {999999.4, "999999"},
    {999999.5, "1e+06"},
    {295.2, "295.2"},
    {93.3333333, "93.3333"},
    {1e300, "1e+300"},
};

// The table of numbers written and read in the current locale of the process.
void comprobarNumeros() {
  for (const CasoNumero& c : kNumeros) {
    EXPECT_EQ(textoReal(c.valor), c.texto) << c.valor;
    double leido = 0;
    // Only text to value to text is checked to match; the value read need not equal c.valor.
    ASSERT_TRUE(leerReal(c.texto, leido)) << c.texto;
    EXPECT_EQ(textoReal(leido), c.texto);
  }
  EXPECT_EQ(textoEntero(-1), "-1");
  EXPECT_EQ(textoEntero(1234567), "1234567") << "no thousands separator";
}

TEST(NumerosProyecto, RealsUseAPointWithACommaLocaleInCpp) {
  LocaleEspanol es;
  std::ostringstream prueba;
  prueba << 1234.5;
  // Confirms the locale really changed, or a pass would prove nothing.
  ASSERT_EQ(prueba.str(), "1.234,5") << "the C++ locale of the process writes a comma";
  comprobarNumeros();
}

TEST(NumerosProyecto, RealsUseAPointWithACommaLocaleInC) {
  LocaleEspanol es;
  // Some machines cannot create the Spanish C locale; the test is skipped there.
  if (!es.cConComa()) GTEST_SKIP() << "no Spanish C locale can be made on this machine";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", 233.4);
  ASSERT_STREQ(buf, "233,4") << "the C locale of the process writes a comma";
  comprobarNumeros();
}

TEST(NumerosProyecto, ReadingRefusesWhatFormattedInputCouldNotRead) {
  // leerReal refuses commas, trailing characters, non-finite values and hex. leerEntero refuses
  // anything beyond a 32-bit int, such as 3000000000. leerNatural refuses a minus sign and 2^64.
  double r = 0;
  int e = 0;
  unsigned long long n = 0;
  for (const char* malo :
       {"", "233,4", "1.5.2", "abc", "nan", "inf", "-inf", "1e999", "0x10", "12abc", "--1", "+"})
    EXPECT_FALSE(leerReal(malo, r)) << malo;
  for (const char* malo : {"", "1.5", "3000000000", "-3000000000", "7f", "+-2"})
    EXPECT_FALSE(leerEntero(malo, e)) << malo;
  for (const char* malo : {"-1", "18446744073709551616", "1e3"})
    EXPECT_FALSE(leerNatural(malo, n)) << malo;
  // A leading plus is accepted for reals and a leading minus for integers.
  EXPECT_TRUE(leerReal("+2.5", r));
  EXPECT_EQ(r, 2.5);
  EXPECT_TRUE(leerEntero("-17", e));
  EXPECT_EQ(e, -17);
}

TEST_F(FormatoProyectoTest, WholeFileIsTheSameWhateverTheLocale) {
  proyecto_rico::construir(doc);
  // The same design written first in the default locale and then under Spanish must give identical
  // bytes.
  const std::string enC = texto();
  LocaleEspanol es;
  EXPECT_EQ(texto(), enC);
  Pagina leido;
  leido.reiniciar(host);
  std::istringstream in(enC);
  ASSERT_TRUE(leerProyecto(leido, in));
  proyecto_rico::igualDocumento(doc, leido);
}

TEST_F(FormatoProyectoTest, WindowsLineEndsReadLikePlainOnes) {
  proyecto_rico::construir(doc);
  std::string crlf;
  // Each '\n' gets a '\r' in front of it, so every line of the file ends in CRLF.
  for (char c : texto()) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  Pagina leido;
  leido.reiniciar(host);
  ASSERT_TRUE(leerProyecto(leido, crlf));
  proyecto_rico::igualDocumento(doc, leido);
}

} // namespace
