// Where the view paths meet the window: the events of OGLP1 and OGLP2 and the popup menu.
#include <QMenu>
#include <GL/gl.h>

#include "app/form1.h"
#include "render/gl_panel_widget.h"

void TForm1::inicializarVistas() {
  OGLP1_->onInit = [this] { OGLP1Init(); };
  OGLP1_->onResize = [this] { OGLP1Resize(); };
  OGLP1_->onPaint = [this] { OGLP1Paint(); };
  OGLP2_->onInit = [this] { OGLP2Init(); };
  OGLP2_->onResize = [this] { OGLP2Resize(); };
  OGLP2_->onPaint = [this] { OGLP2Paint(); };

  // The popup the view paths chose on their last paint; none in the 3-D view.
  OGLP1_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(OGLP1_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& donde) { mostrarPopup(donde); });
}

void TForm1::cargarBiblioteca() {
  // The sixteen accessory models go into estado_.accessoryModels, indexed by button tag.
}

namespace {

void prepararPanel(GLPanel* panel) {
  panel->hacerActual();
  const qreal escala = panel->devicePixelRatioF();
  glViewport(0, 0, static_cast<int>(panel->width() * escala),
             static_cast<int>(panel->height() * escala));
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

} // namespace

void TForm1::OGLP1Init() { prepararPanel(OGLP1_); }
void TForm1::OGLP1Resize() { prepararPanel(OGLP1_); }

void TForm1::OGLP1Paint() {
  OGLP1_->hacerActual();
  syncControls();
  setPopup(popupDeVista());
  glClearColor(0.7f, 0.73f, 0.88f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void TForm1::OGLP2Init() { prepararPanel(OGLP2_); }
void TForm1::OGLP2Resize() { prepararPanel(OGLP2_); }

void TForm1::OGLP2Paint() {
  OGLP2_->hacerActual();
  syncVisibilityButtons();
  glClearColor(1.0f, 0.85f, 0.7f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void TForm1::mostrarPopup(const QPoint& donde) {
  if (QMenu* menu = popup(popupActual_)) menu->popup(OGLP1_->mapToGlobal(donde));
}
