// Labels of the dimension arrows follow the locale's number format, in characters the label
// fonts hold.
#include <gtest/gtest.h>

#include <QLocale>

#include "base/cotas.h"
#include "base/texto_etiqueta.h"

namespace {

class ConLocale {
public:
  explicit ConLocale(const QLocale& l) { QLocale::setDefault(l); }
  ~ConLocale() { QLocale::setDefault(QLocale::system()); }
};

bool cabeEntero(const std::string& utf8) {
  for (char32_t c : QString::fromStdString(utf8).toUcs4())
    if (!cabeEnEtiqueta(c)) return false;
  return true;
}

} // namespace

TEST(CotasTexto, LabelsUseGroupSeparatorsAndDecimalSignOfTheLocale) {
  {
    ConLocale es(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(numeroCota(2.25, 1).find(','), 1u);
    EXPECT_EQ(numeroCota(12345.5, 2), "12.345,50");
    EXPECT_EQ(textoCotaPlano(23456.4), "23.456 cm");
  }
  {
    ConLocale en(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(numeroCota(1234.56, 1), "1,234.6");
    EXPECT_EQ(textoCotaPlano(100), "100 cm");
    EXPECT_EQ(numeroCota(-2.5, 2), "-2.50");
  }
}

// Every locale's numbers come out in characters the fonts hold, so no label is dropped: a
// separator the fonts lack becomes a plain space or point, other digits and minus signs
// plain ones.
TEST(CotasTexto, NumbersInEveryLocaleUseOnlyCharactersTheLabelFontsHold) {
  struct Caso {
    QLocale locale;
    double valor;
    int decimales;
    const char* texto;
  } casos[] = {
      {QLocale(QLocale::French, QLocale::France), 1234.5, 1, "1 234,5"},
      {QLocale(QLocale::French, QLocale::France), 1000, 0, "1 000"},
      {QLocale(QLocale::French, QLocale::France), -12345.25, 2, "-12 345,25"},
      {QLocale(QLocale::German, QLocale::Switzerland), 1234.5, 1, "1 234.5"},
      {QLocale(QLocale::Swedish, QLocale::Sweden), -2.5, 1, "-2,5"},
      {QLocale(QLocale::Arabic, QLocale::Egypt), 25, 0, "25"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.locale.name().toStdString());
    ConLocale l(c.locale);
    const std::string texto = numeroCota(c.valor, c.decimales);
    EXPECT_TRUE(cabeEntero(texto)) << texto;
    EXPECT_EQ(texto, c.texto);
    EXPECT_TRUE(cabeEntero(textoCotaPlano(123456)));
  }
}

TEST(TextoEtiqueta, CharactersTheFontsLackTakeTheirNearestAndNoneIsLost) {
  const std::pair<const char16_t*, const char16_t*> casos[] = {
      {u"Camión año 5º", u"Camión año 5º"}, // Latin-1 stays as it is
      {u"1\u202F234", u"1 234"},            // narrow no-break space
      {u"\t", u" "},
      {u"\u2212"
       u"3",
       u"-3"},                  // minus sign
      {u"\u0663\u0664", u"34"}, // Arabic-Indic digits
      {u"ő ﬁ", u"o fi"},        // accent dropped, ligature spelt out
      {u"a\u200Fb", u"ab"},     // right-to-left mark
      {u"20 €", u"20 ?"},
  };
  for (const auto& [entrada, salida] : casos)
    EXPECT_EQ(paraEtiqueta(QString::fromUtf16(entrada)), QString::fromUtf16(salida))
        << QString::fromUtf16(entrada).toStdString();
}
