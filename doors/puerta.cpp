// Door frames and the laying of the row of doors from the wardrobe and the settings.
#include "doors/puerta.h"

#include <algorithm>
#include <vector>

#include "document/pagina.h"
#include "wardrobe/armario.h"

namespace {

// Builds one frame piece with zero rotation, not selected; buildDoor makes the two rails and two
// stiles with it.
std::unique_ptr<BaldaPuerta> piece(int kind, int doorIndex, const Punto& size,
                                   const Punto& position) {
  auto p = std::make_unique<BaldaPuerta>();
  p->kind = kind;
  p->doorIndex = doorIndex;
  p->selected = false;
  p->size = size;
  p->position = position;
  p->rotation = Punto();
  return p;
}

} // namespace

Puerta::Puerta(int index_, int type_) : index(index_), type(type_) {}

// The panel fills the opening the frame leaves: the width less two stiles, the height less two
// rails, one unit shallower than the door, starting at (s, r, 0). A slim door 100 x 240 gets a
// panel 100 x 234 at (0, 3, 0); a wide one gets 89 x 220 at (5.5, 10, 0).
void Puerta::buildRootPanel() {
  const double r = railHeight(type), s = stileWidth(type);
  rootPanel =
      HuecoP::makePanel(index, Punto(size.x - 2 * s, size.y - 2 * r, size.z - 1), Punto(s, r, 0));
}

void Puerta::buildDoor(double w, double h, double d) {
  size = Punto(w, h, d);
  position = Punto(0, 0, 0);
  const double r = railHeight(type), s = stileWidth(type);
  bottomRail = piece(CuboP::KindBottomRail, index, Punto(w, r, d), Punto(0, 0, 0));
  topRail = piece(CuboP::KindTopRail, index, Punto(w, r, d), Punto(0, h - r, 0));
  leftStile = piece(CuboP::KindLeftStile, index, Punto(s, h - 2 * r, d), Punto(0, r, 0));
  rightStile = piece(CuboP::KindRightStile, index, Punto(s, h - 2 * r, d), Punto(w - s, r, 0));
  buildRootPanel();
}

bool Puerta::panelsFit(double h) const {
  if (!rootPanel || !rootPanel->isSplit()) return true; // one panel: no split to lose
  // The tolerance lets rails that fill the opening exactly still count as fitting despite
  // rounding.
  return h - 2 * railHeight(type) - rootPanel->railsHeight() >= -1e-9;
}

bool Puerta::resizeKeepingPanels(double w, double h, double d) {
  // Checked against the old tree, before buildDoor replaces it.
  const bool fit = panelsFit(h);
  // Moved out so that buildDoor's fresh root panel does not destroy it; the fresh panel only
  // supplies the position and size to stretch to.
  DeepPtr<HuecoP> panels = std::move(rootPanel);
  buildDoor(w, h, d);
  // A door that had no panels keeps the fresh plain one.
  if (!panels) return true;
  // Dropping the rail and both sub-panels turns the root back into a leaf, which keeps its own
  // texture and colour.
  if (!fit) {
    panels->rail.reset();
    panels->lower.reset();
    panels->upper.reset();
  }
  panels->stretchTo(rootPanel->position, rootPanel->size);
  rootPanel = std::move(panels);
  return fit;
}

void Puerta::relayForType() {
  const double r = railHeight(type), s = stileWidth(type);
  const double w = size.x, h = size.y;
  // Only the pieces the door has are rebuilt. The rails keep their x and z; the stiles take
  // the width of the new profile, so that they meet the panel, which starts at that width.
  if (bottomRail) {
    bottomRail->size.y = r;
    bottomRail->position.y = 0;
  }
  if (topRail) {
    topRail->size.y = r;
    topRail->position.y = h - r;
  }
  if (leftStile) {
    leftStile->size.x = s;
    leftStile->size.y = h - 2 * r;
    leftStile->position.y = r;
  }
  if (rightStile) {
    rightStile->size.x = s;
    rightStile->size.y = h - 2 * r;
    rightStile->position.x = w - s;
    rightStile->position.y = r;
  }
  // The old tree is discarded, so splits and finishes are lost.
  rootPanel.reset();
  buildRootPanel();
}

