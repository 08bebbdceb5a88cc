// The accessory models as OpenGL display lists, compiled once per context on first use, and
// the box each model's mesh fills, so that a pick can leave out a mesh it cannot hit.
#pragma once

#include <map>
#include <memory>

#include "base/geometria.h"

class InstanciaOBJ;
class QObject;
class QOpenGLContext;

class MallasGL {
public:
  MallasGL();
  ~MallasGL();
  MallasGL(const MallasGL&) = delete;
  MallasGL& operator=(const MallasGL&) = delete;

  // The display list that draws the model's faces in the current context, with no colour of
  // its own; compiled the first time it is asked for there.
  unsigned lista(const InstanciaOBJ& modelo);

  // Whether the mesh, drawn now with the current matrices, lies wholly outside the view
  // volume (with a pick matrix: outside the pick region), so that drawing it could not
  // produce a hit.
  bool fueraDeVista(const InstanciaOBJ& modelo);

  // The box the model's mesh fills, in the model's coordinates; false for a mesh with no face.
  bool caja(const InstanciaOBJ& modelo, Punto& minimo, Punto& maximo);

  // Deletes the lists compiled in the current context, which is about to go.
  void liberar();

private:
  struct Malla {
    unsigned lista = 0;
    const void* caras = nullptr; // the model's face storage when compiled: a reloaded
    size_t numCaras = 0;         // library at the same address compiles afresh
    Punto minimo, maximo;
    bool vacia = true;
  };
  Malla& malla(const InstanciaOBJ& modelo);

  // Lists die with their context: its entries go when it is destroyed.
  std::unique_ptr<QObject> vigia_;
  std::map<const QOpenGLContext*, std::map<const InstanciaOBJ*, Malla>> porContexto_;
};
