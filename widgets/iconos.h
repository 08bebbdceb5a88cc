// Our icons, drawn in code as vector shapes on a 32-unit grid and rendered at each size.
#pragma once

#include <QColor>
#include <QIcon>
#include <functional>

#include "base/host.h"

class QPainter;

// Image index the "Precisión" action shows while it is on.
inline constexpr int kImagenPrecision = 31;

namespace iconos {

// Icon of an action's menu items and tool-bar buttons; null when it has none.
QIcon deAccion(Accion a);
// An image index as the actions use it (-1: none).
QIcon porIndice(int indice);

QIcon configCliente();
QIcon configPared();
QIcon configArmario();
// The picture of accessory button `tag` (0 to 15).
QIcon accesorio(int tag);
// Undo and redo: an arrow turning back, and its mirror image (iconos_editar.cpp).
QIcon deshacer();
QIcon rehacer();
// The user's manual: an open book with a question mark (iconos_ayuda.cpp).
QIcon manual();
// Round accept and cancel buttons of the dialogs.
QIcon aceptar();
QIcon cancelar();

// Shared by the icon files: one drawing on the 32-unit grid, rendered at 16, 24, 32, 48
// and 64 pixels; `pequeno` lets a drawing drop detail that would blur at 16 pixels.
using Dibujo = std::function<void(QPainter& p, bool pequeno)>;
QIcon hacer(const Dibujo& dibujo);

// The palette every icon draws with.
namespace color {
inline const QColor tinta{44, 52, 64};
inline const QColor papel{251, 251, 247};
inline const QColor madera{204, 150, 92};
inline const QColor maderaClara{236, 203, 155};
inline const QColor maderaOscura{150, 98, 54};
inline const QColor azul{56, 124, 214};
inline const QColor azulClaro{172, 208, 242};
inline const QColor verde{52, 163, 84};
inline const QColor rojo{212, 66, 62};
inline const QColor amarillo{242, 190, 52};
inline const QColor metal{160, 168, 178};
inline const QColor gris{120, 128, 138};
inline const QColor cristal{186, 224, 246};
} // namespace color

} // namespace iconos
