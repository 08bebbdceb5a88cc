// The print pages' context from the window system through Qt, and the choice between it and
// the one that needs no display.
#include "gl/lienzo_gl.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>

namespace {

class LienzoQt : public LienzoGL {
public:
  // False when the window system gives no OpenGL here, as Qt's platform for no display does.
  bool crear() {
    // The panels' own format: a compatibility profile for the views' OpenGL 1.x.
    QSurfaceFormat f = QSurfaceFormat::defaultFormat();
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setDepthBufferSize(24);
    superficie_.setFormat(f);
    superficie_.create();
    contexto_.setFormat(f);
    return superficie_.isValid() && contexto_.create();
  }

  bool hacerActual() override { return contexto_.makeCurrent(&superficie_); }
  void soltar() override { contexto_.doneCurrent(); }

  bool abrir(QSize px) override {
    fbo_ = std::make_unique<QOpenGLFramebufferObject>(
        px, QOpenGLFramebufferObject::CombinedDepthStencil);
    if (fbo_->isValid() && fbo_->bind()) return true;
    fbo_.reset();
    return false;
  }

  QImage cerrar() override {
    if (!fbo_) return {};
    QImage imagen = fbo_->toImage();
    fbo_->release();
    fbo_.reset();
    return imagen;
  }

private:
  QOffscreenSurface superficie_;
  QOpenGLContext contexto_;
  std::unique_ptr<QOpenGLFramebufferObject> fbo_;
};

} // namespace

std::unique_ptr<LienzoGL> crearLienzoGL(std::string& error) {
  auto qt = std::make_unique<LienzoQt>();
  if (!qt->crear()) return crearLienzoSinPantalla(error);
  if (!qt->hacerActual()) {
    error = "No se pudo activar el contexto OpenGL para imprimir";
    return nullptr;
  }
  const bool conFbo = QOpenGLFramebufferObject::hasOpenGLFramebufferObjects();
  qt->soltar();
  if (!conFbo) {
    error = "El OpenGL de este sistema no puede dibujar fuera de pantalla";
    return nullptr;
  }
  return qt;
}
