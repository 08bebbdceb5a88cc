// What part of a wardrobe holds, counted and named, so that a command that takes it away can
// say what goes with it.
#pragma once

#include <array>
#include <string>

class Hueco;

struct ContenidoArmario {
  int baldas = 0, divisiones = 0, puertas = 0;
  std::array<int, 16> accesorios{}; // by model of the library

  bool vacio() const;
};

// Adds to `c` everything inside compartment `h`: the boards of it and of all its parts, and
// every accessory in them.
void contarContenido(const Hueco& h, ContenidoArmario& c);

// "2 baldas, 1 división, 2 cajones y 4 puertas": shelves, divisions, accessories by kind, then
// doors, each with its count; empty when there is nothing.
std::string enumerarContenido(const ContenidoArmario& c);
