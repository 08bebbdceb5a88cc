// Accessories of a compartment: insertion with its fitting rule, removal, the drag of a movable
// one, flipping to the other side, and placing them up the stack and across the width.
#include <array>

#include "document/pagina.h"
#include "wardrobe/biblioteca.h"
#include "wardrobe/hueco.h"

namespace {

// Running tally of the order form; a model index read from a file may name no model.
void contar(Pagina& doc, int modelIndex, int paso) {
  auto& r = doc.recuentos;
  if (modelIndex >= 0 && modelIndex < static_cast<int>(r.size()))
    r[static_cast<size_t>(modelIndex)] += paso;
}

} // namespace

Hueco::Insercion Hueco::insertInstance(Pagina& doc, const BibliotecaAccesorios& models, int k) {
  // Only a leaf holds accessories: a split node that is still flagged (it keeps the flag of
  // its leaf days) hands the insertion on to its parts.
  if (!selected || doc.seleccionFrontal == -1 || !isLeaf()) {
    if (isLeaf()) return Insercion::Nada;
    const Insercion a = first->insertInstance(doc, models, k);
    const Insercion b = second->insertInstance(doc, models, k);
    if (a == Insercion::SinHueco || b == Insercion::SinHueco) return Insercion::SinHueco;
    return a == Insercion::Hecha || b == Insercion::Hecha ? Insercion::Hecha : Insercion::Nada;
  }
  const InstanciaOBJ* modelo = modeloAccesorio(models, k);
  if (!modelo) return Insercion::Nada;
  const double alto = modelo->extent.y;
  const double necesita = alto + modelo->offset.y;
  // Only the model's height has to fit: its default gap may leave the free height negative
  // until the accessory is dragged down.
  if (size.y < alto) return Insercion::SinHueco;

  Instancia a;
  a.modelIndex = k;
  contar(doc, k, +1);
  a.movable = modelo->movable;
  a.widthFraction = modelo->extent.x;
  a.size = Punto(size.x * a.widthFraction, alto, size.z);
  a.position = position;
  a.gap = modelo->offset.y;
  a.rotation = rotation;
  a.rightAligned = 0;
  instances.push_back(a);

  // The free space now starts on top of the new slot.
  position.y += necesita;
  size.y -= necesita;
  buildBox(doc.grosorF);

  usedHeight += necesita;
  if (!a.movable) fixedHeight += alto;
  instanceCount += 1;
  selected = false;
  return Insercion::Hecha;
}

void Hueco::removeInstance(Pagina& doc, int index) {
  if (index < 0 || index >= static_cast<int>(instances.size())) return;
  const Instancia& a = instances[static_cast<size_t>(index)];
  const double slot = a.size.y + a.gap;

  // The accessories above drop into the slot, and the compartment gets the space back.
  for (size_t j = static_cast<size_t>(index) + 1; j < instances.size(); ++j)
    instances[j].position.y -= slot;
  usedHeight -= slot;
  if (!a.movable) fixedHeight -= a.size.y;
  position.y -= slot;
  size.y += slot;
  buildBox(doc.grosorF);

  instanceCount -= 1;
  contar(doc, a.modelIndex, -1);
  instances.erase(instances.begin() + index);
  doc.seleccionFrontal = -1;
}

void Hueco::dragInstance(Pagina& doc, int index) {
  // Fine steps would make a bar crawl: the drag of an accessory always follows the mouse.
  doc.precision = false;

  Instancia& a = instances[static_cast<size_t>(index)];
  a.dragGap(doc, position.y, size.y, usedHeight);
  const std::array<double, 5>& v = doc.valoresAux;
  usedHeight = v[4] - v[0] + a.gap;
  position.y = v[1] + a.gap - v[0];
  size.y = height - usedHeight;

  for (size_t j = static_cast<size_t>(index) + 1; j < instances.size(); ++j) {
    const Instancia& abajo = instances[j - 1];
    instances[j].position.y = abajo.position.y + abajo.size.y + abajo.gap;
  }
  buildBox(doc.grosorF);
}

void Hueco::flipSide() {
  for (Instancia& a : instances) {
    if (!a.selected) continue;
    if (a.rightAligned == 0) {
      a.position.x = position.x + (1 - a.widthFraction) * size.x;
      a.rotation = Punto(0, 180, 0);
      a.rightAligned = 1;
    } else {
      a.position.x = position.x;
      a.rotation = Punto(0, 0, 0);
      a.rightAligned = 0;
    }
  }
  if (!isLeaf()) {
    first->flipSide();
    second->flipSide();
  }
}

void Hueco::restackInstances(double base) {
  double encima = 0;
  for (Instancia& a : instances) {
    a.position.y = base + encima;
    a.position.z = position.z;
    a.position.x = a.rightAligned == 0 ? position.x : position.x + (1 - a.widthFraction) * size.x;
    encima += a.size.y + a.gap;
  }
}

void Hueco::placeAcross(double x) {
  for (Instancia& a : instances) {
    a.size.x = size.x * a.widthFraction;
    a.position.x = a.rightAligned == 0 ? x : position.x + (1 - a.widthFraction) * size.x;
  }
}
