// Our OpenGL panel: a thin QOpenGLWidget that forwards init, resize, paint and mouse
// events to the window's handlers, with a compatibility-profile context for OpenGL 1.x.
#pragma once

#include <QOpenGLWidget>
#include <QString>
#include <functional>

#include "views/raton.h"

class Fuente2D;

// Must run before the application object is made: every panel gets a double-buffered
// RGBA compatibility-profile context with a depth buffer.
void configurarFormatoGL();

class GLPanel : public QOpenGLWidget {
  Q_OBJECT
public:
  explicit GLPanel(QWidget* parent = nullptr);
  ~GLPanel() override;

  // Makes the panel's context current; false with lastError() filled when it cannot.
  bool hacerActual();
  const QString& lastError() const { return error_; }

  // Paints now, before returning: the drawing computes selection flags that the next
  // mouse event and command read, so a deferred update must not overtake them.
  void repintar();

  std::function<void()> onInit;
  std::function<void()> onResize;
  std::function<void()> onPaint;
  std::function<void(const EventoRaton&)> onMouseDown;
  std::function<void(const EventoRaton&)> onMouseMove;
  std::function<void(const EventoRaton&)> onMouseUp;
  // A double click runs onDoubleClick and then onMouseDown for its second press.
  std::function<void(const EventoRaton&)> onDoubleClick;
  // The wheel over the panel at the pointer's pixel; `pasos` is in notches, up positive.
  std::function<void(const EventoRaton&, double pasos)> onWheel;
  // Frees what was made in the panel's context, run with that context current just before it
  // goes: when the panel is destroyed, or when Qt replaces the context (the panel moved to
  // another window, after which onInit runs again).
  std::function<void()> onCleanup;

protected:
  void initializeGL() override;
  void resizeGL(int w, int h) override;
  void paintGL() override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

private:
  void liberarGL();

  QString error_;
  bool pintando_ = false; // a repaint asked for while painting is already being served
  bool pintado_ = false;  // repintar() painted a frame the window has not composed yet
};
