// What every drawing and pick function works with: the document it draws, the window it
// asks for tags and effects, the OpenGL objects of the views and the accessory models.
#pragma once

#include <vector>

class InstanciaOBJ;
class Pagina;
class ViewHost;
struct Recorte;
struct RecursosGL;

struct ContextoDibujo {
  Pagina& doc;
  ViewHost& host;
  const RecursosGL& gl;
  const std::vector<InstanciaOBJ>& biblioteca; // the accessory library
  // Set while the front view's parts may be left out and their looks written down.
  Recorte* recorte = nullptr;
};
