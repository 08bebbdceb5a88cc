// A host for model tests: tags in an array, a fixed date, messages recorded.
#pragma once

#include <string>
#include <vector>

#include "room/host.h"

class FakeHost : public Host {
public:
  // One tag per Accion, all starting at zero, indexed by casting the enum; tag and setTag do not
  // check the range.
  int tags[static_cast<int>(Accion::Count)] = {};
  int width = 789, height = 650, escala = 20, page = 0;
  Fecha fecha{5, 3, 2009};
  std::vector<std::string> messages;

  // Registers this object with setHost, and the destructor clears it, so a second FakeHost would
  // replace the first and destroying either leaves no host.
  FakeHost() { setHost(this); }
  ~FakeHost() override { setHost(nullptr); }

  int tag(Accion a) const override { return tags[static_cast<int>(a)]; }
  void setTag(Accion a, int v) override { tags[static_cast<int>(a)] = v; }
  int planPanelWidth() const override { return width; }
  int planPanelHeight() const override { return height; }
  int escalaPosition() const override { return escala; }
  int printPage() const override { return page; }
  // Kept in call order so tests can check how many messages came and their exact text.
  void message(const std::string& t) override { messages.push_back(t); }
  Fecha today() const override { return fecha; }
  // The popup, control, panel and repaint hooks do nothing here.
  void setPopup(Popup) override {}
  void syncControls() override {}
  void syncVisibilityButtons() override {}
  void showCajeadosPanel(bool) override {}
  void repaintOGLP2() override {}
  void repaintOGLP1() override {}
};
