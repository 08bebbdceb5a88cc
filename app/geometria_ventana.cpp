// The main window's geometry across runs, kept with the user's other settings.
#include "app/geometria_ventana.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QSplitter>

namespace {

constexpr const char* kGeometria = "Ventana/geometria";
constexpr const char* kSeparador = "Ventana/separador";

QSettings ajustes() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quarvel", "Quarvel");
}

} // namespace

QRect geometriaInicial(const QRect& disponible, QSize deseado) {
  const QSize tamano = deseado.boundedTo(disponible.size());
  return {disponible.x() + (disponible.width() - tamano.width()) / 2,
          disponible.y() + (disponible.height() - tamano.height()) / 2, tamano.width(),
          tamano.height()};
}

void colocarVentana(QMainWindow& ventana, QSplitter& separador) {
  const QSettings s = ajustes();
  const QByteArray estado = s.value(kSeparador).toByteArray();
  if (!estado.isEmpty()) separador.restoreState(estado);
  // Qt keeps a restored window on the screens there are now, smaller if it must be.
  const QByteArray geometria = s.value(kGeometria).toByteArray();
  if (!geometria.isEmpty() && ventana.restoreGeometry(geometria)) return;

  const QScreen* pantalla = ventana.screen() ? ventana.screen() : QGuiApplication::primaryScreen();
  if (!pantalla) {
    ventana.resize(kTamanoInicial);
    return;
  }
  const QRect disponible = pantalla->availableGeometry();
  const QRect r = geometriaInicial(disponible);
  ventana.resize(r.size());
  ventana.move(r.topLeft());
  // On a screen smaller than the window was drawn for, the window manager is asked to fill
  // it: only it knows how much its title bar and borders take.
  if (r.size() != kTamanoInicial)
    ventana.setWindowState(ventana.windowState() | Qt::WindowMaximized);
}

void guardarVentana(const QMainWindow& ventana, const QSplitter& separador) {
  QSettings s = ajustes();
  s.setValue(kGeometria, ventana.saveGeometry());
  s.setValue(kSeparador, separador.saveState());
  s.sync();
}
