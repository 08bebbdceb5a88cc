// Typed wardrobe sizes and place, and typed board positions, kept to the drag rules.
#include "commands/medidas_armario.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/host.h"
#include "commands/comandos.h"
#include "commands/medidas_pared.h"
#include "document/pagina.h"
#include "doors/puerta.h"
#include "wardrobe/armario_medidas.h"

namespace {

// A typed value this close to a limit is taken as on it: the fields show tenths.
constexpr double kTolerancia = 0.05;
constexpr double kSinLimite = 99999;

double anchoDe(const Hueco& h) {
  if (h.isLeaf()) return h.size.x;
  if (h.board->kind == Cubo::KindShelf) return anchoDe(*h.first);
  return anchoDe(*h.first) + h.board->size.x + anchoDe(*h.second);
}

// Where a compartment's floor and left side are, from its leaves.
double sueloDe(const Hueco& h) {
  return h.isLeaf() ? h.position.y - h.usedHeight : sueloDe(*h.first);
}
double izquierdaDe(const Hueco& h) { return h.isLeaf() ? h.position.x : izquierdaDe(*h.first); }

int negativos(const Hueco& h) {
  if (h.isLeaf()) return (h.size.x < -1e-6 || h.size.y < -1e-6) ? 1 : 0;
  return negativos(*h.first) + negativos(*h.second);
}

// The drag of the front view, run once to its end: the board of `n` moved by `delta`.
void arrastrar(Pagina& doc, Hueco& n, double delta) {
  const bool moviendo = doc.moviendoFrontal;
  const Punto desplazamiento = doc.desplazamiento;
  doc.moviendoFrontal = true;
  const bool balda = n.board->kind == Cubo::KindShelf;
  doc.desplazamiento = balda ? Punto(0, 0, delta) : Punto(delta, 0, 0);
  if (balda)
    n.dragShelf(doc);
  else
    n.dragDivision(doc);
  if (!n.first->isLeaf()) n.first->refitSubtree(doc, n.board->kind, 1);
  if (!n.second->isLeaf()) n.second->refitSubtree(doc, n.board->kind, 2);
  doc.moviendoFrontal = moviendo;
  doc.desplazamiento = desplazamiento;
}

// The same node in a copy of the tree.
Hueco* enCopia(const Hueco& raiz, Hueco& copia, const Hueco* n) {
  if (&raiz == n) return &copia;
  if (raiz.isLeaf()) return nullptr;
  if (Hueco* h = enCopia(*raiz.first, *copia.first, n)) return h;
  return enCopia(*raiz.second, *copia.second, n);
}

double posicionDeTabla(const Hueco& n) {
  return n.board->kind == Cubo::KindShelf ? n.board->position.y - sueloDe(n)
                                          : n.board->position.x - izquierdaDe(n);
}

// Where the board of `n` ends after a drag by `delta`, and whether it leaves a compartment
// negative that was not, on a copy of the document.
struct Prueba {
  double posicion;
  bool cabe;
};
Prueba probar(const Pagina& doc, const Hueco& n, double delta) {
  Pagina copia = doc;
  Hueco* m = enCopia(*doc.armario->rootCompartment, *copia.armario->rootCompartment, &n);
  const int antes = negativos(*m);
  arrastrar(copia, *m, delta);
  return {posicionDeTabla(*m), negativos(*m) <= antes};
}

// How far a division can go in one direction before a compartment goes negative.
double limiteDivision(const Pagina& doc, const Hueco& n, double hacia) {
  double si = 0, no = hacia;
  if (probar(doc, n, no).cabe) return no;
  while (std::fabs(no - si) > 0.01) {
    const double medio = (si + no) / 2;
    (probar(doc, n, medio).cabe ? si : no) = medio;
  }
  // To the tenth, the limit itself when it still fits.
  const double redondo = std::round(si * 10) / 10;
  return probar(doc, n, redondo).cabe ? redondo : std::trunc(si * 10) / 10;
}

// What a new size does to the doors: how many stay (fewer only when the new width leaves a
// door no panel), and which of those lose their splits because their rails no longer fit the
// new height (numbered from 1).
struct PlanPuertas {
  int quedan = 0;
  std::vector<int> sinDivisiones;
};

PlanPuertas planPuertas(const Pagina& doc, double ancho, double alto) {
  const int n = static_cast<int>(doc.puertas.size());
  auto caben = [&](int m) {
    const double w = doorWidth(ancho, m);
    for (int i = 0; i < m; ++i)
      if (w - 2 * Puerta::stileWidth(doc.puertas[static_cast<size_t>(i)].type) <= 0) return false;
    return true;
  };
  PlanPuertas plan;
  for (plan.quedan = n; plan.quedan > 0 && !caben(plan.quedan); --plan.quedan) {
  }
  const double h = doorHeight(doc, alto);
  for (int i = 0; i < plan.quedan; ++i)
    if (!doc.puertas[static_cast<size_t>(i)].panelsFit(h)) plan.sinDivisiones.push_back(i + 1);
  return plan;
}

// "3", "3 y 4", "2, 3 y 4".
std::string numeros(const std::vector<int>& n) {
  std::string t;
  for (size_t i = 0; i < n.size(); ++i) {
    if (i > 0) t += i + 1 == n.size() ? " y " : ", ";
    t += std::to_string(n[i]);
  }
  return t;
}

// The question before a size that takes doors or door splits away; empty when it takes none.
std::string preguntaPuertas(const PlanPuertas& plan, int n) {
  std::string t;
  if (plan.quedan == 0 && n > 0) {
    t = n == 1
            ? "Con este ancho no cabe la puerta: se quitará."
            : "Con este ancho no cabe ninguna puerta: se quitarán las " + std::to_string(n) + ".";
  } else if (plan.quedan < n) {
    std::vector<int> fuera;
    for (int i = plan.quedan + 1; i <= n; ++i)
      fuera.push_back(i);
    t = "Con este ancho no caben " + std::to_string(n) + " puertas, solo " +
        std::to_string(plan.quedan) + ": se quitará" + (fuera.size() == 1 ? "" : "n") +
        (fuera.size() == 1 ? " la puerta " : " las puertas ") + numeros(fuera) + ".";
  }
  if (!plan.sinDivisiones.empty()) {
    const bool una = plan.sinDivisiones.size() == 1;
    if (!t.empty()) t += " ";
    t += std::string("Con este alto no caben los perfiles ") +
         (una ? "de la puerta " : "de las puertas ") + numeros(plan.sinDivisiones) +
         (una ? ", que quedará" : ", que quedarán") + " de un solo panel.";
  }
  if (!t.empty()) t += " ¿Cambiar las medidas del armario?";
  return t;
}

bool refusar(Host& host, const char* medida, bool minimo, double limite) {
  host.message(textoLimite(medida, minimo, limite));
  return false;
}

} // namespace

