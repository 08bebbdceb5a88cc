// The print pages' context without a display server: EGL on Mesa's surfaceless platform, a
// compatibility profile bound to no surface, drawing into a framebuffer object of its own.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstring>

#include "gl/lienzo_gl.h"

namespace {

// Finds `nombre` as a whole word in a space-separated extension list. A hit must start the list or
// follow a space, and end at a space or the list's end, so a longer name that begins with `nombre`
// does not count. A null list gives false.
bool tiene(const char* lista, const char* nombre) {
  if (!lista) return false;
  const size_t n = std::strlen(nombre);
  for (const char* p = std::strstr(lista, nombre); p; p = std::strstr(p + n, nombre))
    if ((p == lista || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}

// Stores the address EGL gives for `nombre` as pointer type F. False when EGL has none.
template <typename F> bool resolver(F& f, const char* nombre) {
  f = reinterpret_cast<F>(eglGetProcAddress(nombre));
  return f != nullptr;
}

// The framebuffer calls are OpenGL 3.0 (or ARB_framebuffer_object), which libGL does not
// export by name: they are asked of EGL once the context is current.
struct FuncionesFbo {
  PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
  PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
  PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
  PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
  PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
  PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;

  // Needs this context current. It asks for OpenGL 3 or the ARB extension, then for all nine entry
  // points. Any one missing makes the load false.
  bool cargar() {
    GLint mayor = 0;
    // mayor starts at 0, so a context that gives no major version falls to the extension check.
    glGetIntegerv(GL_MAJOR_VERSION, &mayor);
    if (mayor < 3 && !tiene(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)),
                            "GL_ARB_framebuffer_object"))
      return false;
    return resolver(genFramebuffers, "glGenFramebuffers") &&
           resolver(deleteFramebuffers, "glDeleteFramebuffers") &&
           resolver(bindFramebuffer, "glBindFramebuffer") &&
           resolver(genRenderbuffers, "glGenRenderbuffers") &&
           resolver(deleteRenderbuffers, "glDeleteRenderbuffers") &&
           resolver(bindRenderbuffer, "glBindRenderbuffer") &&
           resolver(renderbufferStorage, "glRenderbufferStorage") &&
           resolver(framebufferRenderbuffer, "glFramebufferRenderbuffer") &&
           resolver(checkFramebufferStatus, "glCheckFramebufferStatus");
  }
};

// Owns one EGL context on the surfaceless display and at most one framebuffer, with a colour and a
// depth-stencil renderbuffer. Each picture is drawn between abrir() and cerrar() while the context
// is current.
class LienzoSinPantalla : public LienzoGL {
public:
  // The framebuffer's names can only go while the context is current. When it cannot be made
  // current, the context is still destroyed.
  ~LienzoSinPantalla() override {
    if (contexto_ == EGL_NO_CONTEXT) return;
    if (hacerActual()) {
      liberarFbo();
      soltar();
    }
    eglDestroyContext(pantalla_, contexto_);
    // The display stays initialised: EGL hands every caller in the process the same one, and
    // terminating it would unload the driver under any other context made on it.
  }

