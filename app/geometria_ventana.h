// Where the main window opens: where the user left it, or fitted to the screen the first time.
#pragma once

#include <QRect>
#include <QSize>

class QMainWindow;
class QSplitter;

// The window's size on a first start.
inline constexpr QSize kTamanoInicial{1024, 805};

// A first start: the wanted size, no larger than the free area of the screen `disponible`,
// centred in it.
QRect geometriaInicial(const QRect& disponible, QSize deseado = kTamanoInicial);

// Restores the size, position and splitter the user left at the last exit; on a first start
// (or when nothing stored can be used) fits the window to its screen. Before the window shows.
void colocarVentana(QMainWindow& ventana, QSplitter& separador);

// Stores the window's size, position and splitter for the next start.
void guardarVentana(const QMainWindow& ventana, const QSplitter& separador);
