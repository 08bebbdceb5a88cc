// Accessories of a compartment: removal of one and the drag of a movable one.
#include "room/pagina.h"
#include "wardrobe/hueco.h"

void Hueco::removeInstance(int index) {
  if (index < 0 || index >= static_cast<int>(instances.size())) return;
  // The space the accessory took is not given back to the compartment yet, and the
  // accessories above it do not move down.
  instances.erase(instances.begin() + index);
  instanceCount -= 1;
  pagina->seleccionFrontal = -1;
}

// Accessories are not dragged yet: a dragged accessory stays where it is.
void Hueco::dragInstance(int) {}

// Accessories keep their side until flipping lands with the accessories.
void Hueco::flipSide() {}
