// The OpenGL objects the views draw with: the quadric of the dimension arrows, the grid and
// floor display lists, the fonts, the lights, the texture tables and the accessory models'
// display lists. Owned by the views,
// never by the document, which stays plain data.
#pragma once

#include <memory>

#include "gl/fuente2d.h"
#include "gl/mallas_gl.h"
#include "gl/texturas.h"

struct GLUquadric;

struct RecursosGL {
  RecursosGL();
  ~RecursosGL();
  RecursosGL(const RecursosGL&) = delete;
  RecursosGL& operator=(const RecursosGL&) = delete;

  // With the context they were made in current, before it goes: deletes the fonts' lists, the
  // grids, the textures and the meshes compiled there, and clears their names. The panels of
  // a window share their names, so the first panel to go frees them for both.
  void liberar();

  GLUquadric* cuadrica = nullptr;
  unsigned listaRejilla = 0;  // the plan grid
  float extensionRejilla = 0; // the plan grid's lines run from 0 up to this
  unsigned listaSuelo = 0;    // the floor grid of the 3-D views
  // The dimension labels (8 points) and the large font (20 points).
  std::unique_ptr<Fuente2D> fuente, fuenteGrande;
  // The two labels of the wall tool's rubber band.
  std::unique_ptr<Fuente2D> smallFont[2];
  float luzPosicion[4] = {0, 50000, 100000, 0};
  float luzAmbiente[4] = {0.5f, 0.5f, 0.5f, 1};
  float luzDifusa[4] = {0.8f, 0.8f, 0.8f, 1};
  float luzEspecular[4] = {1, 1, 1, 1};
  float luzDireccion[4] = {0, 100, 500, 1};
  TablasTexturas texturas;
  // The accessory models' display lists: compiled on first use while drawing, which the
  // drawing functions do through a const RecursosGL.
  mutable MallasGL mallas;
};
