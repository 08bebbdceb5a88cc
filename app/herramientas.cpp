// Tools, views and the controls that follow their tags.
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>

#include "app/form1.h"
#include "document/pagina.h"
#include "views/vistas.h"
#include "widgets/iconos.h"

void TForm1::ejecutar(Accion a) {
  const DefAccion& d = Acciones::def(a);
  switch (d.tipo) {
  case Manejador::Cambiar:
    HerramientasCambiar(a);
    break;
  case Manejador::Vista:
    VerCambiar(a);
    break;
  case Manejador::Comando:
    (this->*d.comando)();
    break;
  }
}

void TForm1::HerramientasCambiar(Accion a) { cambiarHerramienta(a, true); }

void TForm1::HerramientasCambiarBoton(QAbstractButton* boton) {
  const auto it = accionDeBoton_.find(boton);
  if (it != accionDeBoton_.end()) cambiarHerramienta(it->second, false);
}

void TForm1::cambiarHerramienta(Accion a, bool desdeAccion) {
  setTag(a, tag(a) == 0 ? 1 : 0);
  const bool on = tag(a) != 0;

  if (a == Accion::CrearCajeado && on) {
    documento_.verGuia = false;
    setTag(Accion::CrearPared, 0);
  }
  if (a == Accion::CrearPared) {
    // The guide shows exactly while the wall tool is on.
    documento_.verGuia = !documento_.verGuia;
    if (on) setTag(Accion::CrearCajeado, 0);
  }
  if (a == Accion::HerramientasSeleccionar) setTag(Accion::HerramientasMover, on ? 0 : 1);
  if (a == Accion::HerramientasMover) setTag(Accion::HerramientasSeleccionar, on ? 0 : 1);
  if (a == Accion::HerramientasCinta) APEscala_->setVisible(on);
  if (a == Accion::VerParedes) {
    estado_.yaw3D = 0;
    estado_.pitch3D = 0;
    // With the room shown or hidden the eye may stand elsewhere: the view frames afresh.
    if (tagOn(Accion::Ver_3D)) vistas_->encuadrar3D(planPanelWidth(), planPanelHeight());
  }
  if (desdeAccion && a == Accion::HerramientasPrecision) {
    acciones_.setImagen(a, on ? kImagenPrecision : -1);
    if (MIPrecision_) MIPrecision_->setIcon(iconos::porIndice(acciones_.imagen(a)));
    documento_.precision = on;
  }
  repaintOGLP1();
}

void TForm1::VerCambiar(Accion a) {
  static constexpr Accion kVistas[] = {Accion::VerSuperior, Accion::VerFrontal, Accion::VerPuertas,
                                       Accion::Ver_3D};
  // Choosing the active view again keeps it on. The 3-D view opens framing the wardrobe.
  if (a == Accion::Ver_3D && tag(a) == 0) vistas_->encuadrar3D(planPanelWidth(), planPanelHeight());
  if (tag(a) == 0) setTag(a, 1);
  for (Accion otra : kVistas)
    if (otra != a) setTag(otra, 0);
  if (a == Accion::VerPuertas) {
    documento_.resaltadoFrontal = -1;
    documento_.seleccionFrontal = -1;
  }
  repaintOGLP1();
}

void TForm1::VerCambiarBoton(QAbstractButton* boton) {
  const auto it = accionDeBoton_.find(boton);
  if (it != accionDeBoton_.end()) VerCambiar(it->second);
}

void TForm1::TPEscalChange(int) {
  pbEscal_->setValue(TPEscal_->value());
  repaintOGLP1();
}

void TForm1::setTamanoIconos(int pixeles) {
  for (QToolBar* b : barras_)
    b->setIconSize(QSize(pixeles, pixeles));
}

void TForm1::syncControls() {
  // Buttons whose pressed state follows a tag on every paint of OGLP1; the three
  // visibility buttons follow theirs only while a 3-D scene paints.
  static constexpr Accion kBotones[] = {Accion::HerramientasSeleccionar,
                                        Accion::HerramientasMover,
                                        Accion::HerramientasSnap,
                                        Accion::HerramientasRejilla,
                                        Accion::HerramientasZoom,
                                        Accion::HerramientasCinta,
                                        Accion::CrearPared,
                                        Accion::CrearCajeado,
                                        Accion::VerSuperior,
                                        Accion::VerFrontal,
                                        Accion::VerPuertas,
                                        Accion::Ver_3D};
  for (Accion a : kBotones)
    mostrarTag(a);
  for (const auto& [a, item] : checksPopup_)
    item->setChecked(tag(a) != 0);
  actualizarBarraEstado();
}

void TForm1::syncVisibilityButtons() {
  for (Accion a : {Accion::VerParedes, Accion::VerArmario, Accion::VerPuerta})
    mostrarTag(a);
}

void TForm1::mostrarTag(Accion a) {
  const auto it = botonDeAccion_.find(a);
  if (it == botonDeAccion_.end()) return;
  // A button runs its action when toggled: following the tag must not run it again.
  const QSignalBlocker sinSenales(it->second);
  it->second->setChecked(tag(a) != 0);
}

Popup TForm1::popupDeVista() const {
  const bool soloMover =
      tag(Accion::HerramientasMover) != 0 && tag(Accion::HerramientasSeleccionar) == 0;
  if (tag(Accion::Ver_3D) != 0) return Popup::None;
  if (tag(Accion::VerPuertas) != 0) return soloMover ? Popup::OGLP1_F_M : Popup::OGLP1_F_S_P;
  if (tag(Accion::VerFrontal) != 0) return soloMover ? Popup::OGLP1_F_M : Popup::OGLP1_F_S;
  if (tag(Accion::VerSuperior) != 0) return Popup::OGLP1_S;
  return Popup::None;
}

QMenu* TForm1::popup(Popup p) const { return popups_[static_cast<int>(p)]; }

void TForm1::setTag(Accion a, int value) {
  acciones_.setTag(a, value);
  // The model switches fine moves off when a bar or rack is dragged: the menu item's
  // image follows, as when the action itself switches it off.
  if (a == Accion::HerramientasPrecision && value == 0) {
    acciones_.setImagen(a, -1);
    if (MIPrecision_) MIPrecision_->setIcon(iconos::porIndice(-1));
  }
}
