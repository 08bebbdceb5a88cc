// The wardrobe carcass and its drawing.
#include "wardrobe/armario.h"

void Armario::drawFront(int, int) {}
void Armario::draw3D(int, int) {}
