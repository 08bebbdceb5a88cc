// Labels of the dimension arrows follow the locale's number format.
#include <gtest/gtest.h>

#include <QLocale>

#include "room/cotas.h"

namespace {

class ConLocale {
public:
  explicit ConLocale(const QLocale& l) { QLocale::setDefault(l); }
  ~ConLocale() { QLocale::setDefault(QLocale::system()); }
};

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