std::string textoLimite(const char* medida, bool minimo, double limite) {
  // to_chars writes "." whatever the locale of the process; the message writes a comma.
  char numero[400]; // the largest double in fixed form fits
  const auto fin =
      std::to_chars(numero, numero + sizeof numero, limite, std::chars_format::fixed, 1);
  std::string n(numero, fin.ptr);
  if (n.size() > 2 && n.compare(n.size() - 2, 2, ".0") == 0) n.resize(n.size() - 2);
  std::replace(n.begin(), n.end(), '.', ',');
  return std::string(minimo ? "El valor mínimo de " : "El valor máximo de ") + medida + " es " + n +
         " cm";
}

LimitesArmario limitesArmario(const Pagina& doc) {
  LimitesArmario l;
  if (!doc.armario) return l;
  const Armario& a = *doc.armario;
  l.anchoMin = anchoMinimoArmario(doc, a);
  l.altoMin = altoMinimoArmario(doc, a);
  l.fondoMin = fondoMinimoArmario(doc, a);
  l.anchoMax = l.fondoMax = kSinLimite;
  // Never lower than it is: a wardrobe built before the room was changed stays editable.
  l.altoMax = std::max<double>(doc.altura, a.size.y);
  const ParedDelArmario p = paredDelArmario(doc);
  if (p.pared > 0) {
    const double largo = doc.puntos[p.pared].longitud;
    l.anchoMax = std::max(a.size.x, largo - std::max(0.0, p.distancia));
    l.distanciaMax = std::max(0.0, largo - a.size.x);
  }
  return l;
}

