// The main window's side of view navigation: "Ajustar a la ventana" and the snap step.
#include <QActionGroup>
#include <QMenu>
#include <QToolButton>

#include "app/form1.h"
#include "commands/navegacion_plano.h"
#include "views/vistas.h"

void TForm1::VerAjustarExecute() {
  // In the 3-D view the eye goes back to framing the wardrobe.
  if (tagOn(Accion::Ver_3D)) {
    vistas_->encuadrar3D(planPanelWidth(), planPanelHeight());
    repaintOGLP1();
    return;
  }
  // Otherwise the fit is of the plan: it shows in the top view.
  if (!tagOn(Accion::VerSuperior)) VerCambiar(Accion::VerSuperior);
  ajustarPlanoAVentana(documento_, planPanelWidth(), planPanelHeight());
  repaintOGLP1();
}

QMenu* TForm1::menuPasoSnap() {
  if (menuPasoSnap_) return menuPasoSnap_;
  menuPasoSnap_ = new QMenu("&Paso de Snap", this);
  menuPasoSnap_->setObjectName("MenuPasoSnap");
  auto* grupo = new QActionGroup(menuPasoSnap_);
  // Each step is picked by a digit of its own.
  for (const auto& [cm, texto] :
       {std::pair{1, "&1 cm"}, {5, "&5 cm"}, {10, "1&0 cm"}, {25, "&25 cm"}}) {
    QAction* paso = menuPasoSnap_->addAction(QString::fromUtf8(texto));
    paso->setObjectName(QString("PasoSnap%1").arg(cm));
    paso->setCheckable(true);
    paso->setChecked(cm == documento_.pasoAjuste);
    grupo->addAction(paso);
    connect(paso, &QAction::triggered, this, [this, cm] { documento_.pasoAjuste = cm; });
  }
  return menuPasoSnap_;
}

void TForm1::ponerMenuPasoSnap(QToolButton* snap) {
  // A click still switches snapping; only a press held down opens the menu, and the button
  // keeps its size.
  snap->setMenu(menuPasoSnap());
  snap->setPopupMode(QToolButton::DelayedPopup);
}
