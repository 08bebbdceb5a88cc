// The window as the views see it, except that a pick's own repaint is left out: what a pick
// costs is measured apart from what a repaint costs.
#pragma once

#include "draw/view_host.h"

class HostSinRepintar : public ViewHost {
public:
  explicit HostSinRepintar(ViewHost& ventana) : v_(ventana) {}

  int tag(Accion a) const override { return v_.tag(a); }
  void setTag(Accion a, int value) override { v_.setTag(a, value); }
  int planPanelWidth() const override { return v_.planPanelWidth(); }
  int planPanelHeight() const override { return v_.planPanelHeight(); }
  void message(const std::string& text) override { v_.message(text); }
  Fecha today() const override { return v_.today(); }
  int posicionEscala() const override { return v_.posicionEscala(); }
  int printPage() const override { return v_.printPage(); }
  void setPopup(Popup p) override { v_.setPopup(p); }
  void syncControls() override { v_.syncControls(); }
  void syncVisibilityButtons() override { v_.syncVisibilityButtons(); }
  void mostrarPanelCajeados(bool visible) override { v_.mostrarPanelCajeados(visible); }
  void repaintOGLP2() override {}
  void repaintOGLP1() override {}
  void cajeadoSelec(int k) override { v_.cajeadoSelec(k); }
  void makeCurrentOGLP1() override { v_.makeCurrentOGLP1(); }

private:
  ViewHost& v_;
};
