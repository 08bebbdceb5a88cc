// A Spanish locale for one test: numbers written with a decimal comma, as on the desktops of
// the program's users.
#pragma once

#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <locale>
#include <optional>
#include <string>

// A C++ locale whose numbers use a comma and group thousands, as a Spanish user's would.
struct ComaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

// Sets the process to a Spanish locale for C and C++ alike, and back on destruction. The C
// locale comes from the system (or from the LOCPATH the test runs with) when it has one,
// otherwise it is built in a temporary folder from the system's locale sources.
class LocaleEspanol {
public:
  LocaleEspanol() {
    anteriorC_ = std::setlocale(LC_ALL, nullptr);
    anteriorCpp_ = std::locale::global(std::locale(std::locale::classic(), new ComaDecimal));
    for (const char* nombre : {"es_ES.UTF-8", "es_ES.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"})
      if (std::setlocale(LC_ALL, nombre)) return;
    if (!dir_.isValid()) return;
    const std::string destino = dir_.path().toStdString() + "/es_ES.UTF-8";
    const std::string orden = "localedef -i es_ES -f UTF-8 '" + destino + "' >/dev/null 2>&1";
    if (std::system(orden.c_str()) == -1) return;
    if (const char* antes = std::getenv("LOCPATH")) anteriorLocpath_ = antes;
    cambiadoLocpath_ = true;
    setenv("LOCPATH", dir_.path().toLocal8Bit().constData(), 1);
    std::setlocale(LC_ALL, "es_ES.UTF-8");
  }
  ~LocaleEspanol() {
    if (cambiadoLocpath_) {
      if (anteriorLocpath_)
        setenv("LOCPATH", anteriorLocpath_->c_str(), 1);
      else
        unsetenv("LOCPATH");
    }
    std::setlocale(LC_ALL, anteriorC_.c_str());
    std::locale::global(anteriorCpp_);
  }
  LocaleEspanol(const LocaleEspanol&) = delete;
  LocaleEspanol& operator=(const LocaleEspanol&) = delete;

  // Whether C's formatted input and output now take a decimal comma.
  bool cConComa() const { return std::localeconv()->decimal_point == std::string(","); }

private:
  QTemporaryDir dir_;
  std::string anteriorC_;
  std::locale anteriorCpp_;
  std::optional<std::string> anteriorLocpath_;
  bool cambiadoLocpath_ = false;
};
