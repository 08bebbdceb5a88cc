// The one host of every test: tags in an array, a fixed panel size and date, and a record of
// what the model, the commands and the views asked of the window.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "draw/view_host.h"

class FakeHost : public ViewHost {
public:
  int tags[static_cast<int>(Accion::Count)] = {};
  int width = 789, height = 650; // the main view OGLP1, in pixels
  int escala = 20;               // the "Medidas" scroll bar
  int page = 0;                  // the print page
  Fecha fecha{5, 3, 2009};
  std::vector<std::string> messages;
  // The questions asked, each as its text and its go-on button; answered from `answers` in
  // order, then with `answer`.
  struct Question {
    std::string text, goOn;
  };
  std::vector<Question> questions;
  std::deque<bool> answers;
  bool answer = true;
  Popup popup = Popup::OGLP1_S;
  int repintadosOGLP1 = 0, repintadosOGLP2 = 0, sincronizaciones = 0;
  bool panelCajeados = false; // whether the cajeado panel is showing
  int cajeadoCargado = -1;    // the cajeado the panel was last loaded from

  int tag(Accion a) const override { return tags[static_cast<int>(a)]; }
  void setTag(Accion a, int v) override { tags[static_cast<int>(a)] = v; }
  int planPanelWidth() const override { return width; }
  int planPanelHeight() const override { return height; }
  void message(const std::string& t) override { messages.push_back(t); }
  Fecha today() const override { return fecha; }
  bool ask(const std::string& t, const std::string& goOn) override {
    questions.push_back({t, goOn});
    if (answers.empty()) return answer;
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
  int posicionEscala() const override { return escala; }
  int printPage() const override { return page; }
  void setPopup(Popup p) override { popup = p; }
  void syncControls() override { ++sincronizaciones; }
  void syncVisibilityButtons() override {}
  void mostrarPanelCajeados(bool visible) override { panelCajeados = visible; }
  void repaintOGLP2() override { ++repintadosOGLP2; }
  void repaintOGLP1() override { ++repintadosOGLP1; }
  void cajeadoSelec(int k) override { cajeadoCargado = k; }

  // The tags of a freshly started window showing one view.
  void vista(Accion v) {
    for (Accion a : {Accion::VerSuperior, Accion::VerFrontal, Accion::VerPuertas, Accion::Ver_3D})
      setTag(a, a == v ? 1 : 0);
  }
};
