// The benchmark's designs: a grid of compartments repeated sideways, accessories in four of
// every ten, doors split into four panels, built as a user would with the design commands.
#include "bench/disenos.h"

#include <stdexcept>
#include <string>

#include "commands/comandos.h"
#include "document/pagina.h"
#include "doors/puerta.h"
#include "tests/fake_host.h"
#include "tests/seleccion_hueco.h"
#include "wardrobe/armario.h"
#include "wardrobe/biblioteca.h"
#include "wardrobe/hueco.h"

namespace {

// Per scale: 10 columns and 6 doors. Every design has 10 rows per column and 4 panels per door.
// Columns are 40 cm wide.
constexpr int kColumnas = 10, kFilas = 10, kPuertas = 6, kPanelesPorPuerta = 4;
constexpr double kAnchoColumna = 40; // cm

// Depth-first order, first child before second. The order of the leaves decides which compartments
// get accessories.
void hojas(Hueco& h, std::vector<Hueco*>& salida) {
  if (h.isLeaf()) {
    salida.push_back(&h);
    return;
  }
  hojas(*h.first, salida);
  hojas(*h.second, salida);
}

// Clears the selection of a panel, its box and its rail, then of both halves.
void soltarPaneles(HuecoP& p) {
  p.selected = false;
  if (p.box) p.box->selected = false;
  if (!p.isSplit()) return;
  p.rail->selected = false;
  soltarPaneles(*p.lower);
  soltarPaneles(*p.upper);
}

// Imitates a click in the doors view. Every door's panels are deselected first, so only this panel
// is selected. The panel must have a box.
void clicEnPanel(Pagina& doc, const Puerta& p, HuecoP& panel) {
  for (Puerta& q : doc.puertas)
    soltarPaneles(*q.rootPanel);
  panel.selected = true;
  panel.box->selected = true;
  doc.seleccionPuertas = 1;
  doc.puertaSeleccionada = p.index;
  doc.seleccionEsHueco = true;
  doc.numBaldaPuerta = doc.numDivision = 1;
}

void panelesHoja(HuecoP& p, std::vector<HuecoP*>& salida) {
  if (!p.isSplit()) {
    salida.push_back(&p);
    return;
  }
  panelesHoja(*p.lower, salida);
  panelesHoja(*p.upper, salida);
}

void exigir(bool condicion, const std::string& que) {
  if (!condicion) throw std::runtime_error("el diseño de prueba no sale: " + que);
}

} // namespace

void construirDiseno(Pagina& doc, int escala) {
  FakeHost host;
  doc.reiniciar(host);
  const int columnas = kColumnas * escala;
  // For example, scale 1 gives 10 columns and 420 cm, so the room's corners are (100,100),
  // (520,100), (520,400) and (100,400).
  const int largo = static_cast<int>(columnas * kAnchoColumna) + 20;
  for (auto [x, y] : {std::pair{100, 100}, {100 + largo, 100}, {100 + largo, 400}, {100, 400}}) {
    MPunto p(x, y);
    doc.anadirPunto(p);
  }
  doc.esquina1 = MPunto(150, 330);
  doc.esquina2 = MPunto(190, 400);
  exigir(crearCajeado(doc), "cajeado");

  // crearArmario works from the selected wall point.
  doc.puntos[1].seleccionado = true;
  crearArmario(doc, host);
  exigir(doc.armario != nullptr, "armario");

  // Columns, then shelves in every column.
  host.vista(Accion::VerFrontal);
  clicEnHueco(doc, *doc.armario->rootCompartment);
  // columnas-1 divisions of the root give columnas leaves, which the check below enforces.
  for (int i = 1; i < columnas; ++i)
    crearDivision(doc, host);
  std::vector<Hueco*> columna;
  hojas(*doc.armario->rootCompartment, columna);
  exigir(static_cast<int>(columna.size()) == columnas, "columnas");
  for (Hueco* c : columna) {
    clicEnHueco(doc, *c);
    for (int i = 1; i < kFilas; ++i)
      crearBalda(doc, host);
  }

  // Four accessories in every ten compartments, each of the models that fit in turn.
  const BibliotecaAccesorios biblioteca = bibliotecaSinMallas();
  std::vector<Hueco*> huecos;
  hojas(*doc.armario->rootCompartment, huecos);
  exigir(static_cast<int>(huecos.size()) == columnas * kFilas, "compartimentos");
  int modelo = 0, puestos = 0;
  for (size_t i = 0; i < huecos.size(); ++i) {
    // Only the first four of every ten leaves in depth-first order get accessories. For scale 1,
    // that is 40 of 100.
    if (i % 10 >= 4) continue;
    // Up to 16 models are tried, starting from the current one. Success is seen as a new instance
    // in the compartment. The model advances after each failure and after the success, so models
    // rotate across compartments. A compartment where none fits leaves the count short, and the
    // check below throws.
    for (int intento = 0; intento < 16; ++intento, modelo = (modelo + 1) % 16) {
      clicEnHueco(doc, *huecos[i]);
      const size_t antes = huecos[i]->instances.size();
      insertarAccesorio(doc, host, biblioteca, modelo);
      if (huecos[i]->instances.size() > antes) {
        ++puestos;
        modelo = (modelo + 1) % 16;
        break;
      }
    }
  }
  exigir(puestos == 4 * escala * kColumnas, "accesorios");
  // Cleared so that the final check sees only messages from the door commands.
  host.messages.clear(); // the models that did not fit said so
  soltarSeleccion(*doc.armario->rootCompartment);

  // Doors of four panels, each panel with a finish or a colour.
  for (int i = 0; i < kPuertas * escala; ++i)
    anadirPuerta(doc);
  host.vista(Accion::VerPuertas);
  for (Puerta& p : doc.puertas) {
    clicEnPanel(doc, p, *p.rootPanel);
    // Three shelf commands on the selected door must leave four leaf panels, as checked below.
    for (int i = 1; i < kPanelesPorPuerta; ++i) {
      doc.puertaSeleccionada = p.index;
      crearBalda(doc, host);
    }
    std::vector<HuecoP*> paneles;
    panelesHoja(*p.rootPanel, paneles);
    exigir(static_cast<int>(paneles.size()) == kPanelesPorPuerta, "paneles");
    for (size_t k = 0; k < paneles.size(); ++k) {
      clicEnPanel(doc, p, *paneles[k]);
      // Even panels get a texture and odd panels a colour. For example, door 0 gives texture 0,
      // colour 1, texture 2 and colour 3.
      if (k % 2 == 0)
        asignarTextura(doc, host, static_cast<int>((p.index + k) % 8));
      else
        asignarColor(doc, host, static_cast<int>((p.index + k) % 12));
    }
  }
  for (Puerta& p : doc.puertas)
    soltarPaneles(*p.rootPanel);
  // The design is left with nothing selected or highlighted, and the counters are back at 1.
  doc.seleccionFrontal = doc.seleccionPuertas = doc.puertaSeleccionada = -1;
  doc.resaltadoFrontal = doc.resaltadoPuertas = doc.resaltadoPlano = -1;
  doc.numDivision = doc.numBalda = doc.numBaldaPuerta = 1;
  exigir(host.messages.empty(),
         "una orden se negó: " + (host.messages.empty() ? "" : host.messages[0]));
}

