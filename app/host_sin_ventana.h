// The host of the command-line tasks: no window, its messages on standard error.
#pragma once

#include <QDate>
#include <cstdio>
#include <string>

#include "base/host.h"

// What reading a project asks of a window that is not there: every action off, the plan the
// size of a common screen's view (what a printed plan page frames), messages on standard error
// one line each, and today's date.
class HostSinVentana final : public Host {
public:
  int tag(Accion) const override { return 0; }
  void setTag(Accion, int) override {}
  int planPanelWidth() const override { return 1024; }
  int planPanelHeight() const override { return 768; }
  void message(const std::string& text) override {
    std::fprintf(stderr, "%s\n", text.c_str());
    dijoAlgo = true;
  }
  Fecha today() const override {
    const QDate hoy = QDate::currentDate();
    return {hoy.day(), hoy.month(), hoy.year()};
  }

  bool dijoAlgo = false; // a message has been written
};
