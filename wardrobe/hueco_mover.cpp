// Board moves with the mouse.
#include "wardrobe/hueco.h"

// Boards are not dragged yet: a dragged board and its parts stay where they are.
void Hueco::dragShelf() {}
void Hueco::dragDivision() {}
void Hueco::refitSubtree(int, int) {}
