// An accessory model read from its .int file, with its fitting data.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "base/geometria.h"

// One face: four 0-based vertex indices, of which the first three are drawn.
struct Cara {
  int indices[4] = {0, 0, 0, 0};
  bool operator==(const Cara&) const = default;
};

class InstanciaOBJ {
public:
  std::vector<Punto> vertices;
  std::vector<Cara> faces;
  Punto extent{1, 1, 1}; // x: share of the compartment width; y: height in cm; z: 1
  Punto offset;          // y: default free gap in cm below the accessory
  Punto colour;          // red, green, blue in 0..1
  bool movable = false;
  int faceCount = 0;   // as announced by the file
  int vertexCount = 0; // as announced by the file

  InstanciaOBJ() = default;

  // Reads a .int file; false when it cannot be opened (the window then shows
  // "Error Abriendo Fichero").
  bool load(const std::string& path);
  // Reads .int text from an open stream to its end; decimals are written with "." whatever
  // the locale of the process.
  void leer(std::FILE* f);

  // The colour draw() uses for a pass: black for outlines, red when highlighted, else the
  // model colour, warmed by (0, 0.08, 0.16) unless plain.
  Punto colorDibujo(int mode, bool plain) const;
  // A face is drawn only when its three drawn indices name vertices of the list.
  bool caraDibujable(const Cara& c) const;

  bool operator==(const InstanciaOBJ&) const = default;
};