  bool crear(std::string& error) {
    // Asked of EGL_NO_DISPLAY, this lists the client extensions, which name the platforms EGL can
    // open.
    if (!tiene(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS), "EGL_MESA_platform_surfaceless")) {
      error = "Sin pantalla, este sistema no ofrece OpenGL para imprimir (falta EGL de Mesa)";
      return false;
    }
    pantalla_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA,
                                      reinterpret_cast<void*>(EGL_DEFAULT_DISPLAY), nullptr);
    if (pantalla_ == EGL_NO_DISPLAY || !eglInitialize(pantalla_, nullptr, nullptr) ||
        !eglBindAPI(EGL_OPENGL_API)) {
      error = "Sin pantalla, no se pudo iniciar OpenGL para imprimir";
      return false;
    }
    // No surface at all: the pages draw into framebuffer objects, so the context needs no
    // configuration of a window's pixels where EGL allows it.
    EGLConfig config = EGL_NO_CONFIG_KHR;
    bool conConfig = true;
    // Without EGL_KHR_no_config_context, any configuration that renders desktop OpenGL serves.
    if (!tiene(eglQueryString(pantalla_, EGL_EXTENSIONS), "EGL_KHR_no_config_context")) {
      const EGLint pedido[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
      EGLint n = 0;
      conConfig = eglChooseConfig(pantalla_, pedido, &config, 1, &n) && n > 0;
    }
    const EGLint atributos[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
    // When no configuration was found, contexto_ stays EGL_NO_CONTEXT and the next check reports
    // it.
    if (conConfig) contexto_ = eglCreateContext(pantalla_, config, EGL_NO_CONTEXT, atributos);
    if (contexto_ == EGL_NO_CONTEXT) {
      error = "Sin pantalla, no se pudo crear un contexto OpenGL para imprimir";
      return false;
    }
    // Both the version query and the lookup of the framebuffer calls need this context current.
    if (!hacerActual()) {
      error = "Sin pantalla, no se pudo activar el contexto OpenGL para imprimir";
      return false;
    }
    const bool conFbo = gl_.cargar();
    // The context is left released, and callers make it current before abrir().
    soltar();
    if (!conFbo) {
      error = "El OpenGL de este sistema no puede dibujar fuera de pantalla";
      return false;
    }
    return true;
  }

  bool hacerActual() override {
    return eglMakeCurrent(pantalla_, EGL_NO_SURFACE, EGL_NO_SURFACE, contexto_) == EGL_TRUE;
  }
  void soltar() override {
    eglMakeCurrent(pantalla_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  }

  bool abrir(QSize px) override {
    // A framebuffer left by an abrir() without cerrar() goes first, so its names are not lost.
    liberarFbo();
    gl_.genFramebuffers(1, &fbo_);
    gl_.bindFramebuffer(GL_FRAMEBUFFER, fbo_);
    gl_.genRenderbuffers(2, buffers_);
    gl_.bindRenderbuffer(GL_RENDERBUFFER, buffers_[0]);
    gl_.renderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, px.width(), px.height());
    gl_.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers_[0]);
    gl_.bindRenderbuffer(GL_RENDERBUFFER, buffers_[1]);
    gl_.renderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, px.width(), px.height());
    gl_.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                buffers_[1]);
    // The framebuffer stays bound, so everything drawn from here lands in it until cerrar().
    gl_.bindRenderbuffer(GL_RENDERBUFFER, 0);
    // A size the driver cannot store leaves the framebuffer incomplete. Its names go and false is
    // returned.
    if (gl_.checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      liberarFbo();
      return false;
    }
    tamano_ = px;
    return true;
  }

  QImage cerrar() override {
    if (fbo_ == 0) return {};
    // Read as Qt's framebuffer objects are, so that both contexts give the same picture.
    QImage imagen(tamano_, QImage::Format_ARGB32_Premultiplied);
    // Each ARGB32 row is width × 4 bytes, so alignment 4 matches the QImage's rows exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // BGRA with 8_8_8_8_REV packs each pixel as alpha, red, green, blue from the high byte down,
    // which is a QRgb on any byte order.
    glReadPixels(0, 0, tamano_.width(), tamano_.height(), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 imagen.bits());
    liberarFbo();
    // OpenGL returns the bottom row first, and mirrored() flips the picture to put the top row
    // first.
    return imagen.mirrored();
  }

private:
  // Needs the context current. Rebinding framebuffer 0 before deleting leaves no deleted name
  // bound. Zeroed names make a second call do nothing.
  void liberarFbo() {
    if (fbo_ == 0) return;
    gl_.bindFramebuffer(GL_FRAMEBUFFER, 0);
    gl_.deleteRenderbuffers(2, buffers_);
    gl_.deleteFramebuffers(1, &fbo_);
    fbo_ = 0;
    buffers_[0] = buffers_[1] = 0;
  }

  EGLDisplay pantalla_ = EGL_NO_DISPLAY;
  EGLContext contexto_ = EGL_NO_CONTEXT;
  FuncionesFbo gl_;
  GLuint fbo_ = 0;
  GLuint buffers_[2] = {0, 0};
  QSize tamano_;
};

} // namespace

std::unique_ptr<LienzoGL> crearLienzoSinPantalla(std::string& error) {
  auto lienzo = std::make_unique<LienzoSinPantalla>();
  // On failure, the destructor destroys any context crear() already made.
  if (!lienzo->crear(error)) return nullptr;
  return lienzo;
}
