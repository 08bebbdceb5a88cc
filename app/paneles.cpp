// Where the view paths meet the window: the events of OGLP1 and OGLP2, the popup menu,
// the accessory library and the textures of each panel.
#include <QMenu>
#include <QTimer>

#include "app/cambios_ventana.h"
#include "app/entrada_pared.h"
#include "app/form1.h"
#include "app/raton_plano.h"
#include "gl/data_dir.h"
#include "gl/texturas.h"
#include "panels/panel_medidas.h"
#include "panels/tfcajeados.h"
#include "views/gl_panel_widget.h"
#include "views/vistas.h"
#include "wardrobe/biblioteca.h"

void TForm1::inicializarVistas() {
  vistas_ = std::make_unique<Vistas>(documento_, estado_, *this);
  vistas_->cargarRecursos = [this](TipoPanel panel) {
    cargarFondo(vistas_->recursos().texturas, carpetaDeDatos());
    if (panel != TipoPanel::Principal) return; // the small view has no other
    // The finishes and colours load just after the main view's first frame, which never
    // shows a door: the window shows a good deal sooner.
    QTimer::singleShot(0, this, [this] {
      if (!OGLP1_->isValid()) return;
      OGLP1_->hacerActual();
      TablasTexturas& t = vistas_->recursos().texturas;
      cargarAcabados(t, TipoPanel::Principal, carpetaDeDatos());
      cargarColores(t, TipoPanel::Principal, carpetaDeDatos());
      if (!tag(Accion::VerSuperior)) repaintOGLP1();
    });
  };
  vistas_->hacerActual = [this](TipoPanel panel) {
    (panel == TipoPanel::Pequeno ? OGLP2_ : OGLP1_)->hacerActual();
  };
  raton_ = std::make_unique<RatonOGLP1>(documento_, estado_, *vistas_, *this);

  // The labels are made for the screen's pixel ratio, and again when the window moves to a
  // screen of another ratio (which resizes the panel's framebuffer).
  OGLP1_->onInit = [this] {
    vistas_->setEscalaPixeles(OGLP1_->devicePixelRatioF());
    vistas_->OGLP1Init(OGLP1_->width(), OGLP1_->height());
  };
  OGLP1_->onResize = [this] {
    vistas_->setEscalaPixeles(OGLP1_->devicePixelRatioF());
    vistas_->OGLP1Resize(OGLP1_->width(), OGLP1_->height());
  };
  OGLP1_->onPaint = [this] {
    vistas_->OGLP1Paint(OGLP1_->width(), OGLP1_->height());
    // The selection a paint works out is what the measures panel shows.
    if (panelMedidas_) panelMedidas_->actualizar();
  };
  // From a press to its release is one step of "Deshacer", however many moves it takes.
  OGLP1_->onMouseDown = [this](const EventoRaton& ev) {
    cambios_->alPulsar(ev);
    raton_->OGLP1MouseDown(ev);
  };
  OGLP1_->onMouseMove = [this](const EventoRaton& ev) {
    raton_->OGLP1MouseMove(ev);
    entradaPared_->seguirPuntero();
  };
  OGLP1_->onWheel = [this](const EventoRaton& ev, double pasos) { raton_->OGLP1Wheel(ev, pasos); };
  entradaPared_ = new EntradaPared(*this);
  panelMedidas_ = new PanelMedidas(*this, *this, *this);
  OGLP1_->onMouseUp = [this](const EventoRaton& ev) {
    raton_->OGLP1MouseUp(ev);
    cambios_->alSoltar(ev);
  };
  OGLP1_->onDoubleClick = [this](const EventoRaton& ev) {
    const CambioDiseno cambio(*cambios_, "Voltear");
    raton_->OGLP1DblClick(ev);
  };

  // The two panels share their OpenGL names: the first to go frees the views' objects.
  OGLP1_->onCleanup = [this] { vistas_->recursos().liberar(); };
  OGLP2_->onCleanup = [this] { vistas_->recursos().liberar(); };

  OGLP2_->onInit = [this] { vistas_->OGLP2Init(OGLP2_->width(), OGLP2_->height()); };
  OGLP2_->onResize = [this] { vistas_->OGLP2Resize(OGLP2_->width(), OGLP2_->height()); };
  OGLP2_->onPaint = [this] { vistas_->OGLP2Paint(OGLP2_->width(), OGLP2_->height()); };
  // The small view turns like the 3-D view of the main one and repaints both.
  OGLP2_->onMouseDown = [this](const EventoRaton& ev) { vistas_->pulsarRaton3D(ev); };
  OGLP2_->onMouseUp = [this](const EventoRaton& ev) { vistas_->soltarRaton3D(ev); };
  OGLP2_->onMouseMove = [this](const EventoRaton& ev) {
    vistas_->moverRaton3D(ev);
    repaintOGLP2();
    repaintOGLP1();
  };

  // The popup the view paths chose on their last paint; none in the 3-D view.
  OGLP1_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(OGLP1_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& donde) { mostrarPopup(donde); });

  FCajeados_ = new TFCajeados(documento_, *this, this);
  FCajeados_->setAttribute(Qt::WA_ShowWithoutActivating);
}

void TForm1::cargarBiblioteca() {
  // Every model file that cannot be read is told, and leaves its place empty.
  const int fallidos = cargarBibliotecaAccesorios(estado_.accessoryModels, carpetaDeDatos());
  for (int i = 0; i < fallidos; ++i)
    message("Error Abriendo Fichero");
}

void TForm1::mostrarPopup(const QPoint& donde) {
  QMenu* menu = popup(popupActual_);
  if (!menu) return;
  // Here the menu opens on the press and takes the release: count the button as released,
  // or the next moves would drag the 3-D scene with a button nobody holds.
  estado_.mouseReleased = true;
  menu->popup(OGLP1_->mapToGlobal(donde));
}

void TForm1::mostrarPanelCajeados(bool visible) {
  if (!FCajeados_ || FCajeados_->isVisible() == visible) return;
  if (visible) FCajeados_->colocarJuntoA(*this);
  FCajeados_->setVisible(visible);
}

void TForm1::cajeadoSelec(int k) {
  if (FCajeados_) FCajeados_->cajeadoSelec(k);
}

void TForm1::makeCurrentOGLP1() { OGLP1_->hacerActual(); }
