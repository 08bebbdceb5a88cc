// A wall of the room: a box on the floor between two points of the wall chain.
#pragma once

#include "wardrobe/cubo.h"

class Pared : public Cubo {};