bool cambiarMedidasArmario(Pagina& doc, Host& host, double ancho, double alto, double fondo) {
  if (!doc.armario) return false;
  Armario& a = *doc.armario;
  if (ancho == a.size.x && alto == a.size.y && fondo == a.size.z) return false;
  const LimitesArmario l = limitesArmario(doc);
  if (ancho < l.anchoMin - kTolerancia) return refusar(host, "Ancho del armario", true, l.anchoMin);
  if (ancho > l.anchoMax + kTolerancia)
    return refusar(host, "Ancho del armario", false, l.anchoMax);
  if (alto < l.altoMin - kTolerancia) return refusar(host, "Alto del armario", true, l.altoMin);
  if (alto > l.altoMax + kTolerancia) return refusar(host, "Alto del armario", false, l.altoMax);
  if (fondo < l.fondoMin - kTolerancia) return refusar(host, "Fondo del armario", true, l.fondoMin);
  if (fondo > l.fondoMax + kTolerancia)
    return refusar(host, "Fondo del armario", false, l.fondoMax);
  ancho = std::clamp(ancho, l.anchoMin, l.anchoMax);
  alto = std::clamp(alto, l.altoMin, l.altoMax);
  fondo = std::clamp(fondo, l.fondoMin, l.fondoMax);
  const int n = static_cast<int>(doc.puertas.size());
  const PlanPuertas plan = planPuertas(doc, ancho, alto);
  if (const std::string pregunta = preguntaPuertas(plan, n);
      !pregunta.empty() && !host.ask(pregunta, "Cambiar medidas"))
    return false;
  if (!redimensionarArmario(doc, a, ancho, alto, fondo)) return false;
  // The doors follow the new front with their splits and finishes; those that no longer fit
  // go as "Puerta -" takes them.
  doc.numPuertas = n;
  if (plan.quedan == n && n > 0) relayDoors(doc, n);
  while (static_cast<int>(doc.puertas.size()) > plan.quedan)
    quitarPuerta(doc);
  return true;
}

bool cambiarDistanciaArmario(Pagina& doc, Host& host, double distancia) {
  if (!doc.armario || !std::isfinite(distancia)) return false;
  const ParedDelArmario p = paredDelArmario(doc);
  if (p.pared < 0) return false;
  const LimitesArmario l = limitesArmario(doc);
  if (distancia < -kTolerancia) return refusar(host, "Distancia al inicio de la pared", true, 0);
  if (distancia > l.distanciaMax + kTolerancia)
    return refusar(host, "Distancia al inicio de la pared", false, l.distanciaMax);
  distancia = std::clamp(distancia, 0.0, l.distanciaMax);
  if (std::fabs(distancia - p.distancia) < 1e-9) return false;
  const MPunto& inicio = doc.puntos[p.pared - 1];
  const MPunto& fin = doc.puntos[p.pared];
  const double dx = (fin.x - inicio.x) / fin.longitud, dy = (fin.y - inicio.y) / fin.longitud;
  doc.armario->position = Punto(inicio.x + distancia * dx, 0, inicio.y + distancia * dy);
  return true;
}

namespace {

bool buscarCamino(const Hueco& h, CaminoHueco& camino) {
  if (h.isLeaf()) return false;
  if (h.board->selected) return true;
  for (bool segundo : {false, true}) {
    camino.push_back(segundo);
    if (buscarCamino(segundo ? *h.second : *h.first, camino)) return true;
    camino.pop_back();
  }
  return false;
}

template <class H> H* nodoEn(H& raiz, const CaminoHueco& camino) {
  H* h = &raiz;
  for (bool segundo : camino) {
    if (h->isLeaf()) return nullptr;
    h = segundo ? h->second.get() : h->first.get();
  }
  return h->isLeaf() ? nullptr : h;
}

} // namespace

std::optional<CaminoHueco> caminoDeTablaSeleccionada(const Pagina& doc) {
  if (!doc.armario || !doc.armario->rootCompartment) return std::nullopt;
  CaminoHueco camino;
  if (!buscarCamino(*doc.armario->rootCompartment, camino)) return std::nullopt;
  return camino;
}

std::optional<TablaSeleccionada> tablaEn(const Pagina& doc, const CaminoHueco& camino) {
  if (!doc.armario || !doc.armario->rootCompartment) return std::nullopt;
  const Hueco* n = nodoEn<const Hueco>(*doc.armario->rootCompartment, camino);
  if (!n) return std::nullopt;
  TablaSeleccionada t;
  t.esBalda = n->board->kind == Cubo::KindShelf;
  t.valor = posicionDeTabla(*n);
  if (t.esBalda) {
    // The shelf's drag stops at its limits by itself: a drag far each way finds them.
    t.minimo = probar(doc, *n, -kSinLimite).posicion;
    t.maximo = probar(doc, *n, kSinLimite).posicion;
  } else {
    t.minimo = t.valor + limiteDivision(doc, *n, -anchoDe(*n));
    t.maximo = t.valor + limiteDivision(doc, *n, anchoDe(*n));
  }
  t.minimo = std::min(t.minimo, t.valor);
  t.maximo = std::max(t.maximo, t.valor);
  return t;
}