namespace {

void anadir(std::vector<CajaDesnuda>& cajas, const Punto& origen, const Punto& posicion,
            const Punto& tamano, float r, float g, float b) {
  // The box is placed at origin plus position and extends by the size, stored as floats.
  const double x = origen.x + posicion.x, y = origen.y + posicion.y, z = origen.z + posicion.z;
  cajas.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
                   static_cast<float>(x + tamano.x), static_cast<float>(y + tamano.y),
                   static_cast<float>(z + tamano.z), r, g, b});
}

// A leaf adds its box in light grey. A split adds its board in brown and recurses into both
// halves. Every node, leaf or not, adds its accessories, raised by their gap in y.
void cajasHueco(const Hueco& h, const Punto& o, std::vector<CajaDesnuda>& cajas) {
  if (h.isLeaf()) {
    anadir(cajas, o, h.box->position, h.box->size, 0.85f, 0.85f, 0.85f);
  } else {
    anadir(cajas, o, h.board->position, h.board->size, 0.69f, 0.41f, 0.22f);
    cajasHueco(*h.first, o, cajas);
    cajasHueco(*h.second, o, cajas);
  }
  for (const Instancia& a : h.instances) {
    Punto p = a.position;
    p.y += a.gap;
    anadir(cajas, o, p, a.size, 0.6f, 0.6f, 0.7f);
  }
}

void cajasPanel(const HuecoP& n, const Punto& o, std::vector<CajaDesnuda>& cajas) {
  if (n.isSplit()) {
    anadir(cajas, o, n.rail->position, n.rail->size, 0.5f, 0.5f, 0.5f);
    cajasPanel(*n.lower, o, cajas);
    cajasPanel(*n.upper, o, cajas);
  } else if (n.box) {
    anadir(cajas, o, n.box->position, n.box->size, 0.9f, 0.9f, 0.9f);
  }
}

} // namespace

std::vector<CajaDesnuda> cajasDelDiseno(const Pagina& doc) {
  std::vector<CajaDesnuda> cajas;
  // Without a wardrobe the list is empty.
  if (!doc.armario) return cajas;
  const Armario& a = *doc.armario;
  const Punto o = a.position;
  for (const Cubo* c : {&a.leftSide, &a.rightSide, &a.plinth, &a.topPanel})
    anadir(cajas, o, c->position, c->size, 0.69f, 0.41f, 0.22f);
  if (a.rootCompartment) cajasHueco(*a.rootCompartment, o, cajas);
  const int n = static_cast<int>(doc.puertas.size());
  for (int i = 0; i < n; ++i) {
    const Puerta& p = doc.puertas[static_cast<size_t>(i)];
    Punto op = o;
    op.y = 0;
    // The doors are spread 5 apart and centred. For example, n=6 gives x offsets of -12.5, -7.5, …
    // up to 12.5.
    op.x += -(n - 1) * 2.5 + i * 5 + p.position.x;
    op.y += p.position.y;
    op.z += p.position.z;
    for (const BaldaPuerta* b :
         {p.leftStile.get(), p.rightStile.get(), p.bottomRail.get(), p.topRail.get()})
      if (b) anadir(cajas, op, b->position, b->size, 0.3f, 0.3f, 0.3f);
    if (p.rootPanel) cajasPanel(*p.rootPanel, op, cajas);
  }
  return cajas;
}
