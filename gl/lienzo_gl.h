// Where the print pages draw: an OpenGL context of their own and, for each picture, a
// framebuffer of its size in it. With a display the window system's context serves; without
// one (a server, a shell), Mesa's surfaceless EGL.
#pragma once

#include <QImage>
#include <QSize>
#include <memory>
#include <string>

class LienzoGL {
public:
  virtual ~LienzoGL() = default;

  virtual bool hacerActual() = 0;
  virtual void soltar() = 0;

  // In the current context: binds a framebuffer of `px` pixels with colour, depth and stencil;
  // false when it cannot be made.
  virtual bool abrir(QSize px) = 0;
  // What was drawn since abrir(), top row first, as ARGB32 premultiplied; the framebuffer goes.
  virtual QImage cerrar() = 0;
};

// A compatibility-profile context for the views' OpenGL 1.x, or null with `error` saying why.
std::unique_ptr<LienzoGL> crearLienzoGL(std::string& error);

// The one that needs no display server: EGL on Mesa's surfaceless platform (a GPU's render
// node, or the software rasteriser when there is none or it cannot be opened).
std::unique_ptr<LienzoGL> crearLienzoSinPantalla(std::string& error);