bool moverTablaA(Pagina& doc, const CaminoHueco& camino, double valor) {
  const std::optional<TablaSeleccionada> t = tablaEn(doc, camino);
  if (!t || !std::isfinite(valor)) return false;
  valor = std::clamp(valor, t->minimo, t->maximo);
  if (std::fabs(valor - t->valor) < 1e-9) return false;
  Hueco* n = nodoEn<Hueco>(*doc.armario->rootCompartment, camino);
  arrastrar(doc, *n, valor - t->valor);
  return true;
}

std::optional<TablaSeleccionada> tablaSeleccionada(const Pagina& doc) {
  const std::optional<CaminoHueco> camino = caminoDeTablaSeleccionada(doc);
  if (!camino) return std::nullopt;
  return tablaEn(doc, *camino);
}

bool moverTablaA(Pagina& doc, double valor) {
  const std::optional<CaminoHueco> camino = caminoDeTablaSeleccionada(doc);
  return camino && moverTablaA(doc, *camino, valor);
}

namespace {

bool buscarAccesorio(const Hueco& h, CaminoAccesorio& camino) {
  if (h.isLeaf()) {
    for (size_t i = 0; i < h.instances.size(); ++i)
      if (h.instances[i].selected) {
        camino.indice = static_cast<int>(i);
        return true;
      }
    return false;
  }
  for (bool segundo : {false, true}) {
    camino.hueco.push_back(segundo);
    if (buscarAccesorio(segundo ? *h.second : *h.first, camino)) return true;
    camino.hueco.pop_back();
  }
  return false;
}

template <class H> H* hojaEn(H& raiz, const CaminoHueco& camino) {
  H* h = &raiz;
  for (bool segundo : camino) {
    if (h->isLeaf()) return nullptr;
    h = segundo ? h->second.get() : h->first.get();
  }
  return h->isLeaf() ? h : nullptr;
}

} // namespace

std::optional<CaminoAccesorio> caminoDeAccesorioSeleccionado(const Pagina& doc) {
  if (!doc.armario || !doc.armario->rootCompartment) return std::nullopt;
  CaminoAccesorio camino;
  if (!buscarAccesorio(*doc.armario->rootCompartment, camino)) return std::nullopt;
  return camino;
}

std::optional<AccesorioSeleccionado> accesorioEn(const Pagina& doc, const CaminoAccesorio& camino) {
  if (!doc.armario || !doc.armario->rootCompartment) return std::nullopt;
  const Hueco* h = hojaEn<const Hueco>(*doc.armario->rootCompartment, camino.hueco);
  if (!h || camino.indice < 0 || camino.indice >= static_cast<int>(h->instances.size()))
    return std::nullopt;
  const Instancia& a = h->instances[static_cast<size_t>(camino.indice)];
  const double suelo = sueloDe(*h);
  AccesorioSeleccionado s;
  s.modelo = a.modelIndex;
  s.movible = a.movable;
  s.valor = a.position.y + a.gap - suelo;
  s.minimo = s.maximo = s.valor;
  if (a.movable) {
    // The drag's own limits: no gap at all below it, or the compartment's whole free height.
    s.minimo = a.position.y - suelo;
    s.maximo = std::max(s.valor, a.position.y + a.gap + std::max(0.0, h->size.y) - suelo);
  }
  return s;
}

bool moverAccesorioA(Pagina& doc, const CaminoAccesorio& camino, double valor) {
  const std::optional<AccesorioSeleccionado> s = accesorioEn(doc, camino);
  if (!s || !s->movible || !std::isfinite(valor)) return false;
  valor = std::clamp(valor, s->minimo, s->maximo);
  if (std::fabs(valor - s->valor) < 1e-9) return false;
  Hueco* h = hojaEn<Hueco>(*doc.armario->rootCompartment, camino.hueco);
  // The drag of the front view, run once to its end; what it keeps of a drag goes back.
  const bool moviendo = doc.moviendoFrontal, precision = doc.precision;
  const Punto desplazamiento = doc.desplazamiento;
  const std::array<double, 5> valores = doc.valoresAux;
  doc.moviendoFrontal = true;
  doc.desplazamiento = Punto(0, 0, valor - s->valor);
  h->dragInstance(doc, camino.indice);
  doc.moviendoFrontal = moviendo;
  doc.precision = precision;
  doc.desplazamiento = desplazamiento;
  doc.valoresAux = valores;
  return true;
}