double overlapAllowance(int n) {
  if (n <= 1) return 0;
  if (n == 2) return 3.0;
  if (n <= 4) return 6.0;
  return 12.0;
}

double doorWidth(double wardrobeWidth, int n) {
  // Two doors in a wardrobe 200 wide: (200 - 4 + 3) / 2 - 2.5 = 97 each.
  return (wardrobeWidth - 4.0 + overlapAllowance(n)) / n - 2.5;
}

double doorHeight(const Pagina& doc, double wardrobeHeight) {
  return wardrobeHeight - doc.zocalo - doc.altillo - 5.6;
}

void layDoors(Pagina& doc, int n) {
  // Returns before clearing, so the current doors stay.
  if (!doc.armario || n < 1) return;
  doc.puertas.clear();

  const Punto& A = doc.armario->size;
  const double w = doorWidth(A.x, n);
  const double h = doorHeight(doc, A.y);
  const double d = doc.espacioPuertas;
  // The doors stand in the door space in front of the interior, whose depth is what the
  // back board and the door space leave of the wardrobe.
  const double fondoInterior = A.z - (doc.grosorF + doc.espacioPuertas);
  // This is A.z - espacioPuertas, since the back board's thickness cancels: a wardrobe 60 deep
  // with a 10 door space puts the doors at z 50.
  const double z0 = fondoInterior + doc.grosorF;

  doc.puertas.reserve(n);
  for (int i = 0; i < n; ++i) {
    doc.puertas.emplace_back(i, Puerta::TypeSlim);
    Puerta& p = doc.puertas.back();
    p.buildDoor(w, h, d);
    if (i == 0) {
      // The first door starts inside the left side board, 4 above the plinth; each later one
      // starts where the previous one ends.
      p.position = Punto(doc.espesorBalda, doc.zocalo + 4.0, z0);
    } else {
      const Puerta& antes = doc.puertas[i - 1];
      p.position = Punto(antes.position.x + antes.size.x, antes.position.y, antes.position.z);
    }
  }
}

void relayDoors(Pagina& doc, int n) {
  if (!doc.armario || n < 1) return;
  // The old doors are taken out so that layDoors can refill the list with the target sizes and
  // places.
  std::vector<Puerta> antes = std::move(doc.puertas);
  layDoors(doc, n);
  const size_t quedan = std::min(antes.size(), doc.puertas.size());
  for (size_t i = 0; i < quedan; ++i) {
    Puerta& nueva = doc.puertas[i];
    Puerta& vieja = antes[i];
    // resizeKeepingPanels puts the door at the origin, so the position from the fresh layout is
    // copied afterwards.
    vieja.resizeKeepingPanels(nueva.size.x, nueva.size.y, nueva.size.z);
    vieja.position = nueva.position;
    // Old doors past the new count are dropped with `antes`; any extra fresh doors stay plain.
    nueva = std::move(vieja);
  }
}

void toggleDoorType(Pagina& doc, Puerta& door) {
  door.type = door.type == Puerta::TypeSlim ? Puerta::TypeWide : Puerta::TypeSlim;
  // These are the values HuecoP::railThickness gives for the new type.
  doc.anchoPerfil = door.type == Puerta::TypeWide ? 5.5 : 3.0;
  door.relayForType();
}

Puerta* selectedDoor(Pagina& doc) {
  const int i = doc.puertaSeleccionada;
  // Also catches a stale index after the door list has shrunk.
  if (i < 0 || i >= static_cast<int>(doc.puertas.size())) return nullptr;
  return &doc.puertas[i];
}
