// The OpenGL panel: context format, make-current, and events forwarded to handlers.
#include "views/gl_panel_widget.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>
#include <QWheelEvent>

void configurarFormatoGL() {
  QSurfaceFormat f;
  f.setRenderableType(QSurfaceFormat::OpenGL);
  f.setProfile(QSurfaceFormat::CompatibilityProfile);
  f.setVersion(2, 1);
  f.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
  f.setRedBufferSize(8);
  f.setGreenBufferSize(8);
  f.setBlueBufferSize(8);
  f.setAlphaBufferSize(8);
  f.setDepthBufferSize(24);
  QSurfaceFormat::setDefaultFormat(f);
}

GLPanel::GLPanel(QWidget* parent) : QOpenGLWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  // The frame painted by repintar() must survive until the window composes it.
  setUpdateBehavior(QOpenGLWidget::PartialUpdate);
}

GLPanel::~GLPanel() {
  // The context outlives this class's part of the panel: it must not call back in here.
  if (context()) disconnect(context(), &QOpenGLContext::aboutToBeDestroyed, this, nullptr);
  liberarGL();
}

void GLPanel::liberarGL() {
  if (!onCleanup || !context()) return;
  makeCurrent();
  onCleanup();
  doneCurrent();
}

bool GLPanel::hacerActual() {
  if (context() && QOpenGLContext::currentContext() == context()) return true;
  makeCurrent();
  if (!context() || QOpenGLContext::currentContext() != context()) {
    error_ = QStringLiteral("wglMakeCurrent: no se pudo activar el contexto OpenGL");
    return false;
  }
  return true;
}

void GLPanel::repintar() {
  // A repaint asked for while painting is already being served.
  if (!isVisible() || pintando_) return;
  if (!isValid()) {
    repaint(); // not initialised yet: its first paint comes with the first exposure
    return;
  }
  // QWidget::repaint() is throttled to one composition per frame in windows that hold GL
  // widgets, so paint into the framebuffer here and let the next composition show it.
  makeCurrent();
  QOpenGLFunctions* gl = context()->functions();
  const qreal escala = devicePixelRatioF();
  gl->glViewport(0, 0, static_cast<int>(width() * escala), static_cast<int>(height() * escala));
  pintando_ = true;
  if (onPaint) onPaint();
  pintando_ = false;
  // The frame is finished here rather than queued: the software rasteriser keeps every
  // queued frame's geometry in memory, which a run of mouse moves made hundreds of MB, and
  // the composition that shows the frame would wait for it anyway.
  gl->glFinish();
  pintado_ = true;
  update();
}

void GLPanel::initializeGL() {
  connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &GLPanel::liberarGL,
          Qt::UniqueConnection);
  if (onInit) onInit();
}

void GLPanel::resizeGL(int, int) {
  pintado_ = false; // a new framebuffer holds nothing yet
  if (onResize) onResize();
}

void GLPanel::paintGL() {
  // The frame repintar() painted is still current: composing it needs no second paint.
  if (pintado_) {
    pintado_ = false;
    return;
  }
  pintando_ = true;
  if (onPaint) onPaint();
  pintando_ = false;
}

namespace {

EventoRaton convertir(const QMouseEvent* e) {
  EventoRaton ev;
  switch (e->button() != Qt::NoButton       ? e->button()
          : e->buttons() & Qt::LeftButton   ? Qt::LeftButton
          : e->buttons() & Qt::RightButton  ? Qt::RightButton
          : e->buttons() & Qt::MiddleButton ? Qt::MiddleButton
                                            : Qt::LeftButton) {
  case Qt::RightButton:
    ev.boton = BotonRaton::Derecho;
    break;
  case Qt::MiddleButton:
    ev.boton = BotonRaton::Medio;
    break;
  default:
    ev.boton = BotonRaton::Izquierdo;
    break;
  }
  ev.ctrl = e->modifiers() & Qt::ControlModifier;
  ev.shift = e->modifiers() & Qt::ShiftModifier;
  ev.x = static_cast<int>(e->position().x());
  ev.y = static_cast<int>(e->position().y());
  return ev;
}

} // namespace

void GLPanel::mousePressEvent(QMouseEvent* e) {
  if (onMouseDown) onMouseDown(convertir(e));
}

void GLPanel::mouseMoveEvent(QMouseEvent* e) {
  if (onMouseMove) onMouseMove(convertir(e));
}

void GLPanel::mouseReleaseEvent(QMouseEvent* e) {
  if (onMouseUp) onMouseUp(convertir(e));
}

void GLPanel::mouseDoubleClickEvent(QMouseEvent* e) {
  // Qt hands a widget the second press of a double click as this event alone. The window
  // system's order was the double click, then that press: both are passed on, in that order.
  const EventoRaton ev = convertir(e);
  if (onDoubleClick) onDoubleClick(ev);
  if (onMouseDown) onMouseDown(ev);
}

void GLPanel::wheelEvent(QWheelEvent* e) {
  if (!onWheel) {
    QOpenGLWidget::wheelEvent(e);
    return;
  }
  EventoRaton ev;
  ev.boton = BotonRaton::Medio;
  ev.ctrl = e->modifiers() & Qt::ControlModifier;
  ev.shift = e->modifiers() & Qt::ShiftModifier;
  ev.x = static_cast<int>(e->position().x());
  ev.y = static_cast<int>(e->position().y());
  // 120 eighths of a degree make one notch of an ordinary wheel.
  onWheel(ev, e->angleDelta().y() / 120.0);
  e->accept();
}
