// The registered host, with a quiet default so the model runs before a window exists.
#include "room/host.h"

namespace {

// Stands in until setHost registers a window: it answers the panel size, print page and date with
// zeros, the scroll bar with 20, and drops every window effect, while tags set through it read
// back unchanged.
class NullHost final : public Host {
public:
  int tags[static_cast<int>(Accion::Count)] = {};
  int tag(Accion a) const override { return tags[static_cast<int>(a)]; }
  void setTag(Accion a, int v) override { tags[static_cast<int>(a)] = v; }
  int planPanelWidth() const override { return 0; }
  int planPanelHeight() const override { return 0; }
  int escalaPosition() const override { return 20; }
  int printPage() const override { return 0; }
  void message(const std::string&) override {}
  Fecha today() const override { return {}; }
  void setPopup(Popup) override {}
  void syncControls() override {}
  void syncVisibilityButtons() override {}
  void showCajeadosPanel(bool) override {}
  void repaintOGLP2() override {}
  void repaintOGLP1() override {}
};

NullHost nullHost;
Host* current = &nullHost;

} // namespace

Host& host() { return *current; }
// A null pointer brings back the quiet default, so current is never null; the caller keeps a
// registered host alive while it stays registered.
void setHost(Host* h) { current = h ? h : &nullHost; }
