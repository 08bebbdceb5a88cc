// The "Comprobaciones" panel: the problems the design checks find, kept up to date with the
// design, with the status-bar indicator that counts them and shows or hides the panel.
#pragma once

#include <QDockWidget>
#include <vector>

#include "checks/problema.h"

class ChecksHost;
class QListWidget;
class QListWidgetItem;
class QMainWindow;
class QTimer;
class QToolButton;

class PanelComprobaciones : public QDockWidget {
  Q_OBJECT
public:
  // Docked at the bottom of the main window `principal` and hidden; the indicator goes to the
  // right end of the bar under the views. `ventana` is what the panel asks of the window.
  PanelComprobaciones(ChecksHost& ventana, QMainWindow& principal);

  // The checks run again on the window's document; the list and the indicator change only when
  // the problems do, so a row the user chose stays chosen.
  void actualizar();
  // The panel shown when hidden and hidden when shown ("Ver" → "Comprobaciones", the
  // indicator).
  void alternar();

  const std::vector<Problema>& problemas() const { return problemas_; }
  QListWidget* lista() const { return lista_; }
  QToolButton* indicador() const { return indicador_; }

  // Shows problem `k` of the list as a click on its row does: the view where it shows, its
  // object selected; the order form for the order's problems, once a double click could no
  // longer be under way.
  void mostrar(int k);

private:
  void rehacerLista();
  void rehacerIndicador();

  ChecksHost& ventana_;
  QListWidget* lista_ = nullptr;
  QToolButton* indicador_ = nullptr;
  QTimer* abrirPedido_ = nullptr;
  std::vector<Problema> problemas_;
  bool hecho_ = false; // the list was built at least once
};
